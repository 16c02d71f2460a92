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

#include "platform/win32/Win32PictureButton.h"

#include "core/Error.h"
#include "platform/system/WideText.h"
#include "platform/win32/InputCodes.h"
#include "platform/win32/Win32PictureLoader.h"

#include <algorithm>
#include <utility>

namespace platform::win32 {

namespace {

constexpr wchar_t kButtonsClass[] = L"CourseHostPictureButton";
constexpr std::int16_t kDefaultToolTipPoints = 8;

// The downcast holds because the set loads its pictures through the loader given in the
// constructor, which returns Win32Picture objects. The button must have a picture, since the
// pointer is dereferenced unchecked.
const Win32Picture& PictureOf(const Win32PictureButton::Button& button) {
    return static_cast<const Win32Picture&>(*button.picture);
}

// Turns position and size into edges: left 10, top 20, width 30, height 40 become 10, 20, 40, 60.
// Right and bottom lie one past the last pixel, as GDI expects.
RECT RectOf(const common::PixelRect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

} // namespace

Win32PictureButton::Win32PictureButton(HWND surface, std::string name)
    : Win32Control(std::move(name)), m_set(*this, [](const std::filesystem::path& file) -> PicturePtr {
          // Swapping this loader for one that returns another picture class would break the static
          // casts in PictureOf and SetBackgroundPicture.
          return Win32PictureLoader::Load(file);
      }) {
    // The control's window has to exist before the tooltip window, which is created with it as
    // owner, and before the font and delay are sent.
    Create(kButtonsClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, surface, RECT{0, 0, 100, 100});
    m_toolTip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetToolTipFontSize(kDefaultToolTipPoints);
    SendMessageW(m_toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, m_toolTipDelay);
}

Win32PictureButton::~Win32PictureButton() {
    // Detaches the listener first, so that nothing during teardown reports to an object that may
    // already be going away.
    m_set.SetListener(nullptr);
    // Windows destroys an owned popup together with its top-level owner, so the tooltip may be
    // gone before this object is.
    if (m_toolTip && IsWindow(m_toolTip))
        DestroyWindow(m_toolTip);
}

// Guards the calls that set the background, load a description or add a button. The other set
// calls go through without a window.
void Win32PictureButton::RequireWindow() const {
    if (!Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
}

void Win32PictureButton::SetBackgroundPicture(std::string_view fileName) {
    RequireWindow();
    // A null picture clears the background, as DrawContent skips it. If loading throws, the former
    // background stays.
    m_background = std::static_pointer_cast<const Win32Picture>(m_set.LoadPicture(fileName));
    Redraw();
}

void Win32PictureButton::SetToolTipFontSize(std::int16_t size) {
    Font font;
    font.Name = "Tahoma";
    // Zero and negative sizes fall back to the default: 12 stays 12, while 0 and -3 both give 8.
    font.Size = size > 0 ? size : kDefaultToolTipPoints;
    m_toolTipFont = std::make_unique<GdiFont>(font);
    // WM_SETFONT passes only the handle and no ownership, so m_toolTipFont must keep the font
    // alive as long as the tooltip uses it.
    SendMessageW(m_toolTip, WM_SETFONT, reinterpret_cast<WPARAM>(m_toolTipFont->Get()), TRUE);
}

void Win32PictureButton::SetToolTipForeColor(Colour colour) {
    m_toolTipForeColor = colour;
    // A negative colour is no plain RGB value and is sent as black; the field keeps the value as
    // given.
    SendMessageW(m_toolTip, TTM_SETTIPTEXTCOLOR, static_cast<WPARAM>(colour < 0 ? 0 : colour), 0);
}

void Win32PictureButton::SetToolTipBackColor(Colour colour) {
    // Kept unclamped, so after -1 ToolTipBackColor answers -1 although the tooltip control was
    // sent 0.
    m_toolTipBackColor = colour;
    SendMessageW(m_toolTip, TTM_SETTIPBKCOLOR, static_cast<WPARAM>(colour < 0 ? 0 : colour), 0);
}

void Win32PictureButton::SetToolTipTime(std::string_view delay) {
    const std::optional<int> milliseconds = common::PictureButtonSet::ToolTipDelay(delay);
    // Text that gives no delay leaves both the stored value and the tooltip control as they were.
    if (!milliseconds)
        return;
    m_toolTipDelay = *milliseconds;
    SendMessageW(m_toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, *milliseconds);
}

void Win32PictureButton::SetDisplaySetting(DisplaySetting which, std::int32_t value) {
    // The enumerator's number is the array index, so a new DisplaySetting needs a slot in
    // displaySettings.
    m_stored.displaySettings[static_cast<size_t>(which)] = value;
}

void Win32PictureButton::SetWallpaper(const PicturePtr& picture, std::int16_t width, std::int16_t height,
                                      std::int16_t& partWidth, std::int16_t& partHeight, std::int16_t mode) {
    constexpr std::int16_t kUnderControl = 1;
    m_wallpaper = nullptr;
    // A null picture, or one of another backend, gives null here and so removes the wallpaper.
    const auto source = std::dynamic_pointer_cast<const Win32Picture>(picture);
    if (source) {
        // A copy is made only for a positive size that differs: an 800 by 600 picture asked for at
        // 1024 by 768 is scaled, while at 800 by 600, or with a width of 0, the original is
        // shared.
        const bool scale =
            width > 0 && height > 0 && (width != source->Width() || height != source->Height());
        if (!scale) {
            m_wallpaper = source;
        } else {
            HDC screen = GetDC(nullptr);
            // Made compatible with the screen, not with the memory DC, whose initial bitmap is
            // monochrome and would give a monochrome copy.
            HBITMAP scaled = CreateCompatibleBitmap(screen, width, height);
            HDC dc = CreateCompatibleDC(screen);
            const HGDIOBJ old = SelectObject(dc, scaled);
            source->DrawStretched(dc, RECT{0, 0, width, height});
            // The bitmap must be out of the DC before the picture takes it over, because a bitmap
            // can be selected into only one DC at a time.
            SelectObject(dc, old);
            DeleteDC(dc);
            ReleaseDC(nullptr, screen);
            // The new picture owns the scaled bitmap from here on, so it is not deleted in this
            // method. Its hot spot is the centre, 512, 384 for 1024 by 768.
            m_wallpaper = std::make_shared<const Win32Picture>(
                scaled, nullptr, SIZE{width, height}, POINT{width / 2, height / 2}, source->Source());
        }
    }
    // Mode 1 passes true to the set and every other mode false. This runs even when the wallpaper
    // was just removed.
    m_set.SetWallpaperCut(partWidth, partHeight, mode == kUnderControl);
    Redraw();
}

RECT Win32PictureButton::WallpaperSource() const {
    if (!m_wallpaper)
        return {};
    // The base class is named because this class's own Left, the set's callback for the pointer
    // leaving, hides the position getter. The position is read on each call, so a moved control
    // gets its new part at the next paint.
    const common::PixelRect control{Win32Control::Left(), Win32Control::Top(), Win32Control::Width(),
                                    Win32Control::Height()};
    return RectOf(m_set.WallpaperSource(m_wallpaper->Width(), m_wallpaper->Height(), control));
}

void Win32PictureButton::LoadDescription(std::string& description) {
    RequireWindow();
    m_set.LoadDescription(description);
}

void Win32PictureButton::BeginButtonSet(std::string_view setName) {
    m_set.BeginSet(std::string(setName));
}

void Win32PictureButton::AddButton(std::string_view name, std::string& definition) {
    RequireWindow();
    m_set.Add(name, definition);
}

void Win32PictureButton::SetButtonToolTip(std::string_view name, std::string& toolTip) {
    m_set.SetToolTip(name, toolTip);
}

void Win32PictureButton::EndButtonSet(std::string_view setName) {
    m_set.EndSet(std::string(setName));
}

std::vector<std::string> Win32PictureButton::ButtonNames() const {
    return m_set.ButtonNames();
}

std::string Win32PictureButton::ButtonToolTip(std::string_view name) const {
    return m_set.ButtonToolTip(name);
}

void Win32PictureButton::SetButtonAccessibleName(std::string_view name, std::string_view text) {
    m_set.SetAccessibleName(name, text);
}

std::string Win32PictureButton::ButtonAccessibleName(std::string_view name) const {
    return m_set.AccessibleName(name);
}

void Win32PictureButton::SetFocusedButton(std::string_view name) {
    // The accessible name changes only when the set reports true and a button has the focus;
    // clearing the focus leaves the last name standing. The name is read back from the set, not
    // taken from the argument.
    if (m_set.SetFocusedButton(name) && !m_set.FocusedButton().empty())
        SetAccessibleName(ButtonAccessibleName(m_set.FocusedButton()));
}

void Win32PictureButton::SetButtonAccessKey(std::string_view name, char letter) {
    m_set.SetAccessKey(name, letter);
}

// Every state change repaints at once, so the redraw flag changes nothing here.
void Win32PictureButton::SetButtonState(std::string_view name, std::int16_t state, bool) {
    m_set.SetState(name, state);
}

// Called by the set through its View interface. The tools hold copies of the buttons' rectangles
// and must be rebuilt along with the repaint, whereas LookChanged needs only the repaint.
void Win32PictureButton::ButtonsChanged() {
    UpdateTools();
    Redraw();
}

std::optional<Point> Win32PictureButton::PointerInside() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    // Without a window the point stays in screen coordinates, which does no harm because Inside
    // then answers with nothing.
    if (Hwnd())
        ScreenToClient(Hwnd(), &pointer);
    return Inside(pointer);
}

std::optional<Point> Win32PictureButton::Inside(POINT point) const {
    RECT client{};
    if (Hwnd())
        GetClientRect(Hwnd(), &client);
    // PtInRect leaves out the right and bottom edges: in a control 100 pixels wide, x 99 is inside
    // and x 100 is not. A hidden window counts as having no pointer in it.
    if (!Hwnd() || !IsWindowVisible(Hwnd()) || !PtInRect(&client, point))
        return std::nullopt;
    return Point{point.x, point.y};
}

// One tool per button that is on and has a tip; the tooltip control keeps the delay and the placing.
void Win32PictureButton::UpdateTools() {
    if (!m_toolTip || !Hwnd())
        return;
    const auto count = static_cast<int>(SendMessageW(m_toolTip, TTM_GETTOOLCOUNT, 0, 0));
    // Runs from the last index down, since each deletion moves the later tools forward; counting
    // up would skip some.
    for (int i = count - 1; i >= 0; --i) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The enumeration fills in the window and id by which TTM_DELTOOLW finds the tool.
        if (SendMessageW(m_toolTip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)))
            SendMessageW(m_toolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    m_toolTexts.clear();
    const std::vector<Button>& buttons = ShownButtons();
    // Reserving for the largest possible number keeps the strings from moving, so the text
    // pointers taken in the loop stay valid as more are added.
    m_toolTexts.reserve(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button& button = buttons[i];
        if (button.state != common::PictureButtonSet::kOn || button.toolTip.empty())
            continue;
        m_toolTexts.push_back(platform::system::WidenUtf8(button.ShownToolTip()));
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With this flag the tooltip control watches the window's mouse messages itself, so
        // OnMessage need not relay them.
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Hwnd();
        // The id follows the position among the shown buttons, gaps included: if the second of
        // three has no tip, the ids are 1 and 3.
        tool.uId = i + 1;
        tool.rect = RectOf(button.Rect());
        tool.lpszText = m_toolTexts.back().data();
        SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Win32PictureButton::Redraw() {
    SeeThrough::Redraw(Hwnd());
}

void Win32PictureButton::PaintButton(HDC dc, const Button& button) const {
    const bool pressed = m_set.LooksPressed(button);
    RECT source{0, 0, button.Width(), button.Height()};
    POINT target{button.place.x, button.place.y};
    // A picture with two looks holds the pressed one to the right of the normal one: for a button
    // 40 wide, the source moves from 0–40 to 40–80. With a single look, the picture is drawn one
    // pixel further right and down instead.
    if (pressed && button.twoLooks)
        OffsetRect(&source, button.Width(), 0);
    else if (pressed)
        target = POINT{target.x + 1, target.y + 1};
    // Any state other than on gets the greyed drawing, in the pressed position too if the button
    // looks pressed.
    if (button.state == common::PictureButtonSet::kOn) {
        PictureOf(button).DrawPart(dc, target.x, target.y, source);
        return;
    }
    PictureOf(button).DrawDisabled(dc, target.x, target.y, source);
}

// Draws from back to front, so the wallpaper covers the background and the buttons cover both.
void Win32PictureButton::DrawContent(HDC dc) const {
    if (m_background)
        m_background->Draw(dc, 0, 0);
    if (m_wallpaper)
        m_wallpaper->DrawPart(dc, 0, 0, WallpaperSource());
    for (const Button& button : ShownButtons()) {
        if (button.Shown())
            PaintButton(dc, button);
    }
    // The mark appears only while this window has the keyboard focus, which is why OnMessage
    // repaints on both focus messages.
    const Button* focused = GetFocus() == Hwnd() ? m_set.FocusMarked() : nullptr;
    if (focused) {
        RECT rect = RectOf(focused->Rect());
        // DrawFocusRect inverts pixels, so a second call on the same image would erase the mark;
        // Paint starts from a fresh buffer each time.
        DrawFocusRect(dc, &rect);
    }
}

// Drawn off the screen and copied in one go, so that nothing flickers while the pointer moves.
void Win32PictureButton::Paint() {
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(Hwnd(), &paint);
    RECT client;
    GetClientRect(Hwnd(), &client);
    HDC buffer = CreateCompatibleDC(dc);
    // Taken from the window's DC to get its colours, and at least one pixel each way, so that an
    // empty client area still gives a usable bitmap.
    HBITMAP bitmap =
        CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    const HGDIOBJ old = SelectObject(buffer, bitmap);
    // Must come first: a new bitmap has undefined contents, and this lays the ground for the
    // buttons.
    DrawBeneath(buffer, Hwnd());
    DrawContent(buffer);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(Hwnd(), &paint);
}

// The pointer's leaving is asked for on each entry: the system reports it once.
void Win32PictureButton::Entered(const Button&) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = Hwnd();
    TrackMouseEvent(&track);
}

// A returned value means the message is dealt with; an empty result leaves it to the caller.
std::optional<LRESULT> Win32PictureButton::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Redraw();
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased, since Paint covers the whole client area and a separate
        // erase would flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEMOVE:
        // While the mouse is captured, moves outside the control arrive too; Inside turns them
        // into an empty point for the set.
        m_set.PointerMoved(Inside(InputCodes::ClientPoint(lParam)));
        return 0;
    case WM_MOUSELEAVE:
        m_set.PointerLeft();
        return 0;
    case WM_LBUTTONDOWN: {
        const POINT point = InputCodes::ClientPoint(lParam);
        // Captures only when the set accepts the press, so that a release outside the control
        // still arrives here.
        if (m_set.Press(Point{point.x, point.y}))
            SetCapture(Hwnd());
        return 0;
    }
    case WM_LBUTTONUP: {
        // Gives up the capture only if this window holds it, and before the set handles the
        // release.
        if (GetCapture() == Hwnd())
            ReleaseCapture();
        const POINT point = InputCodes::ClientPoint(lParam);
        // Unlike a move, the release is passed on unfiltered, so the point may lie outside the
        // control.
        m_set.Release(Point{point.x, point.y});
        return 0;
    }
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
