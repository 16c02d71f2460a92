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

#include "platform/win32/Win32PictureButton.h"

#include "core/Error.h"
#include "platform/common/FocusOrder.h"
#include "platform/common/PictureFolder.h"
#include "platform/system/WideText.h"
#include "platform/win32/InputCodes.h"
#include "platform/win32/Win32PictureLoader.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform::win32 {

namespace {

constexpr wchar_t kButtonsClass[] = L"CourseHostPictureButton";
constexpr std::int16_t kDefaultToolTipPoints = 8;

} // namespace

SIZE Win32PictureButton::Button::Size() const {
    if (!picture)
        return {};
    return {twoLooks ? picture->Width() / 2 : picture->Width(), picture->Height()};
}

RECT Win32PictureButton::Button::Rect() const {
    const SIZE size = Size();
    return {place.x, place.y, place.x + size.cx, place.y + size.cy};
}

Win32PictureButton::Win32PictureButton(HWND surface, std::string name) : Win32Control(std::move(name)) {
    Create(kButtonsClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, surface, RECT{0, 0, 100, 100});
    m_toolTip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetToolTipFontSize(kDefaultToolTipPoints);
    SendMessageW(m_toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, m_toolTipDelay);
}

Win32PictureButton::~Win32PictureButton() {
    m_listener = nullptr;
    if (m_toolTip && IsWindow(m_toolTip))
        DestroyWindow(m_toolTip);
}

std::filesystem::path Win32PictureButton::PicturePath(std::string_view fileName) const {
    return common::PictureInFolder(m_folder, fileName);
}

void Win32PictureButton::SetBackgroundPicture(std::string_view fileName) {
    if (!Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    m_background = fileName.empty() ? nullptr : Win32PictureLoader::Load(PicturePath(fileName));
    Redraw();
}

void Win32PictureButton::SetToolTipFontSize(std::int16_t size) {
    Font font;
    font.Name = "Tahoma";
    font.Size = size > 0 ? size : kDefaultToolTipPoints;
    m_toolTipFont = std::make_unique<GdiFont>(font);
    SendMessageW(m_toolTip, WM_SETFONT, reinterpret_cast<WPARAM>(m_toolTipFont->Get()), TRUE);
}

void Win32PictureButton::SetToolTipForeColor(Colour colour) {
    m_toolTipForeColor = colour;
    SendMessageW(m_toolTip, TTM_SETTIPTEXTCOLOR, static_cast<WPARAM>(colour < 0 ? 0 : colour), 0);
}

void Win32PictureButton::SetToolTipBackColor(Colour colour) {
    m_toolTipBackColor = colour;
    SendMessageW(m_toolTip, TTM_SETTIPBKCOLOR, static_cast<WPARAM>(colour < 0 ? 0 : colour), 0);
}

// The delay as configured: its leading whole number, in milliseconds; a text without one changes nothing.
void Win32PictureButton::SetToolTipTime(std::string_view delay) {
    const size_t start = delay.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return;
    int milliseconds = 0;
    const auto [end, error] =
        std::from_chars(delay.data() + start, delay.data() + delay.size(), milliseconds);
    if (error != std::errc() || milliseconds < 0)
        return;
    m_toolTipDelay = milliseconds;
    SendMessageW(m_toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, milliseconds);
}

void Win32PictureButton::SetDisplaySetting(DisplaySetting which, std::int32_t value) {
    m_displaySettings[static_cast<size_t>(which)] = value;
}

void Win32PictureButton::SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                                      std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) {
    constexpr std::int16_t kUnderControl = 1;
    m_wallpaper = nullptr;
    const auto source = std::dynamic_pointer_cast<const Win32Picture>(picture);
    if (source) {
        const bool scale =
            width > 0 && height > 0 && (width != source->Width() || height != source->Height());
        if (!scale) {
            m_wallpaper = source;
        } else {
            HDC screen = GetDC(nullptr);
            HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
            HDC dc = CreateCompatibleDC(screen);
            const HGDIOBJ old = SelectObject(dc, scaled);
            source->DrawStretched(dc, RECT{0, 0, width, height});
            SelectObject(dc, old);
            DeleteDC(dc);
            ReleaseDC(nullptr, screen);
            m_wallpaper = std::make_shared<const Win32Picture>(
                scaled, nullptr, SIZE{width, height}, POINT{width / 2, height / 2}, source->Source());
        }
    }
    m_wallpaperPart = SIZE{partWidth, partHeight};
    m_wallpaperUnderControl = mode == kUnderControl;
    Redraw();
}

// The crop follows the control when it moves after the wallpaper was set.
RECT Win32PictureButton::WallpaperSource() const {
    if (!m_wallpaper)
        return {};
    const int width = m_wallpaperPart.cx > 0 ? m_wallpaperPart.cx : Width();
    const int height = m_wallpaperPart.cy > 0 ? m_wallpaperPart.cy : Height();
    const POINT origin = m_wallpaperUnderControl ? POINT{Left(), Top()} : POINT{0, 0};
    const RECT wanted{origin.x, origin.y, origin.x + width, origin.y + height};
    const RECT picture{0, 0, m_wallpaper->Width(), m_wallpaper->Height()};
    RECT part{};
    IntersectRect(&part, &wanted, &picture);
    return part;
}

