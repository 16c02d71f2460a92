// Checklist:
// - SetLeft, SetTop, Left, Top, Width, Height in twips of the frame's client area; SetPixelSize
// - Show (on top of the other surfaces, with the keyboard), Hide, Visible
// - SetEnabled / Enabled: a disabled surface takes no input
// - SetPicture (none: the system's window colour); FocusedControlName; Handle
// - the listener's clicks, pointer moves over the bare surface and the key preview (SurfaceWidget)

#include "platform/qt/QtSurface.h"

#include "core/Error.h"
#include "platform/qt/QtFrameWindow.h"
#include "platform/qt/TwipScale.h"
#include "platform/qt/WidgetHandle.h"

#include <QApplication>
#include <utility>

namespace platform::qt {

namespace {

FrameWidget& LiveFrame(const QtFrameWindow& frame) {
    if (!frame.Widget())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    return *frame.Widget();
}

} // namespace

QtSurface::QtSurface(QtFrameWindow& frame, std::string name)
    : m_name(std::move(name)), m_frame(&LiveFrame(frame)),
      m_widget(DeferredOwner<SurfaceWidget>::Make(&m_frame->ClientArea())) {
    m_widget->setObjectName(QString::fromStdString(m_name));
    m_widget->hide();
    m_frame->AddSurface(this);
}

QtSurface::~QtSurface() {
    if (m_frame)
        m_frame->RemoveSurface(this);
    if (m_widget)
        m_widget->SetListener(nullptr);
}

void QtSurface::SetListener(SurfaceEvents* listener) {
    if (m_widget)
        m_widget->SetListener(listener);
}

void QtSurface::SetLeft(float twips) {
    if (m_widget)
        m_widget->move(TwipScale::ToPixelsX(twips), m_widget->y());
}

void QtSurface::SetTop(float twips) {
    if (m_widget)
        m_widget->move(m_widget->x(), TwipScale::ToPixelsY(twips));
}

float QtSurface::Left() const {
    return m_widget ? TwipScale::FromPixelsX(m_widget->x()) : 0;
}
float QtSurface::Top() const {
    return m_widget ? TwipScale::FromPixelsY(m_widget->y()) : 0;
}
float QtSurface::Width() const {
    return m_widget ? TwipScale::FromPixelsX(m_widget->width()) : 0;
}
float QtSurface::Height() const {
    return m_widget ? TwipScale::FromPixelsY(m_widget->height()) : 0;
}

void QtSurface::SetPixelSize(int width, int height) {
    if (m_widget)
        m_widget->resize(width, height);
}

void QtSurface::Show() {
    if (!m_widget)
        return;
    m_widget->show();
    m_widget->raise();
    // As a window brought to the top is activated: the keys go to it, not to a control of a surface below,
    // also when none of its controls takes the keyboard. Its own focused control keeps the focus.
    if (!m_widget->isAncestorOf(QApplication::focusWidget()))
        m_widget->setFocus(Qt::ActiveWindowFocusReason);
}

void QtSurface::Hide() {
    if (m_widget)
        m_widget->hide();
}

bool QtSurface::Visible() const {
    return m_widget && !m_widget->isHidden();
}

void QtSurface::SetEnabled(bool enabled) {
    if (m_widget)
        m_widget->SetInputEnabled(enabled);
}

bool QtSurface::Enabled() const {
    return m_widget && m_widget->InputEnabled();
}

void QtSurface::SetPicture(PicturePtr picture) {
    if (m_widget)
        m_widget->SetPicture(std::dynamic_pointer_cast<const QtPicture>(std::move(picture)));
}

std::string QtSurface::FocusedControlName() const {
    QWidget* focus = QApplication::focusWidget();
    // The surface itself holds the focus when none of its controls does.
    if (!m_widget || !focus || focus == m_widget.get() || !m_widget->isAncestorOf(focus))
        return {};
    while (focus->parentWidget() != m_widget.get())
        focus = focus->parentWidget();
    return focus->objectName().toStdString();
}

WindowHandle QtSurface::Handle() const {
    return WidgetHandle::Of(m_widget.get());
}

} // namespace platform::qt
