// Checklist:
// - the top-level window with a black client area (an edge frame around the area the surfaces live in)
// - caption bar, sizing border and client edge switches, applied again while shown
// - OnResize on every change of size or window state; OnCloseRequest may refuse a close
// - the frame's surfaces in creation order

#include "platform/qt/FrameWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace platform::qt {

namespace {

constexpr int kClientEdgeWidth = 2;
constexpr QSize kInitialSize{640, 480};

void PaintBlack(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

FrameWidget::FrameWidget() {
    auto edge = std::make_unique<QFrame>();
    auto client = std::make_unique<QWidget>();
    auto layout = std::make_unique<QVBoxLayout>();
    PaintBlack(*edge);
    PaintBlack(*client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client = client.get();
    layout->addWidget(client.release());
    edge->setLayout(layout.release());
    m_edge = edge.get();
    setCentralWidget(edge.release());
    SetClientEdge(true);
    resize(kInitialSize);
}

void FrameWidget::SetCaptionBar(bool on) {
    m_captionBar = on;
    ApplyWindowFlags();
}

// The switch sets the flag a Windows build turns into the missing border; the size is not locked: a window
// manager offers no maximise for a window whose least and largest sizes are the same, and the program puts a
// normal window back to its own size after any change anyway.
void FrameWidget::SetSizingBorder(bool on) {
    m_sizingBorder = on;
    ApplyWindowFlags();
}

void FrameWidget::SetClientEdge(bool on) {
    m_edge->setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    m_edge->setLineWidth(on ? kClientEdgeWidth : 0);
}

void FrameWidget::SetState(WindowState state) {
    Qt::WindowStates states =
        windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    if (state == WindowState::Maximised) {
        // Without a window manager nobody acts on the maximised state, so the window takes the screen itself.
        setGeometry(screen()->availableGeometry());
        states |= Qt::WindowMaximized;
    }
    if (state == WindowState::Minimised)
        states |= Qt::WindowMinimized;
    setWindowState(states);
}

WindowState FrameWidget::State() const {
    const Qt::WindowStates states = windowState();
    if (states & Qt::WindowMinimized)
        return WindowState::Minimised;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximised;
    return WindowState::Normal;
}

QSize FrameWidget::InnerSize() const {
    const int edge = 2 * m_edge->frameWidth();
    return (size() - QSize(edge, edge)).expandedTo(QSize(0, 0));
}

QSize FrameWidget::OuterSize() const {
    return frameGeometry().size();
}

void FrameWidget::SetOuterSize(QSize size) {
    const QSize frame = frameGeometry().size() - this->size();
    resize((size - frame).expandedTo(QSize(0, 0)));
}

void FrameWidget::RemoveSurface(const Surface* surface) {
    std::erase(m_surfaces, surface);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    if (m_listener && !m_listener->OnCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    NotifyResize();
}

void FrameWidget::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    NotifyResize();
}

void FrameWidget::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (!m_captionBar)
        flags |= Qt::FramelessWindowHint;
    if (!m_sizingBorder)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    // Qt adds hints of its own to the flags it is given, so compare with what was asked for last.
    if (flags == m_askedFlags)
        return;
    m_askedFlags = flags;
    // Changing the flags of a shown window hides it; it comes back in the state it had.
    const bool shown = isVisible();
    const Qt::WindowStates states = windowState();
    setWindowFlags(flags);
    setWindowState(states);
    if (shown)
        show();
}

void FrameWidget::NotifyResize() {
    const WindowState state = State();
    const QSize size = this->size();
    if (state == m_notifiedState && size == m_notifiedSize)
        return;
    m_notifiedState = state;
    m_notifiedSize = size;
    if (m_listener)
        m_listener->OnResize();
}

} // namespace platform::qt
