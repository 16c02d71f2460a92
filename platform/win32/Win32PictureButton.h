#pragma once

// Checklist:
// - a view of its PictureButtonSet (platform/common): sets, states, hit test, hover, pressed button and
//   tooltip texts live there
// - SetBackgroundPicture (a file in the picture folder, drawn at the control's corner); SetWallpaper: the
//   window picture scaled to the window's size, the part the set cuts from it
// - owner-drawn: what lies under it (SeeThrough), the background, the wallpaper part, the shown set's buttons
//   in their states, a pressed button in its pressed look
// - tooltips of the common controls, one tool per shown button that is on: font size, text and back colour,
//   delay; the second colour, DisplayOption, label font and the fixed settings are stored
// - passes pointer moves, presses (with capture), releases and the pointer leaving on to the set

#include "platform/PictureButton.h"
#include "platform/common/PictureButtonSet.h"
#include "platform/win32/GdiFont.h"
#include "platform/win32/SeeThrough.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32Picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::win32 {

class Win32PictureButton : public Win32Control<PictureButton>,
                           public SeeThrough,
                           private common::PictureButtonSet::View {
public:
    using Button = common::PictureButtonSet::Button;
    static constexpr const char* kDescriptionSet = common::PictureButtonSet::kDescriptionSet;

    Win32PictureButton(HWND surface, std::string name);
    ~Win32PictureButton() override;

    void SetListener(PictureButtonEvents* listener) override { m_set.SetListener(listener); }

    void SetPictureFolder(std::string_view folder) override { m_set.SetPictureFolder(folder); }
    void SetBackgroundPicture(std::string_view fileName) override;
    void SetDisplayOption(bool on) override { m_stored.displayOption = on; }
    void SetToolTipFontSize(std::int16_t size) override;
    void SetToolTipForeColor(Colour colour) override;
    void SetToolTipBackColor(Colour colour) override;
    Colour ToolTipBackColor() const override { return m_toolTipBackColor; }
    void SetToolTipSecondColor(Colour colour) override { m_toolTipSecondColor = colour; }
    void SetToolTipTime(std::string_view delay) override;
    void SetLabelFontSize(std::int16_t size) override { m_stored.labelFontSize = size; }
    void SetLabelFontBold(bool bold) override { m_stored.labelFontBold = bold; }
    void SetDisplaySetting(DisplaySetting which, std::int32_t value) override;
    void SetLabelColor(Colour colour) override { m_stored.labelColor = colour; }
    void SetToolbarSetting(std::int16_t value) override { m_stored.toolbarSetting = value; }

    void SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                      std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) override;
    void LoadDescription(std::string& description) override;

    void BeginButtonSet(std::string_view setName) override;
    void AddButton(std::string_view name, std::string& definition) override;
    void SetButtonToolTip(std::string_view name, std::string& toolTip) override;
    std::vector<std::string> ButtonNames() const override;
    std::string ButtonToolTip(std::string_view name) const override;
    void SetButtonAccessibleName(std::string_view name, std::string_view text) override;
    std::string ButtonAccessibleName(std::string_view name) const override;
    // The control's window text becomes the focused button's name, which MSAA reads as the focus moves.
    void SetFocusedButton(std::string_view name) override;
    std::string FocusedButton() const override { return m_set.FocusedButton(); }
    void SetButtonAccessKey(std::string_view name, char letter) override;
    void ButtonSetDone() override {}
    void EndButtonSet(std::string_view setName) override;
    void SetButtonState(std::string_view name, std::int16_t state, bool redraw) override;

    const std::string& ShownSet() const { return m_set.ShownSet(); }
    const std::vector<Button>& ShownButtons() const { return m_set.ShownButtons(); }
    // The rectangle of the wallpaper that the control shows, in the wallpaper's pixels.
    RECT WallpaperSource() const;
    int ToolTipDelay() const { return m_toolTipDelay; }
    void DrawContent(HDC dc) const override;
    HWND ToolTipWindow() const { return m_toolTip; }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ButtonsChanged() override;
    void LookChanged() override { Redraw(); }
    void Entered(const Button& button) override;
    void Left() override {}
    std::optional<Point> PointerInside() const override;
    std::optional<Point> Inside(POINT point) const;
    void RequireWindow() const;
    void Paint();
    void PaintButton(HDC dc, const Button& button) const;
    void UpdateTools();
    void Redraw();

    common::PictureButtonSet m_set;
    HWND m_toolTip = nullptr;
    std::vector<std::wstring> m_toolTexts;
    std::unique_ptr<GdiFont> m_toolTipFont;
    int m_toolTipDelay = common::PictureButtonSet::kDefaultToolTipDelay;
    Colour m_toolTipForeColor = RGB(0, 0, 0);
    Colour m_toolTipBackColor = RGB(255, 255, 225);
    Colour m_toolTipSecondColor = RGB(255, 255, 225);

    std::shared_ptr<const Win32Picture> m_background;
    std::shared_ptr<const Win32Picture> m_wallpaper;
    common::StoredButtonSettings m_stored;
};

} // namespace platform::win32
