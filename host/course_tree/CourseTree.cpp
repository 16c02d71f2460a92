/*
 * Shows one course list as two trees, units in one and the chosen unit's lessons and tools in the
 * other, and turns pointer, key and click notifications into a selection. A node's key is its
 * item's ToolId, so a key from a click or a hit test leads straight back to the item in
 * m_MenuList. The list has to be built and progress merged into it before a tree is filled,
 * because node colours and marks are read from the items at that moment. A unit click refills the
 * lesson tree; a lesson click ends in the listener's LessonClick. Flags shared by these steps drop
 * clicks that arrive during a fill or that no user action backs.
 */
#include "host/course_tree/CourseTree.h"

#include "core/Convert.h"
#include "core/Guard.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CUnitItem.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/ScopedFlag.h"
#include "host/startup/modMain.h"

namespace host {

namespace {

// KeyDown compares these with the focused control's name, so they must match the names the menu
// reports, or the copy, cut and paste keys would get through to the trees.
constexpr std::string_view kUnitTreeName = "SSUnitTree";
constexpr std::string_view kLessonTreeName = "SSLessonTree";

// Number and title are parted by a tab: 3 and "Fractions" give "3\tFractions".
std::string NodeText(int32_t number, const std::string& title) {
    return std::to_string(number) + "\t" + title;
}

// For guarded work that touches just the pointer shape and hover colours, where a failure costs no
// more than a stale highlight.
void IgnoreFailure(const core::Error&) {}

} // namespace

// The list starts out empty rather than null, so lookups made before BuildMenuList find nothing
// instead of following a null pointer.
CourseTree::CourseTree(platform::Platform& platform, platform::Surface& menu, platform::Label& lblMessage,
                       platform::TreeView& SSUnitTree, platform::TreeView& SSLessonTree,
                       platform::Timer& tmrCursorCheck, CourseTreeEvents& listener)
    : m_platform(platform), m_menu(menu), m_lblMessage(lblMessage), m_SSUnitTree(SSUnitTree),
      m_SSLessonTree(SSLessonTree), m_tmrCursorCheck(tmrCursorCheck), m_listener(listener),
      m_unitTreeListener(*this, TreeRole::Unit), m_lessonTreeListener(*this, TreeRole::Lesson),
      m_MenuList(std::make_shared<MenuList>()),
      m_progress([this](const core::Error& error) { ShowUpdateFailure(error); }), m_hoverUnit(SSUnitTree),
      m_hoverLesson(SSLessonTree) {
    // Installed last, once the members that the notifications use have been built.
    m_SSUnitTree.SetListener(&m_unitTreeListener);
    m_SSLessonTree.SetListener(&m_lessonTreeListener);
}

CourseTree::~CourseTree() {
    // The trees outlive this object and would otherwise keep pointers to listeners that are its
    // members.
    m_SSUnitTree.SetListener(nullptr);
    m_SSLessonTree.SetListener(nullptr);
}

// --- Course list and trees ---

bool CourseTree::BuildMenuList(const core::Variant& config) {
    // A new list replaces the old one instead of being cleared: a holder of the pointer from
    // GetMenuList keeps the old list, and an error raised during the build leaves the new list as
    // far as it got.
    m_MenuList = std::make_shared<MenuList>();
    CourseListBuilder builder(*m_MenuList, [this](std::string_view text) { ShowBuildMessage(text); });
    return builder.BuildMenuList(config);
}

void CourseTree::FillUnitTree() {
    ShowPointer(platform::PointerKind::Hourglass);
    m_SSUnitTree.Clear();
    m_SSUnitTree.SetRedraw(false);
    // The visitor's result steers the walk: true goes on to the next item, and false, as in
    // FirstUnitKey, ends it.
    m_MenuList->ForEach([&](CourseItem& item) {
        if (item.ItemType() != kUnitItem) {
            return true;
        }
        const int32_t unitNumber = UnitNumberOf(item.IndexKey());
        // A unit already marked entered stays so; for the others the list is asked by unit number,
        // and the answer is stored in the item, where UnitColour and MarksOf find it later.
        if (!item.Entered()) {
            item.SetEntered(m_MenuList->IsUnitEntered(static_cast<int16_t>(unitNumber)));
        }
        AddStyledNode(m_SSUnitTree, {}, item, NodeText(unitNumber, item.Title()), m_style.UnitFontSize,
                      m_style.UnitAttrBold, item.Entered() ? m_style.EnteredForeRGB : m_style.UnitForeRGB);
        return true;
    });
    m_SSUnitTree.SetRedraw(true);
    ShowPointer(platform::PointerKind::Default);
}

// A tool with no lesson of its unit before it in list order has no node to hang under and gets no node.
void CourseTree::FillLessonTree(int16_t unitNum) {
    // Set for the whole fill: UnitClick and LessonClick return early while it is, so a click
    // reported while nodes are coming and going cannot start a second fill or a lesson.
    const ScopedFlag filling(m_bFillingLessons);
    ShowPointer(platform::PointerKind::Hourglass);
    m_SSLessonTree.SetRedraw(false);
    m_SSLessonTree.Clear();
    std::string lastLessonKey;
    m_MenuList->ForEachOfUnit(unitNum, [&](CourseItem& item) {
        if (item.ItemType() == kLessonItem) {
            AddStyledNode(m_SSLessonTree, {}, item, NodeText(LessonNumberOf(item.IndexKey()), item.Title()),
                          m_style.LessonFontSize, m_style.LessonAttrBold,
                          item.Entered() ? m_style.EnteredForeRGB : m_style.LessonForeRGB);
            // Tools hang under the lesson most recently met, so the list order decides the parent:
            // lesson A, tool 1, tool 2, lesson B, tool 3 puts tools 1 and 2 under A and tool 3
            // under B.
            lastLessonKey = item.ToolId();
        } else if (item.ItemType() == kToolItem && !lastLessonKey.empty()) {
            AddStyledNode(m_SSLessonTree, lastLessonKey, item, item.Title(), m_style.ToolFontSize,
                          m_style.ToolAttrBold,
                          item.Entered() ? m_style.EnteredForeRGB : m_style.ToolForeRGB);
        }
        return true;
    });
    // Has to follow the loop, since it looks for the lesson's node in the tree, and comes before
    // redraw is switched on so that the plain colours do not flash up first.
    MarkLastVisitedLesson(unitNum);
    m_SSLessonTree.SetRedraw(true);
    ShowPointer(platform::PointerKind::Default);
}

// An empty relativeKey makes a top-level node at the end; otherwise the node becomes a child of
// the one named, which must already be in the tree. The node is added first because the styling
// calls find it by its key.
void CourseTree::AddStyledNode(platform::TreeView& tree, const std::string& relativeKey,
                               const CourseItem& item, const std::string& text, int16_t fontSize, bool bold,
                               platform::Colour fore) {
    const platform::NodeRelationship relationship =
        relativeKey.empty() ? platform::NodeRelationship::Last : platform::NodeRelationship::Child;
    tree.AddNode(relativeKey, relationship, item.ToolId(), text);
    tree.SetNodeBold(item.ToolId(), bold);
    tree.SetNodeFontSize(item.ToolId(), fontSize);
    tree.SetNodeBackColor(item.ToolId(), platform::kNoColour);
    tree.SetNodeForeColor(item.ToolId(), fore);
    tree.SetNodeMarks(item.ToolId(), MarksOf(item));
}

// Entered as the colour says; a lesson whose quiz was taken (a tool of it has scores) is practised besides.
int CourseTree::MarksOf(const CourseItem& item) {
    // The marks are combined as bits: an entered lesson with a scored tool gets both, while one
    // with scores that was not entered gets kNodePractised alone. Units and tools leave at the
    // null check with the entered mark at most.
    int marks = item.Entered() ? platform::kNodeEntered : 0;
    const auto* lesson = dynamic_cast<const CLessonItem*>(&item);
    if (lesson == nullptr)
        return marks;
    // Tools are numbered from 1 to numtools() inclusive; a number without a tool is passed over,
    // and the first tool with scores settles the answer.
    for (int16_t tool = 1; tool <= lesson->numtools(); ++tool) {
        const std::shared_ptr<CToolItem> scored = lesson->GetTool(tool);
        if (scored && scored->NumScores() > 0)
            return marks | platform::kNodePractised;
    }
    return marks;
}

// Applies to the last-visited unit alone: with unit 3 last visited, filling unit 4 marks nothing.
// The node test covers a remembered key that has no node in this unit.
void CourseTree::MarkLastVisitedLesson(int16_t unitNum) {
    const std::string& lessonKey = m_progress.LastLessonKey();
    if (unitNum != m_progress.LastUnitNum() || lessonKey.empty() || !m_SSLessonTree.HasNode(lessonKey)) {
        return;
    }
    m_SSLessonTree.SetNodeExpanded(lessonKey, true);
    m_SSLessonTree.SetNodeBackColor(lessonKey, m_style.SelectedBackRGB);
    m_SSLessonTree.SetNodeForeColor(lessonKey, m_style.SelectedForeRGB);
    // Recorded as the selection so that SelectLesson takes the highlight off this node when
    // another lesson is chosen. SelectUnit clears the key before the fill, so the value set here
    // survives it.
    m_SelLessonKey = lessonKey;
}

// The colour a unit has when neither selected nor hovered over. It is worked out from the item on
// each call, so a unit entered while it was selected comes back in the entered colour; a key
// missing from the list gets the unentered one.
platform::Colour CourseTree::UnitColour(std::string_view key) const {
    const MenuList::ItemPtr item = m_MenuList->Find(key);
    return item && item->Entered() ? m_style.EnteredForeRGB : m_style.UnitForeRGB;
}

platform::Colour CourseTree::LessonColour(std::string_view key) const {
    const MenuList::ItemPtr item = m_MenuList->Find(key);
    return item && item->Entered() ? m_style.EnteredForeRGB : m_style.LessonForeRGB;
}

// --- Progress ---

bool CourseTree::MergeProgressData(const std::string& filename) {
    // Works on the list alone; the trees show the merged progress after their next fill.
    return m_progress.MergeProgressData(filename, *m_MenuList);
}

bool CourseTree::UpdateProgressData(const std::string& filename) {
    return m_progress.UpdateProgressData(filename, *m_MenuList);
}

void CourseTree::ResetForNewUser() {
    m_bNewUser = true;
    // Sets the selected unit to 0 and drops the last-visited one. Otherwise UnitClick would take
    // the new learner's unit for the one already open when the numbers match, and the
    // LastUnitNum() test below could see the learner before.
    ResetSelectionState();
    m_MenuList->ForEach([](CourseItem& item) {
        if (item.ItemType() == kUnitItem) {
            // The casts here rest on ItemType() telling the class of the item; a new item type
            // needs a branch of its own to be cleared.
            auto& unit = static_cast<CUnitItem&>(item);
            unit.SetCompleted(false);
            unit.SetEntered(false);
            unit.SetNumLessons(0);
        } else if (item.ItemType() == kLessonItem) {
            auto& lesson = static_cast<CLessonItem&>(item);
            lesson.ResetCompleted();
            lesson.SetEntered(false);
        } else if (item.ItemType() == kToolItem) {
            auto& tool = static_cast<CToolItem&>(item);
            tool.SetEntered(false);
            tool.SetLastDate(0.0);
            tool.SetTotalSeconds(0.0);
            tool.ResetScores();
        }
        return true;
    });
    m_listener.GetProgressFileName(m_ProgressFile);
    MergeProgressData(m_ProgressFile);
    // Follows the merge because entered colours and marks are taken from the items as the nodes
    // are added.
    FillUnitTree();
    if (LastUnitNum() > 0 && m_SSUnitTree.HasNode(LastUnitKey())) {
        OpenLastVisitedUnit();
        return;
    }
    // The lesson tree still shows the learner before, in their colours: none of it may stay.
    m_SSLessonTree.Clear();
    m_lblMessage.SetVisible(true);
    m_SSLessonTree.SetVisible(false);
}

// --- Selection state ---

void CourseTree::ResetSelectionState() {
    ClearSelection();
    m_hoverUnit.Reset(m_style.UnitForeRGB, platform::kNoColour);
    m_hoverLesson.Reset(m_style.LessonForeRGB, platform::kNoColour);
    // LessonClick switches this off when it raises its event; within this class just this reset
    // and the setter switch it on again.
    m_EnableLessonClick = true;
    m_progress.ClearLastVisited();
}

void CourseTree::ClearSelection() {
    m_SelUnitNum = 0;
    m_SelUnitKey.clear();
    m_SelLessonKey.clear();
}

void CourseTree::OpenLastVisitedUnit() {
    if (!m_SSUnitTree.HasNode(LastUnitKey())) {
        return;
    }
    m_SSUnitTree.SetNodeExpanded(LastUnitKey(), true);
    // Without forcing, a unit that is already selected keeps its lesson tree as it stands.
    SimulateUnitClick(false);
}

void CourseTree::SimulateUnitClick(bool forceReselect) {
    // A copy, so the key stays the same for the whole click even if the progress data changes
    // meanwhile.
    const std::string key = LastUnitKey();
    if (!m_SSUnitTree.HasNode(key)) {
        return;
    }
    m_bSimulatedClick = true;
    m_bForceReselect = forceReselect;
    UnitClick(key);
    // UnitClick can return before it clears this flag, during a fill for instance, and a flag left
    // set would let the next click pass ClickIsReal unchecked.
    m_bSimulatedClick = false;
    m_bForceReselect = false;
}

// --- Clicks ---

bool CourseTree::ClickIsReal(platform::TreeView& tree, const std::string& key) const {
    // Simulated and keyboard clicks count at once, as the pointer may be anywhere. Other clicks
    // need the mouse button down and the last hover position over the very node reported, which
    // drops clicks the tree raises for other reasons.
    if (m_bSimulatedClick || m_bKeyPressed) {
        return true;
    }
    if (!m_bMouseDown) {
        return false;
    }
    const std::optional<std::string> hit = tree.HitTest(m_MouseX, m_MouseY);
    return hit && *hit == key;
}

void CourseTree::UnitClick(const std::string& key) {
    // The tree's own selection is removed even when the click is then ignored, because the
    // selected unit is shown through node colours instead.
    if (!key.empty() && m_SSUnitTree.HasNode(key)) {
        m_SSUnitTree.SetNodeSelected(key, false);
    }
    if (key.empty() || m_bFillingLessons || m_bUnitClickBusy) {
        return;
    }
    // Selecting a unit works on both trees, and a unit click reported in the midst of it would
    // change the selection half way; this flag turns it away.
    const ScopedFlag busy(m_bUnitClickBusy);
    ShowPointer(platform::PointerKind::Hourglass);
    if (ClickIsReal(m_SSUnitTree, key)) {
        const int16_t unitNum = UnitNumberFromId(key);
        // With unit 3 selected, a click on 3 does nothing and a click on 4 refills the lesson
        // tree; a forced click on 3 refills it too.
        if (unitNum != m_SelUnitNum || m_bForceReselect) {
            SelectUnit(key, unitNum);
        }
    }
    m_bSimulatedClick = false;
    ShowPointer(platform::PointerKind::Default);
}

void CourseTree::SelectUnit(const std::string& key, int16_t unitNum) {
    m_SelLessonKey.clear();
    // The old node gets its colours back before the new one is lit. In a forced click both are the
    // same node, and the other order would wipe out the highlight.
    if (!m_SelUnitKey.empty() && m_SSUnitTree.HasNode(m_SelUnitKey)) {
        m_SSUnitTree.SetNodeBackColor(m_SelUnitKey, platform::kNoColour);
        m_SSUnitTree.SetNodeForeColor(m_SelUnitKey, UnitColour(m_SelUnitKey));
    }
    m_SelUnitNum = unitNum;
    m_SelUnitKey = key;
    m_SSUnitTree.SetNodeForeColor(key, m_style.SelectedForeRGB);
    m_SSUnitTree.SetNodeBackColor(key, m_style.SelectedBackRGB);
    // The lesson nodes are about to be removed, so the remembered hover key would name a node that
    // is gone.
    m_hoverLesson.SetKey({});
    // Changes the colours a later Restore gives back: a pointer leaving the clicked unit then
    // leaves it in the selection colours, not in those it had before the click.
    m_hoverUnit.SetColours(m_style.SelectedForeRGB, m_style.SelectedBackRGB);
    FillLessonTree(m_SelUnitNum);
    m_lblMessage.SetVisible(false);
    m_SSLessonTree.SetVisible(true);
}

// A lesson that cannot be started (a tool, a key naming no lesson, a lesson without tools) gives the window
// and the pointer back without raising LessonClick.
void CourseTree::LessonClick(const std::string& key) {
    if (!key.empty() && m_SSLessonTree.HasNode(key)) {
        m_SSLessonTree.SetNodeSelected(key, false);
    }
    if (key.empty() || m_bFillingLessons || !m_EnableLessonClick) {
        return;
    }
    // While the menu is disabled the hover handlers light no node. GiveWindowBack undoes this and
    // the hourglass on each refusal; the path that raises LessonClick leaves both in place.
    m_menu.SetEnabled(false);
    ShowPointer(platform::PointerKind::Hourglass);
    if (!ClickIsReal(m_SSLessonTree, key)) {
        GiveWindowBack();
        return;
    }
    m_bSimulatedClick = false;
    const MenuList::ItemPtr item = m_MenuList->Find(key);
    // The type is tested before the cast, and refusing a lesson with no tools keeps the promise
    // that the event's arrays are not empty.
    if (!item || item->ItemType() != kLessonItem || static_cast<const CLessonItem&>(*item).numtools() == 0) {
        GiveWindowBack();
        return;
    }
    SelectLesson(key);
    m_lessonTools = m_MenuList->GetLessonTools(key);
    // Set before the event so that a second click cannot start another lesson and the handler
    // finds the state complete.
    m_EnableLessonClick = false;
    // With the hover keys forgotten, a later Restore cannot paint the colours from before the
    // click over the selected lesson.
    m_hoverLesson.SetKey({});
    m_hoverUnit.SetKey({});
    m_bLessonStarted = true;
    m_tmrCursorCheck.SetEnabled(false);
    m_listener.LessonClick(key, m_lessonTools.ToolIds, m_lessonTools.ToolClasses);
}

void CourseTree::SelectLesson(const std::string& key) {
    m_SSLessonTree.SetNodeExpanded(key, true);
    // Clicking the selected lesson again runs through the same steps: its plain colours first,
    // then the selection colours, so it ends up lit.
    if (!m_SelLessonKey.empty() && m_SSLessonTree.HasNode(m_SelLessonKey)) {
        m_SSLessonTree.SetNodeBackColor(m_SelLessonKey, platform::kNoColour);
        m_SSLessonTree.SetNodeForeColor(m_SelLessonKey, LessonColour(m_SelLessonKey));
    }
    m_SelLessonKey = key;
    m_SSLessonTree.SetNodeForeColor(key, m_style.SelectedForeRGB);
    m_SSLessonTree.SetNodeBackColor(key, m_style.SelectedBackRGB);
}

void CourseTree::GiveWindowBack() {
    m_menu.SetEnabled(true);
    ShowPointer(platform::PointerKind::Default);
}

// --- Hover highlight ---

void CourseTree::HoverUnit(float x, float y) {
    // Kept for ClickIsReal, which repeats the hit test at this position when a click comes. A
    // coordinate that does not fit 16 bits raises an error, which TreeMouseMove handles.
    m_MouseX = core::ToInteger16(x);
    m_MouseY = core::ToInteger16(y);
    // The pointer is over the unit tree now, so a lesson still lit is put back first.
    m_hoverLesson.Restore();
    const std::optional<std::string> hit = m_SSUnitTree.HitTest(m_MouseX, m_MouseY);
    const MenuList::ItemPtr item = hit ? m_MenuList->Find(*hit) : nullptr;
    if (!item || item->ItemType() != kUnitItem) {
        ShowPointer(platform::PointerKind::Default);
        m_hoverUnit.Restore();
        return;
    }
    // Placed after the restoring steps: a disabled menu still loses old highlights but gains no
    // new one.
    if (!m_menu.Enabled()) {
        return;
    }
    if (!m_hoverUnit.Key().empty() && m_hoverUnit.Key() != *hit) {
        m_hoverUnit.Restore();
    }
    // Saved once per node. The tree reports many moves over the same unit, and saving on the
    // second would record the highlight colours as the unit's own.
    if (m_hoverUnit.Key() != *hit) {
        m_hoverUnit.Save(*hit);
    }
    ShowButtonPointer();
    m_SSUnitTree.SetNodeForeColor(*hit, m_style.HiLiteForeRGB);
    m_SSUnitTree.SetNodeBackColor(*hit, m_style.HiLiteBackRGB);
}

// As for units, but a highlight colour is never saved as a node's own colour, and tools are never lit.
void CourseTree::HoverLesson(float x, float y) {
    m_MouseX = core::ToInteger16(x);
    m_MouseY = core::ToInteger16(y);
    m_hoverUnit.Restore();
    const std::optional<std::string> hit = m_SSLessonTree.HitTest(m_MouseX, m_MouseY);
    const MenuList::ItemPtr item = hit ? m_MenuList->Find(*hit) : nullptr;
    if (!item || item->ItemType() != kLessonItem) {
        ShowPointer(platform::PointerKind::Default);
        m_hoverLesson.Restore();
        return;
    }
    if (!m_menu.Enabled()) {
        return;
    }
    // Moving straight from one lesson to another restores the first before Save replaces its key
    // and colours.
    if (!m_hoverLesson.Key().empty() && m_hoverLesson.Key() != *hit) {
        m_hoverLesson.Restore();
    }
    if (m_hoverLesson.Key() != *hit && m_SSLessonTree.NodeForeColor(*hit) != m_style.HiLiteForeRGB) {
        m_hoverLesson.Save(*hit);
    }
    ShowButtonPointer();
    m_SSLessonTree.SetNodeForeColor(*hit, m_style.HiLiteForeRGB);
    m_SSLessonTree.SetNodeBackColor(*hit, m_style.HiLiteBackRGB);
}

void CourseTree::RestoreHoverHighlights() {
    m_hoverLesson.Restore();
    m_hoverUnit.Restore();
}

// --- Menu window notifications ---

void CourseTree::SurfaceMouseMove() {
    core::Guard(
        [&] {
            ShowPointer(platform::PointerKind::Default);
            RestoreHoverHighlights();
        },
        IgnoreFailure);
}

void CourseTree::KeyDown(int& keyCode, int shift) {
    const std::string focused = m_menu.FocusedControlName();
    // The modifiers must be Ctrl alone: Ctrl+Shift+C, for example, is passed on unchanged.
    if (focused.empty() || shift != platform::kCtrl) {
        return;
    }
    if (keyCode != platform::kKeyC && keyCode != platform::kKeyV && keyCode != platform::kKeyX) {
        return;
    }
    if (focused == kLessonTreeName || focused == kUnitTreeName) {
        keyCode = 0;
    }
}

void CourseTree::CursorCheckTick() {
    if (!m_menu.Visible()) {
        return;
    }
    core::Guard(
        [&] {
            // Polls the pointer, since a tree gets no mouse move once the pointer has left it. The
            // child window under the pointer is compared with each tree, so a pointer outside both
            // clears both highlights.
            const platform::Point client = m_platform.ScreenToClient(m_menu.Handle(), m_platform.CursorPos());
            const platform::WindowHandle child = m_platform.ChildWindowFromPoint(m_menu.Handle(), client);
            if (child != m_SSLessonTree.Handle()) {
                m_hoverLesson.Restore();
            }
            if (child != m_SSUnitTree.Handle()) {
                m_hoverUnit.Restore();
            }
        },
        IgnoreFailure);
}

// --- Tree notifications ---

platform::TreeView& CourseTree::TreeOf(TreeRole tree) const {
    return tree == TreeRole::Unit ? m_SSUnitTree : m_SSLessonTree;
}

NodeHighlight& CourseTree::HighlightOf(TreeRole tree) {
    return tree == TreeRole::Unit ? m_hoverUnit : m_hoverLesson;
}

void CourseTree::TreeFocusGained(TreeRole tree) {
    const std::optional<std::string> selected = TreeOf(tree).SelectedNode();
    if (selected) {
        TreeOf(tree).SetNodeSelected(*selected, false);
    }
}

void CourseTree::TreeFocusLost(TreeRole tree) {
    ShowPointer(platform::PointerKind::Default);
    HighlightOf(tree).Restore();
}

void CourseTree::TreeMouseDown() {
    // One flag serves both trees. ClickIsReal reads it, so a mouse click counts while the button
    // is still down.
    m_bMouseDown = true;
}

void CourseTree::TreeMouseUp() {
    m_bMouseDown = false;
}

// Hover failures (a pointer beyond the coordinate range, a node the tree no longer has) only remove the
// highlight.
void CourseTree::TreeMouseMove(TreeRole tree, float x, float y) {
    core::Guard([&] { tree == TreeRole::Unit ? HoverUnit(x, y) : HoverLesson(x, y); },
                [&](const core::Error&) {
                    ShowPointer(platform::PointerKind::Default);
                    // Guarded again because restoring can fail for the same reason as the hover
                    // did, such as a node no longer in the tree.
                    core::Guard([&] { HighlightOf(tree).Restore(); }, IgnoreFailure);
                });
}

void CourseTree::TreeNodeClick(TreeRole tree, const std::string& key) {
    if (tree == TreeRole::Unit) {
        UnitClick(key);
    } else {
        LessonClick(key);
    }
}

void CourseTree::KeyboardClick(TreeRole tree, const std::string& key) {
    // Lets the click pass ClickIsReal without a hit test, since the pointer need not be near the
    // node that has the keyboard focus.
    const ScopedFlag pressed(m_bKeyPressed);
    TreeNodeClick(tree, key);
}

std::string CourseTree::FirstUnitKey() const {
    std::string first;
    m_MenuList->ForEach([&](const CourseItem& item) {
        if (item.ItemType() != kUnitItem)
            return true;
        first = item.ToolId();
        return false;
    });
    return first;
}

std::string CourseTree::FirstLessonKey() const {
    std::string first;
    // Unit numbers start above 0; 0 is what ClearSelection leaves when no unit is selected.
    if (m_SelUnitNum <= 0)
        return first;
    m_MenuList->ForEachOfUnit(m_SelUnitNum, [&](const CourseItem& item) {
        if (item.ItemType() != kLessonItem)
            return true;
        first = item.ToolId();
        return false;
    });
    return first;
}

void CourseTree::LessonNodeToggled(const std::string& key) {
    if (m_SSLessonTree.HasNode(key)) {
        m_SSLessonTree.SetNodeSelected(key, false);
    }
}

// --- Pointer and messages ---

void CourseTree::ShowPointer(platform::PointerKind kind) {
    m_platform.SetPointer(kind);
}

void CourseTree::ShowButtonPointer() {
    m_platform.SetPointer(platform::PointerKind::Custom);
    m_platform.SetPointerPicture(m_style.ButtonPointer);
}

void CourseTree::ShowUpdateFailure(const core::Error& error) {
    m_platform.MessageBox(kProgramTitle, error.Description(), platform::MessageButtons::OK,
                          platform::MessageIcon::None);
}

// Called by the builder while BuildMenuList is running, so the list may be partly filled when the
// message appears.
void CourseTree::ShowBuildMessage(std::string_view text) {
    m_platform.MessageBox(kProgramTitle, text, platform::MessageButtons::OK, platform::MessageIcon::None);
}

} // namespace host
