/*
 * Catches exceptions at the one point where events pass to their receivers, turns them into
 * message text and reports the event as handled.
 */
#include "platform/qt/GuardedApplication.h"

#include "core/Error.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace platform::qt {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const core::Error& error) {
        ShowEscapedError(
            QString("Error #%1: %2").arg(error.Number()).arg(QString::fromStdString(error.Description())));
    } catch (const std::exception& error) {
        ShowEscapedError(QString("Error: %1").arg(QString::fromUtf8(error.what())));
    }
    return true;
}

// The caption is the program's own, as the frame window shows it.
void GuardedApplication::ShowEscapedError(const QString& text) {
    QString caption;
    // Takes the first visible window with a title; if there is none, the caption stays empty.
    for (const QWidget* window : topLevelWidgets()) {
        if (window->isVisible() && !window->windowTitle().isEmpty()) {
            caption = window->windowTitle();
            break;
        }
    }
    // The box runs its own event loop, so further events pass through notify before this call
    // returns.
    QMessageBox::critical(activeWindow(), caption, text);
}

} // namespace platform::qt
