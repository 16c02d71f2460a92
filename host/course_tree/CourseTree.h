#pragma once

#include "core/Variant.h"
#include "host/course_tree/CourseTreeEvents.h"
#include "host/course_tree/LessonTools.h"
#include "host/course_tree/MenuList.h"
#include "host/course_tree/NodeHighlight.h"
#include "host/course_tree/ProgressData.h"
#include "host/course_tree/TreeListener.h"
#include "host/course_tree/TreeRole.h"
#include "host/course_tree/TreeStyle.h"
#include "platform/Label.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "platform/Timer.h"
#include "platform/TreeView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// The course as the main menu shows it: the course list, the unit and lesson trees, what the learner does
// with them, and the learner's progress. The menu owns it and the controls it is given, which must outlive
// it; it installs itself as the listener of both trees. Every call runs on the user-interface thread.
class CourseTree {
public:
    CourseTree(platform::Platform& platform, platform::Surface& menu, platform::Label& lblMessage,
               platform::TreeView& SSUnitTree, platform::TreeView& SSLessonTree,
               platform::Timer& tmrCursorCheck, CourseTreeEvents& listener);
    ~CourseTree();
    CourseTree(const CourseTree&) = delete;
    CourseTree& operator=(const CourseTree&) = delete;

    // Node styles, colours and the button pointer from the menu's configuration.
    const TreeStyle& Style() const { return m_style; }
    void SetStyle(const TreeStyle& vData) { m_style = vData; }

    // --- Course list and trees ---
    // Fills the empty list from the course list (an array of texts, or an object with Count and Item).
    // Raises core::Error when a tool's lesson cannot go into the list: its id is empty or names a unit or
    // tool.
    bool BuildMenuList(const core::Variant& config);
    void FillUnitTree();
    void FillLessonTree(int16_t unitNum);
    // The list itself, for the progress report.
    const std::shared_ptr<MenuList>& GetMenuList() const { return m_MenuList; }

    // --- Progress ---
    bool MergeProgressData(const std::string& filename);
    bool UpdateProgressData(const std::string& filename);
    // Clears all progress, raises GetProgressFileName, merges the new learner's file, refills the unit tree
    // and opens the last-visited unit (or shows the message when there is none).
    void ResetForNewUser();
    const std::string& ProgressFile() const { return m_ProgressFile; }
    bool UnitTreeStale() const { return m_progress.UnitTreeStale(); }

    // --- Selection state ---
    // No selected or last-visited unit or lesson, no highlight, lesson clicks allowed.
    void ResetSelectionState();
    // Forgets the selected unit and lesson only.
    void ClearSelection();
    // Expands the node of LastUnitKey() and runs the unit click on it as a simulated click; a key that names
    // no node selects nothing.
    void OpenLastVisitedUnit();
    // Runs the unit click on the node of LastUnitKey() as a simulated click, rebuilding the lesson tree even
    // for the selected unit when forceReselect is set.
    void SimulateUnitClick(bool forceReselect);

    bool EnableLessonClick() const { return m_EnableLessonClick; }
    void SetEnableLessonClick(bool vData) { m_EnableLessonClick = vData; }
    bool LessonStarted() const { return m_bLessonStarted; }
    void SetLessonStarted(bool vData) { m_bLessonStarted = vData; }
    bool NewUser() const { return m_bNewUser; }
    void SetNewUser(bool vData) { m_bNewUser = vData; }

    const std::string& LastUnitKey() const { return m_progress.LastUnitKey(); }
    const std::string& LastLessonKey() const { return m_progress.LastLessonKey(); }
    int16_t LastUnitNum() const { return m_progress.LastUnitNum(); }
    int16_t SelUnitNum() const { return m_SelUnitNum; }
    const std::string& SelUnitKey() const { return m_SelUnitKey; }
    const std::string& SelLessonKey() const { return m_SelLessonKey; }
    const std::string& HoverUnitKey() const { return m_hoverUnit.Key(); }
    const std::string& HoverLessonKey() const { return m_hoverLesson.Key(); }
    // The arrays last sent with LessonClick.
    const LessonTools& LastLessonTools() const { return m_lessonTools; }

