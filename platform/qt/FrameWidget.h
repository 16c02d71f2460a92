#pragma once

// Checklist:
// - the top-level window with a black client area (an edge frame around the area the surfaces live in)
// - caption bar, sizing border and client edge switches, applied again while shown
// - OnResize on every change of size or window state; OnCloseRequest may refuse a close
// - the frame's surfaces in creation order

#include "platform/FrameWindow.h"

#include <QMainWindow>
#include <vector>

class QFrame;

namespace platform::qt {

class FrameWidget : public QMainWindow {
    Q_OBJECT

public:
    FrameWidget();

    void SetListener(FrameWindowEvents* listener) { m_listener = listener; }

    // The widget the surfaces are children of.
    QWidget& ClientArea() const { return *m_client; }
    // The client area's size, also before the window has been shown and laid out.
    QSize InnerSize() const;

    void SetCaptionBar(bool on);
    void SetSizingBorder(bool on);
    void SetClientEdge(bool on);

    void SetState(WindowState state);
    WindowState State() const;
    // Frame included, in pixels.
    QSize OuterSize() const;
    void SetOuterSize(QSize size);

    void AddSurface(Surface* surface) { m_surfaces.push_back(surface); }
    void RemoveSurface(const Surface* surface);
    const std::vector<Surface*>& Surfaces() const { return m_surfaces; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyWindowFlags();
    void NotifyResize();

    FrameWindowEvents* m_listener = nullptr;
    QFrame* m_edge = nullptr;
    QWidget* m_client = nullptr;
    bool m_captionBar = true;
    bool m_sizingBorder = true;
    Qt::WindowFlags m_askedFlags = Qt::Window;
    std::vector<Surface*> m_surfaces;
    WindowState m_notifiedState = WindowState::Normal;
    QSize m_notifiedSize;
};

} // namespace platform::qt
