// The least a Qt Widgets program costs: one 640 x 480 window with a label, its title "Hello", idle in the
// event loop. host-at-rest.sh compares the course host's memory, threads and wake-ups with it.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window("Hello");
    window.setWindowTitle("Hello");
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