    // --- Menu window notifications ---
    // The resource toolbar's pointer-gone: the highlighted lesson node, then the unit node, get their colours
    // back; the hover keys stay.
    void RestoreHoverHighlights();
    // Pointer over the bare menu surface.
    void SurfaceMouseMove();
    // Ctrl+C, Ctrl+V and Ctrl+X never reach a tree: keyCode becomes 0.
    void KeyDown(int& keyCode, int shift);
    // Every tick of tmrCursorCheck.
    void CursorCheckTick();

    // --- Tree notifications (the trees deliver them through the installed listeners) ---
    void TreeFocusGained(TreeRole tree);
    void TreeFocusLost(TreeRole tree);
    void TreeMouseDown();
    void TreeMouseUp();
    void TreeMouseMove(TreeRole tree, float x, float y);
    void TreeNodeClick(TreeRole tree, const std::string& key);
    // Enter or Space on a node: the node's click, real as a click with the mouse is.
    void KeyboardClick(TreeRole tree, const std::string& key);
    // The first unit of the list and the first lesson of the selected unit; empty when there is none.
    std::string FirstUnitKey() const;
    std::string FirstLessonKey() const;
    // The lesson tree's expand and collapse.
    void LessonNodeToggled(const std::string& key);

private:
    platform::TreeView& TreeOf(TreeRole tree) const;
    NodeHighlight& HighlightOf(TreeRole tree);
    void ShowPointer(platform::PointerKind kind);
    void ShowButtonPointer();
    static int MarksOf(const CourseItem& item);
    void AddStyledNode(platform::TreeView& tree, const std::string& relativeKey, const CourseItem& item,
                       const std::string& text, int16_t fontSize, bool bold, platform::Colour fore);
    platform::Colour UnitColour(std::string_view key) const;
    platform::Colour LessonColour(std::string_view key) const;
    void MarkLastVisitedLesson(int16_t unitNum);

    void UnitClick(const std::string& key);
    void SelectUnit(const std::string& key, int16_t unitNum);
    void LessonClick(const std::string& key);
    bool ClickIsReal(platform::TreeView& tree, const std::string& key) const;
    void GiveWindowBack();
    void SelectLesson(const std::string& key);
    void HoverUnit(float x, float y);
    void HoverLesson(float x, float y);

    void ShowUpdateFailure(const core::Error& error);
    void ShowBuildMessage(std::string_view text);

    platform::Platform& m_platform;
    platform::Surface& m_menu;
    platform::Label& m_lblMessage;
    platform::TreeView& m_SSUnitTree;
    platform::TreeView& m_SSLessonTree;
    platform::Timer& m_tmrCursorCheck;
    CourseTreeEvents& m_listener;
    TreeListener m_unitTreeListener;
    TreeListener m_lessonTreeListener;

    TreeStyle m_style;
    std::shared_ptr<MenuList> m_MenuList;
    ProgressData m_progress;
    std::string m_ProgressFile;

    int16_t m_SelUnitNum = 0;
    std::string m_SelUnitKey;
    std::string m_SelLessonKey;
    NodeHighlight m_hoverUnit;
    NodeHighlight m_hoverLesson;
    int16_t m_MouseX = 0;
    int16_t m_MouseY = 0;
    bool m_bMouseDown = false;
    bool m_bSimulatedClick = false;
    bool m_bKeyPressed = false;
    bool m_bForceReselect = false;
    bool m_bUnitClickBusy = false;
    bool m_bFillingLessons = false;
    bool m_EnableLessonClick = true;
    bool m_bLessonStarted = false;
    bool m_bNewUser = false;
    LessonTools m_lessonTools;
};

} // namespace host
