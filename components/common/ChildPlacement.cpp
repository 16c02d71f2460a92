/*
 * Converts pixel positions inside the menu area to twips of the main window and moves a window
 * there. The client size is asked for anew at each placement, so nothing here goes stale after a
 * resize.
 */
#include "components/common/ChildPlacement.h"

#include "host/course/ICourseMgrListen.h"
#include "platform/Platform.h"

namespace components {

namespace {

constexpr int kAreaWidth = 640;
constexpr int kAreaHeight = 480;
// The main window compares its client width in twips with this many twips, as it always has.
constexpr float kNarrowClientWidth = 640;

} // namespace

ChildPlacement::ChildPlacement(const platform::Platform& ui, const host::ICourseMgrListen& listener)
    : m_ui(ui), m_listener(listener) {}

void ChildPlacement::Place(platform::Surface& window, int left, int top) const {
    window.SetLeft(AreaLeft() + static_cast<float>(left) * m_ui.TwipsPerPixelX());
    window.SetTop(AreaTop() + static_cast<float>(top) * m_ui.TwipsPerPixelY());
}

float ChildPlacement::AreaLeft() const {
    const auto client = static_cast<float>(m_listener.ClientWidth());
    if (client <= kNarrowClientWidth)
        return 0;
    // The client size is in twips and the area in pixels, hence the conversion: at 15 twips a
    // pixel, a client 12000 wide gives (12000 - 9600) / 2 = 1200.
    return (client - kAreaWidth * m_ui.TwipsPerPixelX()) / 2;
}

float ChildPlacement::AreaTop() const {
    // The width decides for the top as well, so both offsets drop to zero together.
    if (static_cast<float>(m_listener.ClientWidth()) <= kNarrowClientWidth)
        return 0;
    return (static_cast<float>(m_listener.ClientHeight()) - kAreaHeight * m_ui.TwipsPerPixelY()) / 2;
}

} // namespace components
