#pragma once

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

#include "platform/TreeView.h"
#include "platform/common/TabStops.h"
#include "platform/win32/GdiFont.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32Picture.h"

#include <map>
#include <memory>
#include <vector>

namespace platform::win32 {

class Win32TreeView : public Win32Control<TreeView> {
public:
    Win32TreeView(HWND surface, std::string name);
    ~Win32TreeView() override;

    void SetListener(TreeViewEvents* listener) override { m_listener = listener; }

    void AddNode(std::string_view relativeKey, NodeRelationship relationship, std::string_view key,
                 std::string_view text) override;
    void Clear() override;
    bool HasNode(std::string_view key) const override;
    std::string NodeText(std::string_view key) const override;

    void SetNodeForeColor(std::string_view key, Colour colour) override;
    Colour NodeForeColor(std::string_view key) const override;
    void SetNodeBackColor(std::string_view key, Colour colour) override;
    Colour NodeBackColor(std::string_view key) const override;
    void SetNodeFontSize(std::string_view key, float points) override;
    void SetNodeBold(std::string_view key, bool bold) override;
    void SetNodeExpanded(std::string_view key, bool expanded) override;
    void SetNodeSelected(std::string_view key, bool selected) override;

    std::optional<std::string> SelectedNode() const override;
    void SetNodeMarks(std::string_view key, int marks) override;
    int NodeMarks(std::string_view key) const override;
    // The control's caret, which is its selection: the arrows move both.
    void SetCurrentNode(std::string_view key) override;
    std::optional<std::string> CurrentNode() const override { return SelectedNode(); }
    std::optional<std::string> HitTest(int x, int y) const override;

    void SetRedraw(bool redraw) override;
    void SetTabStops(std::string_view tabStops) override;
    void SetPicture(PicturePtr picture) override;

    LRESULT OnNotify(const NMHDR& header) override;

protected:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Node {
        std::string key;
        std::string text;
        std::wstring wideText;
        HTREEITEM item = nullptr;
        Colour foreColor = kNoColour;
        Colour backColor = kNoColour;
        float fontSize = 0;
        bool bold = false;
        int marks = 0;
    };

    Node& Find(std::string_view key) const;
    static Node& NodeOf(LPARAM param) { return *reinterpret_cast<Node*>(param); }
    HFONT FontOf(const Node& node);
    void FitRowHeight(const Node& node);
    void Refresh(const Node& node) const;

    LRESULT CustomDraw(NMTVCUSTOMDRAW& draw);
    void TileBackground(HDC dc, RECT area) const;
    void DrawLabel(HDC dc, const Node& node, bool selected);
    void NodeClicked();
    void Expanded(const NMTREEVIEWW& change);
    LRESULT MouseDown(UINT message, WPARAM wParam, LPARAM lParam, int button);
    void MouseUp(int button, POINT point, WPARAM keyState);

    TreeViewEvents* m_listener = nullptr;
    std::vector<std::unique_ptr<Node>> m_nodes;
    std::map<std::string, Node*, std::less<>> m_keys;
    std::map<std::pair<int, bool>, std::unique_ptr<GdiFont>> m_fonts;
    Font m_font;
    platform::common::TabStops m_tabStops;
    std::shared_ptr<const Win32Picture> m_picture;
    int m_pressedButton = 0;
    POINT m_pressedAt{};
    // The control's own notices of an expansion it is told to make are left out: the tree sends its own.
    bool m_expanding = false;
    // Cleared when the object goes, so that a handler that dropped the tree is noticed afterwards.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform::win32
