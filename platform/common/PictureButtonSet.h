#pragma once

// Checklist:
// - named sets built one at a time (BeginSet, Add, EndSet) and shown once closed; a later set replaces the
//   shown one; a name added twice to the set being built keeps the later button
// - states 0 on, 3 off and hidden, any other value off and shown disabled, set in every set by name
// - the hit test: the topmost button under a point that is on (buttons added later lie on top)
// - hover: enter and leave of buttons that are on; a button turned off under the pointer is left at once
// - pressed: a click when press and release fall on the same button that is on; the pressed look while
//   the pressed button is under the pointer
// - tooltip texts (with the access key's hint), the tooltip delay as configured, the wallpaper crop
// - the keyboard's side: the focused button, accessible names, access keys, a press by name

#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Types.h"
#include "platform/common/ButtonDescription.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::common {

// A rectangle in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool Contains(Point point) const {
        return point.x >= left && point.y >= top && point.x < left + width && point.y < top + height;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The settings of a picture-button control that change nothing on the screen: accepted and stored.
struct StoredButtonSettings {
    bool displayOption = false;
    std::int16_t labelFontSize = 8;
    bool labelFontBold = false;
    std::array<std::int32_t, 3> displaySettings{};
    Colour labelColor = RGB(0, 0, 0);
    std::int16_t toolbarSetting = 0;
};

// What a picture-button control does, free of any toolkit: its button sets, states, hit test, hover,
// pressed button and tooltip texts. A backend's control draws what the set says and passes pointer input in.
class PictureButtonSet {
public:
    static constexpr const char* kDescriptionSet = "Description";
    static constexpr int kOn = 0;
    static constexpr int kOffHidden = 3;
    static constexpr int kDefaultToolTipDelay = 500;

    struct Button {
        std::string name;
        PicturePtr picture;
        Point place;
        bool twoLooks = false;
        std::string toolTip;
        char accessKey = 0;
        int state = kOn;
        // A picture of two looks holds the normal one in its left half.
        int Width() const;
        int Height() const;
        PixelRect Rect() const { return {place.x, place.y, Width(), Height()}; }
        bool Shown() const { return state != kOffHidden && picture != nullptr; }
        // The tooltip as shown: with the hint of its access key, if it has one.
        std::string ShownToolTip() const;
    };

    // What the set asks of the control that shows it.
    class View {
    public:
        // The buttons, their states or tooltips changed.
        virtual void ButtonsChanged() = 0;
        // The hovered or the pressed button changed.
        virtual void LookChanged() = 0;
        // Before the listener hears of it.
        virtual void Entered(const Button& button) = 0;
        virtual void Left() = 0;
        // Where the pointer is in the control, when it is over the control and the control is visible.
        virtual std::optional<Point> PointerInside() const = 0;

    protected:
        ~View() = default;
    };

    using PictureLoad = std::function<PicturePtr(const std::filesystem::path&)>;

    PictureButtonSet(View& view, PictureLoad load);

    void SetListener(PictureButtonEvents* listener) { m_listener = listener; }
    void SetPictureFolder(std::string_view folder) { m_folder = std::string(folder); }
    // An empty name means none.
    PicturePtr LoadPicture(std::string_view fileName) const;

    // Every line and every picture is checked before the shown buttons change.
    void LoadDescription(std::string_view description);
    void BeginSet(std::string name);
    // definition: "109,<picture file>,<left>,<top>"
    void Add(std::string_view name, std::string_view definition);
    // A name that no button of the set being built or of the shown set has is passed over.
    void SetToolTip(std::string_view name, const std::string& toolTip);
    void EndSet(std::string name);
    // In every set; a name that no button has is passed over.
    void SetState(std::string_view name, int state);

    const std::string& ShownSet() const { return m_shown; }
    const std::vector<Button>& ShownButtons() const;
    const Button* ButtonAt(Point point) const;
    // Null when the shown set has no button of that name.
    const Button* ShownButton(std::string_view name) const;
    // The shown set's buttons in their order, and a tooltip of one of them (empty for none).
    std::vector<std::string> ButtonNames() const;
    std::string ButtonToolTip(std::string_view name) const;

    // The button the keyboard stands on; empty for none. A name no shown button has is passed over: the
    // result tells whether the focus was taken.
    bool SetFocusedButton(std::string_view name);
    const std::string& FocusedButton() const { return m_focused; }
    // The focused button while it is not hidden; null otherwise.
    const Button* FocusMarked() const;
    // What a screen reader says for the button (AccessibleButtonName).
    void SetAccessibleName(std::string_view name, std::string_view text);
    std::string AccessibleName(std::string_view name) const;
    // In every set; a name that no button has is passed over.
    void SetAccessKey(std::string_view name, char letter);
    // Presses the button as a click does, when it is on.
    void Press(std::string_view name);
    // Whether the button is drawn in its pressed look.
    bool LooksPressed(const Button& button) const;

    // Pointer input: where the pointer now is over the control (none when it is outside or the control is
    // hidden), a press and release of the main button, the pointer gone from the control.
    void PointerMoved(std::optional<Point> point);
    // Whether a button was pressed.
    bool Press(Point point);
    void Release(Point point);
    void PointerLeft();

    // The delay as configured: its leading whole number, in milliseconds; none for a text without one.
    static std::optional<int> ToolTipDelay(std::string_view delay);

    // The wallpaper is a picture of the whole window; part is the size cut from it, 0 or less meaning the
    // control's own. Under the control it is cut at the control's place in the window, else at the picture's
    // corner.
    void SetWallpaperCut(int partWidth, int partHeight, bool underControl);
    // The rectangle of a wallpaper of that size that the control shows, in the wallpaper's pixels; it follows
    // the control when the control moves after the wallpaper was set.
    PixelRect WallpaperSource(int wallpaperWidth, int wallpaperHeight, const PixelRect& control) const;

private:
    Button MakeButton(const ButtonSpec& spec) const;
    void ShowSet(std::string name, std::vector<Button> buttons);
    void Enter(const Button& button);
    void Leave();

    View& m_view;
    PictureLoad m_load;
    PictureButtonEvents* m_listener = nullptr;
    std::string m_folder;
    std::map<std::string, std::vector<Button>, std::less<>> m_sets;
    std::vector<Button> m_pending;
    std::string m_shown;
    std::string m_hovered;
    std::string m_pressed;
    std::string m_focused;
    std::map<std::string, std::string, std::less<>> m_accessibleNames;
    int m_partWidth = 0;
    int m_partHeight = 0;
    bool m_wallpaperUnderControl = true;
};

} // namespace platform::common
