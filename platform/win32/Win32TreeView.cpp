// Checklist:
// - the common controls' tree view (lines, expanders, the selection always shown)
// - AddNode (top level; relationship 4 child of the relative; 1 last sibling of the relative), Clear,
//   HasNode, NodeText; a duplicate key is core::Error 35602, an unknown key 35601
// - per node text and back colour (read back exactly as set, kNoColour for none), font size, bold,
//   expanded (notified as on the other backends), selected
// - custom draw: each node's label drawn by the backend, with its colours and font and its pieces between
//   tabs on the tree's tab stops; a background picture tiled behind the nodes
// - SelectedNode, HitTest in tree pixels; SetRedraw; SetTabStops (pixels, see TabStops); SetPicture
// - notifications: mouse down before the control handles the press, node click from inside it, mouse up
//   after it, so a real click on a node reports down, click, up; keys and the expander give no click;
//   focus gained and lost, expand and collapse by key

#include "platform/win32/Win32TreeView.h"

#include "core/Error.h"
#include "platform/common/NodeMarkText.h"
#include "platform/system/WideText.h"
#include "platform/win32/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace platform::win32 {

namespace {

constexpr std::int32_t kElementNotFound = 35601;
constexpr std::int32_t kKeyNotUnique = 35602;
constexpr int kLabelPadding = 2;
// HitTest accepts the whole row, including the indent and the expander. NodeClicked uses the
// narrower kOnLabel below, which leaves those two out.
constexpr UINT kOnRow = TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON | TVHT_ONITEMRIGHT;
constexpr UINT kOnLabel = TVHT_ONITEM | TVHT_ONITEMRIGHT;

// Splits at tabs and keeps empty pieces, since each tab moves on by one stop: "a\t\tb" gives "a",
// "" and "b". A text without tabs comes back as one piece.
std::vector<std::wstring> Pieces(const std::wstring& text) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (size_t tab = text.find(L'\t'); tab != std::wstring::npos; tab = text.find(L'\t', start)) {
        pieces.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Measures with the font currently selected into dc, so the caller has to select the node's font
// first.
int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

} // namespace

Win32TreeView::Win32TreeView(HWND surface, std::string name) : Win32Control(std::move(name)) {
    CreateControl(WC_TREEVIEWW,
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TVS_HASBUTTONS | TVS_HASLINES |
                      TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                  WS_EX_CLIENTEDGE, surface, RECT{0, 0, 200, 200});
    // The control does not own a font set this way. The handle comes from the m_fonts cache, which
    // has to keep it while the control uses it.
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Node{})), FALSE);
}

// Message handlers keep a copy of the shared flag across calls during which the tree may be
// destroyed, and read false from it afterwards. Clearing m_listener silences notifications sent
// while the window is torn down.
Win32TreeView::~Win32TreeView() {
    *m_alive = false;
    m_listener = nullptr;
}

// Throws instead of returning null, so callers use the result unchecked. Nodes added with an empty
// key are not in m_keys and cannot be reached here.
Win32TreeView::Node& Win32TreeView::Find(std::string_view key) const {
    const auto node = m_keys.find(key);
    if (node == m_keys.end())
        throw core::Error(kElementNotFound, "Element not found");
    return *node->second;
}

void Win32TreeView::AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                            std::string_view text) {
    if (!Hwnd())
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    // Both key checks come before any change, so a refused call leaves the tree as it was. Empty
    // keys are exempt: several nodes may go without one.
    if (!key.empty() && m_keys.contains(key))
        throw core::Error(kKeyNotUnique, "Key is not unique in collection");
    const Node* relative = relativeKey.empty() ? nullptr : &Find(relativeKey);
    auto node = std::make_unique<Node>();
    node->key = std::string(key);
    node->text = std::string(text);
    node->wideText = platform::system::WidenUtf8(text);

    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    // A child goes under the relative, and any other relationship beside it, under the relative's
    // parent. Without a relative the node goes to the top level.
    if (relative && relationship == NodeRelationship::Child)
        insert.hParent = relative->item;
    else if (relative)
        insert.hParent = TreeView_GetParent(Hwnd(), relative->item);
    // A top-level relative has no parent item and yields null, which here becomes the root.
    if (!insert.hParent)
        insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = node->wideText.data();
    // The item carries a raw pointer to its Node, from which the notifications and hit tests get
    // back to the key. The Node is allocated on its own, so its address holds when m_nodes grows.
    insert.item.lParam = reinterpret_cast<LPARAM>(node.get());
    node->item = TreeView_InsertItem(Hwnd(), &insert);
    // Nothing has been recorded yet, so on failure the local unique_ptr frees the node and no
    // entry is left behind.
    if (!node->item)
        throw core::Error(core::ErrorNumber::kInternalError, "The tree took no node");
    if (!key.empty())
        m_keys.emplace(node->key, node.get());
    m_nodes.push_back(std::move(node));
}

