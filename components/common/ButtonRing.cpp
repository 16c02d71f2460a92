/*
 * Holds a list of stops, the index of the marked one and a label that is redrawn whenever either
 * changes. While there are stops the index stays below their count: replacing the list resets it,
 * and moving wraps it round.
 */
#include "components/common/ButtonRing.h"

#include <algorithm>

namespace components {

namespace {

constexpr int kMarkerWidth = 16;
constexpr int kMarkerHeight = 20;

} // namespace

ButtonRing::ButtonRing(platform::Platform& ui, platform::Surface& window)
    : m_marker(ui.CreateLabel(window, "lblMarker")) {
    m_marker->SetTransparent(true);
    m_marker->SetAutoSize(false);
    m_marker->SetWidth(kMarkerWidth);
    m_marker->SetHeight(kMarkerHeight);
    m_marker->SetFont(platform::Font{.Name = "Arial", .Size = 11, .Bold = true});
    m_marker->SetForeColor(platform::RGB(255, 214, 64));
    m_marker->SetCaption("\u25B6");
    m_marker->SetVisible(false);
}

void ButtonRing::SetStops(std::vector<Stop> stops) {
    // Copied before the list is replaced, because Marked answers a reference into the old stops.
    const std::string marked = Marked();
    m_stops = std::move(stops);
    const auto same = std::ranges::find(m_stops, marked, &Stop::Name);
    m_marked = same == m_stops.end() ? 0 : static_cast<size_t>(same - m_stops.begin());
    Draw();
}

const std::string& ButtonRing::Marked() const {
    // Static, so that the returned reference outlives the call when there is no stop to refer to.
    static const std::string kNone;
    return m_stops.empty() ? kNone : m_stops[m_marked].Name;
}

void ButtonRing::Mark(std::string_view name) {
    const auto stop = std::ranges::find(m_stops, name, &Stop::Name);
    if (stop == m_stops.end())
        return;
    m_marked = static_cast<size_t>(stop - m_stops.begin());
    Draw();
}

// A handled key is zeroed for the caller. Other keys, such as Escape, keep their code, and so does
// Tab while there are no stops.
std::optional<std::string> ButtonRing::OnKey(int& keyCode, int shift) {
    if (m_stops.empty())
        return std::nullopt;
    switch (keyCode) {
    case kTab:
        Move((shift & platform::kShift) != 0 ? -1 : 1);
        break;
    case kRight:
    case kDown:
        Move(1);
        break;
    case kLeft:
    case kUp:
        Move(-1);
        break;
    case kEnter:
    case kSpace:
        keyCode = 0;
        return Marked();
    default:
        return std::nullopt;
    }
    keyCode = 0;
    return std::nullopt;
}

void ButtonRing::Move(int step) {
    const auto count = static_cast<int>(m_stops.size());
    // Adding count keeps the remainder from going negative: with 3 stops, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2. The count must not be zero, which OnKey checks first.
    m_marked = static_cast<size_t>((static_cast<int>(m_marked) + step + count) % count);
    Draw();
}

void ButtonRing::Draw() {
    if (m_stops.empty()) {
        m_marker->SetVisible(false);
        return;
    }
    const Stop& stop = m_stops[m_marked];
    // Leaves a gap of 2 pixels and centres the marker on the stop's height: a stop at 100, 50 that
    // is 30 high puts it at 82, 55.
    m_marker->SetLeft(stop.Left - kMarkerWidth - 2);
    m_marker->SetTop(stop.Top + (stop.Height - kMarkerHeight) / 2);
    m_marker->SetVisible(true);
    m_marker->BringToFront();
}

} // namespace components
