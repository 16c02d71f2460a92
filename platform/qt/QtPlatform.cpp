// Checklist:
// - owns the QApplication unless one exists already (integer scale factors, so 640 x 480 surfaces and their
//   pictures stay sharp on high-DPI screens; raster widgets only, so no OpenGL stack is loaded)
// - creates frame windows, surfaces, labels, trees, picture buttons, video controls, recognisers, timers
// - LoadPicture (PictureLoader: BMP, PNG, JPEG, GIF, ICO, CUR and PCX)
// - MessageBox: the asked buttons and icon, the clicked button as the answer; tabbed text in columns
// - the application-wide pointer: default, hourglass, a picture (one override cursor, never stacked)
// - screen size and twips per pixel; ProcessEvents and WaitUntil; Run until the frame closes
// - CursorPos, ScreenToClient, ChildWindowFromPoint (the direct child widget at the point)
// - OpenDocument through platform::system::ShellOpen

#include "platform/qt/QtPlatform.h"

#include "platform/common/BackendCast.h"
#include "platform/qt/FrameWidget.h"
#include "platform/qt/GuardedApplication.h"
#include "platform/qt/PictureLoader.h"
#include "platform/qt/QtFrameWindow.h"
#include "platform/qt/QtLabel.h"
#include "platform/qt/QtPictureButton.h"
#include "platform/qt/QtSoundRecorder.h"
#include "platform/qt/QtSpeechRecognizer.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtTextBox.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/QtTreeView.h"
#include "platform/qt/QtVideoControl.h"
#include "platform/qt/TabbedText.h"
#include "platform/qt/TwipScale.h"
#include "platform/qt/WidgetHandle.h"
#include "platform/system/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QScreen>

namespace platform::qt {

namespace {

QString ToQString(std::string_view text) {
    QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

QMessageBox::Icon ToQIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

// A box closed without a button (the window's close box, Escape) answers as its most cautious button.
MessageAnswer ToAnswer(QMessageBox::StandardButton clicked, MessageButtons buttons) {
    switch (clicked) {
    case QMessageBox::Ok:
        return MessageAnswer::OK;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        break;
    }
    switch (buttons) {
    case MessageButtons::OKCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OK:
        break;
    }
    return MessageAnswer::OK;
}

// The shown frame window, so that message boxes sit over it.
QWidget* VisibleFrame() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<FrameWidget*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QWidget& SurfaceWidgetOf(Surface& surface) {
    SurfaceWidget* widget = common::BackendCast<QtSurface>(surface).Widget();
    if (!widget)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return *widget;
}

const QScreen& Screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw core::Error(core::ErrorNumber::kInternalError, "No screen");
    return *screen;
}

} // namespace

QtPlatform::QtPlatform(int& argc, char** argv) {
    if (QApplication::instance())
        return;
    // Whole scale factors keep every pixel of a 640 x 480 surface the same size on the screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    // Raster widgets only: nothing here draws with OpenGL, and a movie's frames are then converted on the
    // processor instead of loading a (software) OpenGL stack that would stay for the program's life.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    m_application = std::make_unique<GuardedApplication>(argc, argv);
    // The frame ends the event loop itself when it closes; hiding windows must not.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPlatform::~QtPlatform() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Widgets that the host dropped wait for the event loop; let them go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<FrameWindow> QtPlatform::CreateFrameWindow() {
    return std::make_unique<QtFrameWindow>();
}

std::unique_ptr<Surface> QtPlatform::CreateSurface(FrameWindow& frame, std::string name) {
    return std::make_unique<QtSurface>(common::BackendCast<QtFrameWindow>(frame), std::move(name));
}

std::unique_ptr<Label> QtPlatform::CreateLabel(Surface& surface, std::string name) {
    return std::make_unique<QtLabel>(SurfaceWidgetOf(surface), std::move(name));
}

std::unique_ptr<TextBox> QtPlatform::CreateTextBox(Surface& surface, std::string name) {
    return std::make_unique<QtTextBox>(SurfaceWidgetOf(surface), std::move(name));
}

std::unique_ptr<TreeView> QtPlatform::CreateTreeView(Surface& surface, std::string name) {
    return std::make_unique<QtTreeView>(SurfaceWidgetOf(surface), std::move(name));
}

std::unique_ptr<PictureButton> QtPlatform::CreatePictureButton(Surface& surface, std::string name) {
    return std::make_unique<QtPictureButton>(SurfaceWidgetOf(surface), std::move(name));
}

std::unique_ptr<VideoControl> QtPlatform::CreateVideoControl(Surface& surface, std::string name) {
    return std::make_unique<QtVideoControl>(SurfaceWidgetOf(surface), std::move(name), m_sound);
}

// The recogniser has no window; the surface is only checked to be a live one of this platform.
std::unique_ptr<SpeechRecognizer> QtPlatform::CreateSpeechRecognizer(Surface& surface, std::string) {
    SurfaceWidgetOf(surface);
    return std::make_unique<QtSpeechRecognizer>();
}

std::unique_ptr<SoundRecorder> QtPlatform::CreateSoundRecorder() {
    return std::make_unique<QtSoundRecorder>();
}

std::unique_ptr<Timer> QtPlatform::CreateTimer(std::string name, TimerEvents& listener) {
    return std::make_unique<QtTimer>(std::move(name), listener);
}

PicturePtr QtPlatform::LoadPicture(const std::filesystem::path& file) {
    return PictureLoader::Load(file);
}

MessageAnswer QtPlatform::MessageBox(std::string_view caption, std::string_view text, MessageButtons buttons,
                                     MessageIcon icon) {
    const QString message = ToQString(text);
    const bool tabbed = TabbedText::HasTabs(message);
    QMessageBox box(ToQIcon(icon), ToQString(caption), tabbed ? TabbedText::ToTable(message) : message,
                    ToQButtons(buttons), VisibleFrame());
    box.setTextFormat(tabbed ? Qt::RichText : Qt::PlainText);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return ToAnswer(clicked ? box.standardButton(clicked) : QMessageBox::NoButton, buttons);
}

void QtPlatform::SetPointer(PointerKind kind) {
    m_pointer = kind;
    ApplyPointer();
}

void QtPlatform::SetPointerPicture(PicturePtr picture) {
    m_pointerPicture = std::dynamic_pointer_cast<const QtPicture>(std::move(picture));
    ApplyPointer();
}

// One override cursor at most, changed in place, so that no sequence of calls can leave one behind.
void QtPlatform::ApplyPointer() {
    if (m_pointer == PointerKind::Default) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor = PointerCursor();
    if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(cursor);
        return;
    }
    QApplication::setOverrideCursor(cursor);
}