// The items go first because they point to the nodes, then the key index, which does too; m_nodes
// owns them and is emptied last.
void Win32TreeView::Clear() {
    if (Hwnd())
        TreeView_DeleteAllItems(Hwnd());
    m_keys.clear();
    m_nodes.clear();
}

bool Win32TreeView::HasNode(std::string_view key) const {
    return m_keys.contains(key);
}

std::string Win32TreeView::NodeText(std::string_view key) const {
    return Find(key).text;
}

void Win32TreeView::SetNodeForeColor(std::string_view key, Colour colour) {
    Node& node = Find(key);
    node.foreColor = colour;
    Refresh(node);
}

Colour Win32TreeView::NodeForeColor(std::string_view key) const {
    const Node& node = Find(key);
    // A negative colour means none was set, and the answer is then the system's window text
    // colour. NodeBackColor returns its stored value without such a substitute.
    return node.foreColor >= 0 ? node.foreColor : static_cast<Colour>(GetSysColor(COLOR_WINDOWTEXT));
}

void Win32TreeView::SetNodeBackColor(std::string_view key, Colour colour) {
    Node& node = Find(key);
    node.backColor = colour;
    Refresh(node);
}

Colour Win32TreeView::NodeBackColor(std::string_view key) const {
    return Find(key).backColor;
}

void Win32TreeView::SetNodeFontSize(std::string_view key, float points) {
    Node& node = Find(key);
    // A size of zero or less keeps the node's present size.
    if (points > 0)
        node.fontSize = points;
    FitRowHeight(node);
    Refresh(node);
}

void Win32TreeView::SetNodeBold(std::string_view key, bool bold) {
    Node& node = Find(key);
    node.bold = bold;
    Refresh(node);
}

