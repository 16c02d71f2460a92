#pragma once

// Checklist:
// - a borderless child of the frame's client area, 640 x 480 pixels, painted with its picture
// - sees key presses of its controls first and may swallow them (an application event filter)
// - a surface with input off swallows every mouse and key event meant for it or its controls, without
//   greying them, as a disabled parent window does
// - reports clicks and pointer moves over its bare area, not over its controls

#include "platform/Surface.h"
#include "platform/qt/QtPicture.h"

#include <QWidget>
#include <memory>

class QKeyEvent;

namespace platform::qt {

class SurfaceWidget : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceWidget(QWidget* clientArea);

    void SetListener(SurfaceEvents* listener) { m_listener = listener; }
    void SetPicture(std::shared_ptr<const QtPicture> picture);
    void SetInputEnabled(bool enabled);
    bool InputEnabled() const { return m_inputEnabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsMine(const QObject* watched) const;
    bool PreviewKey(const QWidget* target, const QKeyEvent& event);
    bool OverBareSurface(const QMouseEvent& event) const;

    SurfaceEvents* m_listener = nullptr;
    std::shared_ptr<const QtPicture> m_picture;
    bool m_inputEnabled = true;
    bool m_pressedOnSurface = false;
};

} // namespace platform::qt
