/*
 * Shows progress as a row of block characters in a label. Open resets the fraction and the running
 * time but keeps the colour and duration set earlier. Sent fractions and timer ticks both end in
 * SetFraction, the one place that finds the bar full, closes it and tells the owner. Run and
 * SetFraction do nothing while the window is hidden, so Open has to come before them.
 */
#include "components/resourcemgr/ProgressBarWindow.h"

#include "core/Error.h"
#include "core/Guard.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

constexpr const char* kFullCell = "\xE2\x96\x88";  // full block
constexpr const char* kEmptyCell = "\xE2\x96\x91"; // light shade

} // namespace

ProgressBarWindow::ProgressBarWindow(platform::Platform& ui, platform::FrameWindow& frame,
                                     const std::filesystem::path& pictures, ProgressBarEvents& owner)
    : m_owner(owner), m_window(ui.CreateSurface(frame, "frmProgressBar")),
      m_tmrFill(ui.CreateTimer("tmrFill", *this)) {
    m_window->SetPixelSize(kWidth, kHeight);
    // A missing background leaves the window in the system colour; the bar shows without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "progressbar.bmp")); },
                [](const core::Error&) {});
    m_lblCaption = ui.CreateLabel(*m_window, "lblCaption");
    m_lblCaption->SetTransparent(true);
    m_lblCaption->SetAutoSize(true);
    m_lblCaption->SetFont(platform::Font{.Name = "Arial", .Size = 11, .Bold = true});
    m_lblCaption->SetForeColor(platform::RGB(255, 255, 255));
    m_lblCaption->SetLeft(16);
    m_lblCaption->SetTop(12);
    m_lblBar = ui.CreateLabel(*m_window, "lblBar");
    m_lblBar->SetTransparent(true);
    m_lblBar->SetAutoSize(true);
    m_lblBar->SetFont(platform::Font{.Name = "DejaVu Sans Mono", .Size = 11, .Bold = false});
    m_lblBar->SetForeColor(platform::RGB(187, 188, 8));
    m_lblBar->SetLeft(16);
    m_lblBar->SetTop(46);
    m_tmrFill->SetInterval(kTickMilliseconds);
    m_tmrFill->SetEnabled(false);
}

ProgressBarWindow::~ProgressBarWindow() = default;

void ProgressBarWindow::Open(std::string_view caption) {
    // Stops a run left over from an earlier opening, whose ticks would otherwise go on filling the
    // new bar.
    m_tmrFill->SetEnabled(false);
    m_fraction = 0;
    m_runMilliseconds = 0;
    m_lblCaption->SetCaption(caption);
    Draw();
    m_window->Show();
}

void ProgressBarWindow::SetColour(platform::Colour colour) {
    m_lblBar->SetForeColor(colour);
}

void ProgressBarWindow::SetDuration(int milliseconds) {
    // At least one tick of 50 milliseconds, which also keeps the divisor in OnTimer above zero; 0
    // or a negative time fills the bar on the first tick.
    m_duration = std::max(milliseconds, kTickMilliseconds);
}

void ProgressBarWindow::Run() {
    if (IsOpen())
        m_tmrFill->SetEnabled(true);
}

void ProgressBarWindow::SetFraction(double fraction) {
    if (!IsOpen())
        return;
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    Draw();
    if (m_fraction < 1.0)
        return;
    // Must precede the call to the owner, which asks IsOpen to decide whether anything is still
    // open.
    Close();
    // The owner may be released in its handler, and this window with it: nothing may follow.
    m_owner.ProgressBarDone();
}

void ProgressBarWindow::Close() {
    m_tmrFill->SetEnabled(false);
    m_window->Hide();
}

void ProgressBarWindow::OnTimer() {
    // Counted in whole ticks, so that the bar is full on the tick that completes the duration.
    m_runMilliseconds += kTickMilliseconds;
    // The larger value wins, so the bar does not fall back behind a fraction already sent: after
    // 0.5, a run of 1000 milliseconds stands still until its tick at 550.
    SetFraction(std::max(m_fraction, static_cast<double>(m_runMilliseconds) / m_duration));
}

void ProgressBarWindow::Draw() {
    // Rounded down, so that the last cell and 100 % appear only at 1: a fraction of 0.999 gives 19
    // cells and 99 %.
    const auto full = static_cast<int>(std::floor(m_fraction * kCells));
    std::string bar;
    for (int cell = 0; cell < kCells; ++cell)
        bar += cell < full ? kFullCell : kEmptyCell;
    bar += "  " + std::to_string(static_cast<int>(std::floor(m_fraction * 100))) + " %";
    m_lblBar->SetCaption(bar);
}

} // namespace components
