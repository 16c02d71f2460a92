// The shared backend tests against the Qt backend: clicks and keys go through QTest to the widget that
// takes them (a tree's viewport), offscreen.

#include "BackendUnderTest.h"
#include "QtTestEnvironment.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/WidgetHandle.h"
#include "tests/support/TemporaryFolder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace backend_test {

namespace {

// A scroll area takes mouse input on its viewport, not on itself, so the viewport is returned for
// one. qobject_cast passes null through, so a handle without a widget comes back as null and the
// callers assert on it.
QWidget* InputTarget(platform::WindowHandle control) {
    QWidget* widget = platform::qt::WidgetHandle::Find(control);
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget))
        return scrolled->viewport();
    return widget;
}

// Only the four arrow keys have a mapping. Another code fails the test but still returns
// Key_unknown, so the caller goes on and sends that.
Qt::Key QtKey(int virtualKey) {
    switch (virtualKey) {
    case 0x25:
        return Qt::Key_Left;
    case 0x26:
        return Qt::Key_Up;
    case 0x27:
        return Qt::Key_Right;
    case 0x28:
        return Qt::Key_Down;
    default:
        ADD_FAILURE() << "no Qt key for virtual key " << virtualKey;
        return Qt::Key_unknown;
    }
}

} // namespace

platform::Platform& Ui() {
    return QtTestEnvironment::Platform();
}

void Click(platform::WindowHandle control, platform::Point point) {
    QWidget* target = InputTarget(control);
    // ASSERT_NE leaves only this helper: the calling test is marked failed but keeps running.
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(point.x, point.y));
    RunEventsFor(30);
}

void MovePointer(platform::WindowHandle control, platform::Point point) {
    QWidget* target = InputTarget(control);
    ASSERT_NE(target, nullptr);
    QTest::mouseMove(target, QPoint(point.x, point.y));
    RunEventsFor(30);
}

void PressKey(platform::WindowHandle control, int virtualKey) {
    // The focused widget wins over the control passed in, which serves only when nothing has the
    // focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : InputTarget(control);
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, QtKey(virtualKey));
    RunEventsFor(30);
}

void TypeText(platform::WindowHandle control, std::string_view utf8) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : InputTarget(control);
    ASSERT_NE(target, nullptr);
    for (const QChar character : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) {
        // The character travels in the event's text, one UTF-16 unit per event, while the key code
        // stays unknown. sendEvent delivers before it returns, so the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
    }
    RunEventsFor(30);
}

void RunEventsFor(int milliseconds) {
    QTest::qWait(milliseconds);
}

platform::Point HotSpot(const platform::Picture& picture) {
    // The cast to a reference throws std::bad_cast for a picture that is not a QtPicture.
    const QPoint hotSpot = dynamic_cast<const platform::qt::QtPicture&>(picture).HotSpot();
    return {hotSpot.x(), hotSpot.y()};
}

platform::Colour ShownColour(platform::WindowHandle window, platform::Point point) {
    QWidget* widget = platform::qt::WidgetHandle::Find(window);
    if (!widget) {
        ADD_FAILURE() << "no widget for the handle";
        return platform::kNoColour;
    }
    // grab() renders the widget together with its children into a pixmap, so nothing has to be on
    // a screen.
    const QColor colour = widget->grab().toImage().pixelColor(point.x, point.y);
    return platform::RGB(colour.red(), colour.green(), colour.blue());
}

std::filesystem::path Folder() {
    // Created at the first call and shared by later ones until the program ends, so files written
    // by one test stay there for the next.
    static const TemporaryFolder folder;
    return folder.Path();
}

} // namespace backend_test