// Windows sends no notification for an expansion the control is told to make, Wine does; the other backends
// notify it once, and so does this one.
void Win32TreeView::SetNodeExpanded(std::string_view key, bool expanded) {
    const Node& node = Find(key);
    if (!Hwnd())
        return;
    const bool was = (TreeView_GetItemState(Hwnd(), node.item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    // While this flag is set, Expanded ignores the control's own notification, so the listener
    // hears of the change once, from the code below.
    m_expanding = true;
    TreeView_Expand(Hwnd(), node.item, expanded ? TVE_EXPAND : TVE_COLLAPSE);
    m_expanding = false;
    const bool now = (TreeView_GetItemState(Hwnd(), node.item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    // Comparing the state before and after means that a call without effect, such as expanding a
    // node already open, notifies nobody.
    if (was == now || !m_listener)
        return;
    // A copy, because the listener may clear the tree and with it the node that holds the key.
    const std::string notified = node.key;
    if (now)
        m_listener->OnExpand(notified);
    else
        m_listener->OnCollapse(notified);
}

void Win32TreeView::SetNodeSelected(std::string_view key, bool selected) {
    const Node& node = Find(key);
    if (!Hwnd())
        return;
    if (selected) {
        TreeView_SelectItem(Hwnd(), node.item);
        return;
    }
    // Deselecting a node that is not the selected one leaves the selection alone.
    if (TreeView_GetSelection(Hwnd()) == node.item)
        TreeView_SelectItem(Hwnd(), nullptr);
}

// Only wideText gets the glyph. text stays unmarked, so NodeText returns what was set, and a new
// mark replaces the old one instead of being appended to it.
void Win32TreeView::SetNodeMarks(std::string_view key, int marks) {
    Node& node = Find(key);
    node.marks = marks;
    // The item's own text carries the mark too, for MSAA, which reads it from the control.
    node.wideText = platform::system::WidenUtf8(node.text + common::NodeMarkGlyph(marks));
    if (!Hwnd())
        return;
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = node.item;
    item.pszText = node.wideText.data();
    TreeView_SetItem(Hwnd(), &item);
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

int Win32TreeView::NodeMarks(std::string_view key) const {
    return Find(key).marks;
}

void Win32TreeView::SetCurrentNode(std::string_view key) {
    const Node& node = Find(key);
    if (Hwnd())
        TreeView_SelectItem(Hwnd(), node.item);
}

std::optional<std::string> Win32TreeView::SelectedNode() const {
    if (!Hwnd())
        return std::nullopt;
    HTREEITEM item = TreeView_GetSelection(Hwnd());
    if (!item)
        return std::nullopt;
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    TreeView_GetItem(Hwnd(), &data);
    // A selected node that was added without a key gives an empty string; nullopt is left for no
    // selection or no window.
    return NodeOf(data.lParam).key;
}

std::optional<std::string> Win32TreeView::HitTest(int x, int y) const {
    if (!Hwnd())
        return std::nullopt;
    TVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    HTREEITEM item = TreeView_HitTest(Hwnd(), &hit);
    // The control can report an item along with flags for a place outside the row, so the flags
    // are checked as well as the item.
    if (!item || !(hit.flags & kOnRow))
        return std::nullopt;
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    TreeView_GetItem(Hwnd(), &data);
    return NodeOf(data.lParam).key;
}

void Win32TreeView::SetRedraw(bool redraw) {
    if (!Hwnd())
        return;
    SendMessageW(Hwnd(), WM_SETREDRAW, redraw, 0);
    // Changes made while drawing was off were not painted, so the whole tree is repainted once it
    // is on again.
    if (redraw)
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Win32TreeView::SetTabStops(std::string_view tabStops) {
    m_tabStops = platform::common::TabStops::Parse(tabStops);
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

void Win32TreeView::SetPicture(PicturePtr picture) {
    // A picture that is not a Win32Picture becomes null here and counts as no picture.
    m_picture = std::dynamic_pointer_cast<const Win32Picture>(std::move(picture));
    if (Hwnd())
        InvalidateRect(Hwnd(), nullptr, TRUE);
}

HFONT Win32TreeView::FontOf(const Node& node) {
    const float points = node.fontSize > 0 ? node.fontSize : m_font.Size;
    // Fonts are shared by size in hundredths of a point and by weight: 9.75 points in bold is
    // {975, true}. Whole numbers avoid comparing floats as map keys.
    const std::pair<int, bool> id{static_cast<int>(std::lround(points * 100)), node.bold};
    std::unique_ptr<GdiFont>& font = m_fonts[id];
    if (!font) {
        Font wanted = m_font;
        wanted.Size = points;
        wanted.Bold = node.bold;
        font = std::make_unique<GdiFont>(wanted);
    }
    return font->Get();
}

// Rows are one height in this control: the tallest font sets it.
void Win32TreeView::FitRowHeight(const Node& node) {
    if (!Hwnd())
        return;
    HDC dc = GetDC(Hwnd());
    const HGDIOBJ old = SelectObject(dc, FontOf(node));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(Hwnd(), dc);
    const int wanted = metrics.tmHeight + kLabelPadding;
    // The height only grows: a font 20 pixels tall asks for 22, which raises rows of 18, and a
    // smaller font set later does not lower them again.
    if (wanted > TreeView_GetItemHeight(Hwnd()))
        TreeView_SetItemHeight(Hwnd(), wanted);
}

void Win32TreeView::Refresh(const Node& node) const {
    RECT row{};
    // The call fails for an item that is not visible, for example under a collapsed parent, and
    // then there is nothing to repaint. FALSE asks for the whole row, not just the label.
    if (Hwnd() && TreeView_GetItemRect(Hwnd(), node.item, &row, FALSE))
        InvalidateRect(Hwnd(), &row, TRUE);
}

// Needs m_picture to be set. Tiles start at the client's origin and not at area's corner, so
// separate repaints line up: a 128 x 128 picture over an area reaching to 300 x 200 is drawn at x
// 0, 128, 256 and y 0, 128.
void Win32TreeView::TileBackground(HDC dc, RECT area) const {
    const int width = m_picture->Width();
    const int height = m_picture->Height();
    // A size of zero would keep the loops below from ever advancing.
    if (width <= 0 || height <= 0)
        return;
    for (int y = 0; y < area.bottom; y += height) {
        for (int x = 0; x < area.right; x += width)
            m_picture->Draw(dc, x, y);
    }
}

// The label is drawn over what the control drew: its pieces on the tab stops, the node's own back colour
// behind its text only, and where it has none the tree's background or picture.
void Win32TreeView::DrawLabel(HDC dc, const Node& node, bool selected) {
    RECT label{};
    if (!TreeView_GetItemRect(Hwnd(), node.item, &label, TRUE))
        return;
    const HGDIOBJ oldFont = SelectObject(dc, FontOf(node));
    const std::vector<std::wstring> pieces = Pieces(node.wideText);
    std::vector<int> offsets;
    int x = 0;
    // The first piece starts at 0 and each later one at the stop that Next gives for the end of
    // the piece before. If the first is 30 pixels wide and Next(30) is 50, the offsets are 0 and
    // 50.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = m_tabStops.Next(x);
        offsets.push_back(x);
        x += TextWidth(dc, pieces[i]);
    }
    RECT area = label;
    // Tab stops can push the text past the control's own label rectangle, so the wider of the two
    // counts. With label.left 40, x 90 and a padding of 2, the area reaches to at least 134.
    area.right = std::max(label.right, label.left + x + 2 * kLabelPadding);
    // Selection wins over the node's own back colour, and likewise for the text colour further
    // down.
    if (selected) {
        FillRect(dc, &area, GetSysColorBrush(COLOR_HIGHLIGHT));
    } else if (node.backColor >= 0) {
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(node.backColor));
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    } else {
        // The tiles are laid from the client's origin to match the rest of the background, so the
        // clip confines them to this label. RestoreDC lifts the clip before the text is drawn.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
        if (m_picture) {
            RECT client;
            GetClientRect(Hwnd(), &client);
            TileBackground(dc, client);
        }
        RestoreDC(dc, saved);
    }
    SetBkMode(dc, TRANSPARENT);
    const Colour fore =
        node.foreColor >= 0 ? node.foreColor : static_cast<Colour>(GetSysColor(COLOR_WINDOWTEXT));
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : static_cast<COLORREF>(fore));
    for (size_t i = 0; i < pieces.size(); ++i) {
        RECT piece{area.left + kLabelPadding + offsets[i], area.top, area.right, area.bottom};
        DrawTextW(dc, pieces[i].c_str(), static_cast<int>(pieces[i].size()), &piece,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
}

// Each stage's return value asks for the next: the prepaint stage requests item notifications, and
// each item's prepaint requests the postpaint in which DrawLabel covers the control's own label.
LRESULT Win32TreeView::CustomDraw(NMTVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        if (m_picture)
            TileBackground(draw.nmcd.hdc, draw.nmcd.rc);
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        // The control lays out the label with the font left selected here, and CDRF_NEWFONT tells
        // it that the font changed.
        SelectObject(draw.nmcd.hdc, FontOf(NodeOf(draw.nmcd.lItemlParam)));
        return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT: {
        // For a tree view, dwItemSpec holds the item's handle, so it can be compared with the
        // selection directly.
        const bool selected =
            TreeView_GetSelection(Hwnd()) == reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
        DrawLabel(draw.nmcd.hdc, NodeOf(draw.nmcd.lItemlParam), selected);
        return CDRF_DODEFAULT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

// The click belongs to the press that started it.
void Win32TreeView::NodeClicked() {
    TVHITTESTINFO hit{};
    hit.pt = m_pressedAt;
    HTREEITEM item = TreeView_HitTest(Hwnd(), &hit);
    // kOnLabel leaves out the expander and the indent, so a press there opens or closes a node
    // without counting as a click on it.
    if (!item || !(hit.flags & kOnLabel) || !m_listener)
        return;
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    TreeView_GetItem(Hwnd(), &data);
    // Copied before the call, since the listener may clear the nodes while it handles the click.
    const std::string key = NodeOf(data.lParam).key;
    m_listener->OnNodeClick(key);
}

void Win32TreeView::Expanded(const NMTREEVIEWW& change) {
    // Lets through only changes the control made by itself; SetNodeExpanded reports its own.
    if (!m_listener || m_expanding)
        return;
    const std::string key = NodeOf(change.itemNew.lParam).key;
    if (change.action & TVE_EXPAND)
        m_listener->OnExpand(key);
    else if (change.action & TVE_COLLAPSE)
        m_listener->OnCollapse(key);
}

LRESULT Win32TreeView::OnNotify(const NMHDR& header) {
    switch (header.code) {
    case NM_CUSTOMDRAW:
        // The control acts on this return value, so it has to be passed back as it is. The cast
        // gives CustomDraw the larger structure that starts with this header.
        return CustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
    case NM_CLICK:
        NodeClicked();
        return 0;
    case TVN_ITEMEXPANDEDW:
        Expanded(reinterpret_cast<const NMTREEVIEWW&>(header));
        return 0;
    default:
        return 0;
    }
}

void Win32TreeView::MouseUp(int button, POINT point, WPARAM keyState) {
    // Cleared before the listener is called: a pending button marks a release not yet reported,
    // and both MouseDown and the button-up messages check it.
    m_pressedButton = 0;
    if (m_listener)
        m_listener->OnMouseUp(button, InputCodes::Shift(keyState), static_cast<float>(point.x),
                              static_cast<float>(point.y));
}

// The control follows the press in a loop of its own and takes the release there, sending the click before
// it returns; the release is reported after that, unless it came through here on its own.
LRESULT Win32TreeView::MouseDown(UINT message, WPARAM wParam, LPARAM lParam, int button) {
    const POINT point = InputCodes::ClientPoint(lParam);
    m_pressedButton = button;
    m_pressedAt = point;
    if (m_listener)
        m_listener->OnMouseDown(button, InputCodes::Shift(wParam), static_cast<float>(point.x),
                                static_cast<float>(point.y));
    const std::shared_ptr<bool> alive = m_alive;
    if (!*alive || !Hwnd())
        return 0;
    const LRESULT result = Default(message, wParam, lParam);
    // The button is no longer pending if its release came through OnMessage during Default and was
    // reported there.
    if (!*alive || m_pressedButton != button)
        return result;
    // The control's loop took the release message and its coordinates, so the cursor's present
    // position stands in, converted to client pixels.
    POINT released{};
    GetCursorPos(&released);
    if (Hwnd())
        ScreenToClient(Hwnd(), &released);
    MouseUp(button, released, 0);
    return result;
}

std::optional<LRESULT> Win32TreeView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    // The second press of a double click arrives as this message instead of a button-down, and is
    // reported as a press like the first.
    case WM_LBUTTONDBLCLK:
        return MouseDown(message, wParam, lParam, 1);
    case WM_RBUTTONDOWN:
        return MouseDown(message, wParam, lParam, 2);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
        const int button = message == WM_LBUTTONUP ? 1 : 2;
        const std::shared_ptr<bool> alive = m_alive;
        const LRESULT result = Default(message, wParam, lParam);
        // Reported after the control has handled the release, and only when the press is still
        // pending.
        if (*alive && m_pressedButton == button)
            MouseUp(button, InputCodes::ClientPoint(lParam), wParam);
        return result;
    }
    case WM_MOUSEMOVE:
        if (m_listener) {
            const POINT point = InputCodes::ClientPoint(lParam);
            m_listener->OnMouseMove(InputCodes::Buttons(wParam), InputCodes::Shift(wParam),
                                    static_cast<float>(point.x), static_cast<float>(point.y));
        }
        // The move is only observed; the control still gets the message.
        return std::nullopt;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const std::shared_ptr<bool> alive = m_alive;
        // The control takes in the focus change first, so the listener is called with it already
        // done, and only if the tree still exists.
        const LRESULT result = Default(message, wParam, lParam);
        if (*alive && m_listener) {
            if (message == WM_SETFOCUS)
                m_listener->OnFocusGained();
            else
                m_listener->OnFocusLost();
        }
        return result;
    }
    default:
        return std::nullopt;
    }
}

} // namespace platform::win32
