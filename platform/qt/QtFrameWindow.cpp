// Checklist:
// - SetCaption, Show, Visible, Close (the listener may refuse)
// - SetWindowState / GetWindowState: normal, maximised, minimised, each change notified through OnResize
// - SetSizingBorder, SetCaptionBar, SetClientEdge
// - Left, Top, Width, Height of the outer window and InnerWidth, InnerHeight of the client area, in twips
// - Surfaces in creation order; Handle

#include "platform/qt/QtFrameWindow.h"

#include "platform/qt/TwipScale.h"
#include "platform/qt/WidgetHandle.h"

#include <QString>

namespace platform::qt {

// Carries out the FrameWindow interface by forwarding to a FrameWidget, converting between the
// caller's twips and the widget's pixels. The widget can go before this object does, so the
// forwarding methods test m_widget first: without it setters do nothing and getters return a
// neutral value such as 0, false or Normal. No state is cached here; what a getter reports is read
// from the widget at that moment.
QtFrameWindow::QtFrameWindow() : m_widget(DeferredOwner<FrameWidget>::Make()) {}

// The body runs before m_widget is destroyed, so the widget no longer has a listener when its
// owner lets go of it.
QtFrameWindow::~QtFrameWindow() {
    if (m_widget)
        m_widget->SetListener(nullptr);
}

void QtFrameWindow::SetListener(FrameWindowEvents* listener) {
    if (m_widget)
        m_widget->SetListener(listener);
}

void QtFrameWindow::SetCaption(std::string_view caption) {
    // A string_view need not end in a null character, hence the explicit length.
    if (m_widget)
        m_widget->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void QtFrameWindow::Show() {
    if (m_widget)
        m_widget->show();
}

bool QtFrameWindow::Visible() const {
    return m_widget && m_widget->isVisible();
}

bool QtFrameWindow::Close() {
    // False means the close was refused or the window was already gone; the result alone does not
    // tell which.
    return m_widget && m_widget->close();
}

void QtFrameWindow::SetWindowState(WindowState state) {
    if (m_widget)
        m_widget->SetState(state);
}

WindowState QtFrameWindow::GetWindowState() const {
    return m_widget ? m_widget->State() : WindowState::Normal;
}

void QtFrameWindow::SetSizingBorder(bool on) {
    if (m_widget)
        m_widget->SetSizingBorder(on);
}

void QtFrameWindow::SetCaptionBar(bool on) {
    if (m_widget)
        m_widget->SetCaptionBar(on);
}

void QtFrameWindow::SetClientEdge(bool on) {
    if (m_widget)
        m_widget->SetClientEdge(on);
}

void QtFrameWindow::SetLeft(float twips) {
    // move() places the outer frame, so the unchanged coordinate must come from frameGeometry().
    // With a title bar 30 pixels high, geometry().y() would push the window down 30 pixels at each
    // call.
    if (m_widget)
        m_widget->move(TwipScale::ToPixelsX(twips), m_widget->frameGeometry().y());
}

void QtFrameWindow::SetTop(float twips) {
    if (m_widget)
        m_widget->move(m_widget->frameGeometry().x(), TwipScale::ToPixelsY(twips));
}

void QtFrameWindow::SetWidth(float twips) {
    // Only whole pixels survive: at 15 twips to the pixel, 1000 twips is 66.67 pixels, so Width
    // would not read back exactly 1000.
    if (m_widget)
        m_widget->SetOuterSize({TwipScale::ToPixelsX(twips), m_widget->OuterSize().height()});
}

void QtFrameWindow::SetHeight(float twips) {
    if (m_widget)
        m_widget->SetOuterSize({m_widget->OuterSize().width(), TwipScale::ToPixelsY(twips)});
}

float QtFrameWindow::Left() const {
    // Reads the same frame origin that SetLeft moves, so the two agree up to pixel rounding.
    return m_widget ? TwipScale::FromPixelsX(m_widget->frameGeometry().x()) : 0;
}
float QtFrameWindow::Top() const {
    return m_widget ? TwipScale::FromPixelsY(m_widget->frameGeometry().y()) : 0;
}
float QtFrameWindow::Width() const {
    return m_widget ? TwipScale::FromPixelsX(m_widget->OuterSize().width()) : 0;
}
float QtFrameWindow::Height() const {
    return m_widget ? TwipScale::FromPixelsY(m_widget->OuterSize().height()) : 0;
}

float QtFrameWindow::InnerWidth() const {
    // The client area, without the frame that Width includes.
    return m_widget ? TwipScale::FromPixelsX(m_widget->InnerSize().width()) : 0;
}

float QtFrameWindow::InnerHeight() const {
    return m_widget ? TwipScale::FromPixelsY(m_widget->InnerSize().height()) : 0;
}

std::vector<Surface*> QtFrameWindow::Surfaces() const {
    return m_widget ? m_widget->Surfaces() : std::vector<Surface*>{};
}

WindowHandle QtFrameWindow::Handle() const {
    // Passes a null pointer on once the window is gone, as QtControl does for its widget.
    return WidgetHandle::Of(m_widget.get());
}

} // namespace platform::qt
