// Checklist:
// - Width, Height in pixels; Source, the file it came from
// - the QPixmap the controls draw, at device pixel ratio 1 so Qt scales it sharply with its widget
// - the hot spot used when the picture becomes the mouse pointer

#include "platform/qt/QtPicture.h"

#include <utility>

namespace platform::qt {

QtPicture::QtPicture(QPixmap pixmap, std::filesystem::path source, QPoint hotSpot)
    : m_pixmap(std::move(pixmap)), m_source(std::move(source)), m_hotSpot(hotSpot) {}

int QtPicture::Width() const {
    return m_pixmap.width();
}
int QtPicture::Height() const {
    return m_pixmap.height();
}
const std::filesystem::path& QtPicture::Source() const {
    return m_source;
}

} // namespace platform::qt