Win32PictureButton::Button Win32PictureButton::MakeButton(const platform::common::ButtonSpec& spec) const {
    Button button;
    button.name = spec.name;
    button.picture = Win32PictureLoader::Load(PicturePath(spec.picture));
    button.place = POINT{spec.left, spec.top};
    button.twoLooks = spec.twoLooks;
    button.toolTip = spec.toolTip;
    return button;
}

// Every line and every picture is checked before the shown buttons change.
void Win32PictureButton::LoadDescription(std::string& description) {
    if (!Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    std::vector<Button> buttons;
    for (const platform::common::ButtonSpec& spec :
         platform::common::ButtonDescription::ParseText(description))
        buttons.push_back(MakeButton(spec));
    ShowSet(kDescriptionSet, std::move(buttons));
}

void Win32PictureButton::BeginButtonSet(std::string_view) {
    m_pending.clear();
}

void Win32PictureButton::AddButton(std::string_view name, std::string& definition) {
    if (!Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    Button button = MakeButton(platform::common::ButtonDescription::ParseDefinition(name, definition));
    const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                   [&](const Button& other) { return other.name == button.name; });
    if (same != m_pending.end()) {
        *same = std::move(button);
        return;
    }
    m_pending.push_back(std::move(button));
}

void Win32PictureButton::SetButtonToolTip(std::string_view name, std::string& toolTip) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
    const auto shown = m_sets.find(m_shown);
    if (shown == m_sets.end())
        return;
    for (Button& button : shown->second) {
        if (button.name == name)
            button.toolTip = toolTip;
    }
    UpdateTools();
}

void Win32PictureButton::EndButtonSet(std::string_view setName) {
    ShowSet(std::string(setName), std::exchange(m_pending, {}));
}

void Win32PictureButton::ShowSet(std::string name, std::vector<Button> buttons) {
    m_sets[name] = std::move(buttons);
    m_shown = std::move(name);
    m_pressed.clear();
    UpdateTools();
    Redraw();
    POINT pointer{};
    GetCursorPos(&pointer);
    if (Hwnd())
        ScreenToClient(Hwnd(), &pointer);
    TrackPointer(pointer);
}

std::vector<std::string> Win32PictureButton::ButtonNames() const {
    std::vector<std::string> names;
    for (const Button& button : ShownButtons())
        names.push_back(button.name);
    return names;
}

std::string Win32PictureButton::ButtonToolTip(std::string_view name) const {
    for (const Button& button : ShownButtons()) {
        if (button.name == name)
            return button.toolTip;
    }
    return {};
}

void Win32PictureButton::SetButtonAccessibleName(std::string_view name, std::string_view text) {
    m_accessibleNames.insert_or_assign(std::string(name), std::string(text));
}

std::string Win32PictureButton::ButtonAccessibleName(std::string_view name) const {
    const auto given = m_accessibleNames.find(name);
    return common::AccessibleButtonName(name, given == m_accessibleNames.end() ? "" : given->second);
}

void Win32PictureButton::SetFocusedButton(std::string_view name) {
    const std::vector<std::string> names = ButtonNames();
    if (!name.empty() && std::ranges::find(names, name) == names.end())
        return;
    m_focused = std::string(name);
    if (!m_focused.empty())
        SetAccessibleName(ButtonAccessibleName(m_focused));
    Redraw();
}

void Win32PictureButton::SetButtonAccessKey(std::string_view name, char letter) {
    for (auto& [setName, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.accessKey = letter;
        }
    }
    UpdateTools();
}

// Every state change repaints at once, so the redraw flag changes nothing here.
void Win32PictureButton::SetButtonState(std::string_view name, std::int16_t state, bool) {
    for (Button& button : m_pending) {
        if (button.name == name)
            button.state = state;
    }
    for (auto& [setName, buttons] : m_sets) {
        for (Button& button : buttons) {
            if (button.name == name)
                button.state = state;
        }
    }
    if (state != kOn && m_pressed == name)
        m_pressed.clear();
    UpdateTools();
    Redraw();
    if (state != kOn && m_hovered == name)
        Leave();
}

const std::vector<Win32PictureButton::Button>& Win32PictureButton::ShownButtons() const {
    static const std::vector<Button> kNone;
    const auto shown = m_sets.find(m_shown);
    return shown == m_sets.end() ? kNone : shown->second;
}

// The topmost button under the point that is on; buttons added later lie on top.
const Win32PictureButton::Button* Win32PictureButton::ButtonAt(POINT point) const {
    const std::vector<Button>& buttons = ShownButtons();
    const auto hit = std::find_if(buttons.rbegin(), buttons.rend(), [&](const Button& button) {
        const RECT rect = button.Rect();
        return button.state == kOn && PtInRect(&rect, point);
    });
    return hit == buttons.rend() ? nullptr : &*hit;
}

