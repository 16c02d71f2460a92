#pragma once

// Checklist:
// - SetPictureFolder; SetBackgroundPicture (a file in the folder, drawn at the control's corner)
// - SetWallpaper: the part of a width x height window picture under the control (mode 1; any other mode
//   cuts at the picture's corner); partWidth and partHeight give the size to cut, 0 or less the control's
//   own; they are read, never written
// - LoadDescription (format in platform/common/ButtonDescription.h): the buttons become the set "Description"
// - BeginButtonSet, AddButton ("109,picture,left,top"), SetButtonToolTip, ButtonSetDone, EndButtonSet
// - SetButtonState: 0 on, 3 off and hidden, any other value off and shown disabled; unknown names pass
// - owner-drawn: what lies under it (SeeThrough), the background, the wallpaper part, the shown set's buttons
// in their
//   states, a pressed button in its pressed look
// - tooltips of the common controls, one tool per shown button that is on: font size, text and back colour,
//   delay; the second colour, DisplayOption, label font and the fixed settings are stored
// - events ButtonClick (press and release on the same button that is on), ButtonEnter, ButtonLeave with the
//   button's name and the name of its set; a button turned off under the pointer is left at once

#include "platform/PictureButton.h"
#include "platform/common/ButtonDescription.h"
#include "platform/win32/GdiFont.h"
#include "platform/win32/SeeThrough.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32Picture.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace platform::win32 {

class Win32PictureButton : public Win32Control<PictureButton>, public SeeThrough {
public:
    static constexpr const char* kDescriptionSet = "Description";
    static constexpr int kOn = 0;
    static constexpr int kOffHidden = 3;

    struct Button {
        std::string name;
        std::shared_ptr<const Win32Picture> picture;
        POINT place{};
        bool twoLooks = false;
        std::string toolTip;
        char accessKey = 0;
        int state = kOn;
        SIZE Size() const;
        RECT Rect() const;
    };

    Win32PictureButton(HWND surface, std::string name);
    ~Win32PictureButton() override;

    void SetListener(PictureButtonEvents* listener) override { m_listener = listener; }

    void SetPictureFolder(std::string_view folder) override { m_folder = std::string(folder); }
    void SetBackgroundPicture(std::string_view fileName) override;
    void SetDisplayOption(bool on) override { m_displayOption = on; }
    void SetToolTipFontSize(std::int16_t size) override;
    void SetToolTipForeColor(Colour colour) override;
    void SetToolTipBackColor(Colour colour) override;
    Colour ToolTipBackColor() const override { return m_toolTipBackColor; }
    void SetToolTipSecondColor(Colour colour) override { m_toolTipSecondColor = colour; }
    void SetToolTipTime(std::string_view delay) override;
    void SetLabelFontSize(std::int16_t size) override { m_labelFontSize = size; }
    void SetLabelFontBold(bool bold) override { m_labelFontBold = bold; }
    void SetDisplaySetting(DisplaySetting which, std::int32_t value) override;
    void SetLabelColor(Colour colour) override { m_labelColor = colour; }
    void SetToolbarSetting(std::int16_t value) override { m_toolbarSetting = value; }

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
    std::string FocusedButton() const override { return m_focused; }
    void SetButtonAccessKey(std::string_view name, char letter) override;
    void ButtonSetDone() override {}
    void EndButtonSet(std::string_view setName) override;
    void SetButtonState(std::string_view name, std::int16_t state, bool redraw) override;

    const std::string& ShownSet() const { return m_shown; }
    const std::vector<Button>& ShownButtons() const;
    // The rectangle of the wallpaper that the control shows, in the wallpaper's pixels.
    RECT WallpaperSource() const;
    int ToolTipDelay() const { return m_toolTipDelay; }
    void DrawContent(HDC dc) const override;
    HWND ToolTipWindow() const { return m_toolTip; }

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::filesystem::path PicturePath(std::string_view fileName) const;
    Button MakeButton(const platform::common::ButtonSpec& spec) const;
    void ShowSet(std::string name, std::vector<Button> buttons);
    const Button* ButtonAt(POINT point) const;
    void Paint();
    void PaintButton(HDC dc, const Button& button) const;
    void TrackPointer(POINT point);
    void Enter(const Button& button);
    void Leave();
    void Released(POINT point);
    void UpdateTools();
    void Redraw();

    PictureButtonEvents* m_listener = nullptr;
    HWND m_toolTip = nullptr;
    std::vector<std::wstring> m_toolTexts;
    std::unique_ptr<GdiFont> m_toolTipFont;
    int m_toolTipDelay = 500;
    Colour m_toolTipForeColor = RGB(0, 0, 0);
    Colour m_toolTipBackColor = RGB(255, 255, 225);
    Colour m_toolTipSecondColor = RGB(255, 255, 225);

    std::string m_folder;
    std::shared_ptr<const Win32Picture> m_background;
    std::shared_ptr<const Win32Picture> m_wallpaper;
    SIZE m_wallpaperPart{};
    bool m_wallpaperUnderControl = true;
    std::map<std::string, std::vector<Button>, std::less<>> m_sets;
    std::vector<Button> m_pending;
    std::string m_shown;
    std::string m_focused;
    std::map<std::string, std::string, std::less<>> m_accessibleNames;
    std::string m_hovered;
    std::string m_pressed;

    bool m_displayOption = false;
    std::int16_t m_labelFontSize = 8;
    bool m_labelFontBold = false;
    std::array<std::int32_t, 3> m_displaySettings{};
    Colour m_labelColor = RGB(0, 0, 0);
    std::int16_t m_toolbarSetting = 0;
};

} // namespace platform::win32