QCursor QtPlatform::PointerCursor() const {
    if (m_pointer == PointerKind::Hourglass)
        return QCursor(Qt::WaitCursor);
    if (!m_pointerPicture)
        return QCursor(Qt::PointingHandCursor);
    return QCursor(m_pointerPicture->Pixmap(), m_pointerPicture->HotSpot().x(),
                   m_pointerPicture->HotSpot().y());
}

float QtPlatform::ScreenWidth() const {
    return TwipScale::FromPixelsX(Screen().geometry().width());
}
float QtPlatform::ScreenHeight() const {
    return TwipScale::FromPixelsY(Screen().geometry().height());
}
float QtPlatform::TwipsPerPixelX() const {
    return TwipScale::PerPixelX();
}
float QtPlatform::TwipsPerPixelY() const {
    return TwipScale::PerPixelY();
}

void QtPlatform::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::WaitUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int QtPlatform::Run() {
    if (!VisibleFrame())
        return 0;
    return QApplication::exec();
}

Point QtPlatform::CursorPos() const {
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}

Point QtPlatform::ScreenToClient(WindowHandle window, Point screen) const {
    const QWidget* widget = WidgetHandle::Find(window);
    if (!widget)
        return screen;
    const QPoint client = widget->mapFromGlobal(QPoint(screen.x, screen.y));
    return {client.x(), client.y()};
}

WindowHandle QtPlatform::ChildWindowFromPoint(WindowHandle window, Point client) const {
    QWidget* widget = WidgetHandle::Find(window);
    const QPoint point(client.x, client.y);
    if (!widget || !widget->rect().contains(point))
        return 0;
    QWidget* child = widget->childAt(point);
    if (!child)
        return window;
    while (child->parentWidget() != widget)
        child = child->parentWidget();
    return WidgetHandle::Of(child);
}

bool QtPlatform::OpenDocument(const std::filesystem::path& document) {
    return platform::system::ShellOpen(document);
}

} // namespace platform::qt