// One tool per button that is on and has a tip; the tooltip control keeps the delay and the placing.
void Win32PictureButton::UpdateTools() {
    if (!m_toolTip || !Hwnd())
        return;
    const auto count = static_cast<int>(SendMessageW(m_toolTip, TTM_GETTOOLCOUNT, 0, 0));
    for (int i = count - 1; i >= 0; --i) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        if (SendMessageW(m_toolTip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)))
            SendMessageW(m_toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    m_toolTexts.clear();
    const std::vector<Button>& buttons = ShownButtons();
    m_toolTexts.reserve(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button& button = buttons[i];
        if (button.state != kOn || button.toolTip.empty())
            continue;
        m_toolTexts.push_back(platform::system::WidenUtf8(
            button.accessKey != 0 ? common::ToolTipWithAccessKey(button.toolTip, button.accessKey)
                                  : button.toolTip));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Hwnd();
        tool.uId = i + 1;
        tool.rect = button.Rect();
        tool.lpszText = m_toolTexts.back().data();
        SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Win32PictureButton::Redraw() {
    SeeThrough::Redraw(Hwnd());
}

void Win32PictureButton::PaintButton(HDC dc, const Button& button) const {
    const bool pressed = button.name == m_pressed && button.name == m_hovered;
    const SIZE size = button.Size();
    RECT source{0, 0, size.cx, size.cy};
    POINT target = button.place;
    if (pressed && button.twoLooks)
        OffsetRect(&source, size.cx, 0);
    else if (pressed)
        target = POINT{target.x + 1, target.y + 1};
    if (button.state == kOn) {
        button.picture->DrawPart(dc, target.x, target.y, source);
        return;
    }
    button.picture->DrawDisabled(dc, target.x, target.y, source);
}

void Win32PictureButton::DrawContent(HDC dc) const {
    if (m_background)
        m_background->Draw(dc, 0, 0);
    if (m_wallpaper)
        m_wallpaper->DrawPart(dc, 0, 0, WallpaperSource());
    for (const Button& button : ShownButtons()) {
        if (button.state != kOffHidden && button.picture)
            PaintButton(dc, button);
    }
    if (GetFocus() != Hwnd())
        return;
    for (const Button& button : ShownButtons()) {
        if (button.name == m_focused && button.state != kOffHidden) {
            RECT rect = button.Rect();
            DrawFocusRect(dc, &rect);
        }
    }
}

// Drawn off the screen and copied in one go, so that nothing flickers while the pointer moves.
void Win32PictureButton::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client;
    GetClientRect(Hwnd(), &client);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap =
        CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    const HGDIOBJ old = SelectObject(buffer, bitmap);
    DrawBeneath(buffer, Hwnd());
    DrawContent(buffer);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(Hwnd(), &paint);
}

void Win32PictureButton::TrackPointer(POINT point) {
    RECT client{};
    if (Hwnd())
        GetClientRect(Hwnd(), &client);
    const bool inside = Hwnd() && IsWindowVisible(Hwnd()) && PtInRect(&client, point);
    const Button* button = inside ? ButtonAt(point) : nullptr;
    const std::string name = button ? button->name : std::string();
    if (name == m_hovered)
        return;
    if (!m_hovered.empty())
        Leave();
    if (button)
        Enter(*button);
}

void Win32PictureButton::Enter(const Button& button) {
    m_hovered = button.name;
    Redraw();
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Hwnd();
    TrackMouseEvent(&track);
    // The listener may replace the shown set, and the button with it.
    const std::string entered = m_hovered;
    const std::string set = m_shown;
    if (m_listener)
        m_listener->OnButtonEnter(entered, set);
}

void Win32PictureButton::Leave() {
    const std::string left = std::exchange(m_hovered, {});
    Redraw();
    const std::string set = m_shown;
    if (m_listener)
        m_listener->OnButtonLeave(left, set);
}

void Win32PictureButton::Released(POINT point) {
    if (GetCapture() == Hwnd())
        ReleaseCapture();
    if (m_pressed.empty())
        return;
    const std::string pressed = std::exchange(m_pressed, {});
    Redraw();
    const Button* button = ButtonAt(point);
    const std::string set = m_shown;
    if (button && button->name == pressed && m_listener)
        m_listener->OnButtonClick(pressed, set);
}

std::optional<LRESULT> Win32PictureButton::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Redraw();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
        TrackPointer(InputCodes::ClientPoint(lParam));
        return 0;
    case WM_MOUSELEAVE:
        if (!m_hovered.empty())
            Leave();
        return 0;
    case WM_LBUTTONDOWN: {
        const Button* button = ButtonAt(InputCodes::ClientPoint(lParam));
        m_pressed = button ? button->name : std::string();
        if (button)
            SetCapture(Hwnd());
        Redraw();
        return 0;
    }
    case WM_LBUTTONUP:
        Released(InputCodes::ClientPoint(lParam));
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
