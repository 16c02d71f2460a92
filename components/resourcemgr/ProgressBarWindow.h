#pragma once

#include "components/resourcemgr/ProgressBarEvents.h"
#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <string>

namespace components {

// The loading progress bar: what is loading and how far, as a bar of 20 cells and a percentage, on a small
// child window of the main window. It fills either as it is told (fractions 0 to 1) or by itself over a
// given time once it is set running; full, it closes itself and tells the owner.
class ProgressBarWindow final : private platform::TimerEvents {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 90;
    static constexpr int kTickMilliseconds = 50;
    static constexpr int kCells = 20;

    ProgressBarWindow(platform::Platform& ui, platform::FrameWindow& frame,
                      const std::filesystem::path& pictures, ProgressBarEvents& owner);
    ~ProgressBarWindow();
    ProgressBarWindow(const ProgressBarWindow&) = delete;
    ProgressBarWindow& operator=(const ProgressBarWindow&) = delete;

    platform::Surface& Window() { return *m_window; }
    bool IsOpen() const { return m_window->Visible(); }
    double Fraction() const { return m_fraction; }
    const std::string& Caption() const { return m_lblCaption->Caption(); }
    const std::string& BarText() const { return m_lblBar->Caption(); }

    // Shows the window, empty, with the caption.
    void Open(std::string_view caption);
    void SetColour(platform::Colour colour);
    // How long the bar takes to fill once running.
    void SetDuration(int milliseconds);
    void Run();
    // A fraction of 1 or more fills the bar, which closes and tells the owner.
    void SetFraction(double fraction);
    // Hides the window without telling the owner.
    void Close();

private:
    void OnTimer() override;
    void Draw();

    ProgressBarEvents& m_owner;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblCaption;
    std::unique_ptr<platform::Label> m_lblBar;
    std::unique_ptr<platform::Timer> m_tmrFill;
    double m_fraction = 0;
    int m_duration = 1000;
    int m_runMilliseconds = 0;
};

} // namespace components
