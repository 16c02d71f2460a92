#pragma once

// Checklist:
// - Width, Height in pixels; Source, the file it came from
// - the QPixmap the controls draw, at device pixel ratio 1 so Qt scales it sharply with its widget
// - the hot spot used when the picture becomes the mouse pointer

#include "platform/Picture.h"

#include <QPixmap>
#include <QPoint>
#include <filesystem>

namespace platform::qt {

class QtPicture : public Picture {
public:
    QtPicture(QPixmap pixmap, std::filesystem::path source, QPoint hotSpot);

    int Width() const override;
    int Height() const override;
    const std::filesystem::path& Source() const override;

    const QPixmap& Pixmap() const { return m_pixmap; }
    // A cursor file's own hot spot; the centre for every other picture, as for an icon turned into a pointer.
    QPoint HotSpot() const { return m_hotSpot; }

private:
    QPixmap m_pixmap;
    std::filesystem::path m_source;
    QPoint m_hotSpot;
};

} // namespace platform::qt
