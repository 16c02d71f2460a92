#pragma once

// Checklist:
// - notify: every event reaches its receiver; an error that escapes a handler is shown and the program goes
// on

#include <QApplication>

namespace platform::qt {

// The application object. An error raised by a handler of the host (a component call that fails outside a
// guarded step) must not unwind through Qt's event dispatch, which cannot carry it and would end the program:
// it is shown in a message box and the event counts as handled.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void ShowEscapedError(const QString& text);
};

} // namespace platform::qt
