#pragma once

#include "host/course_tree/CourseTree.h"
#include "platform/PictureButton.h"
#include "platform/Surface.h"
#include "platform/TreeView.h"
#include "platform/common/FocusOrder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The main menu by the keyboard. The unit tree takes the focus when the menu shows, on the last-visited unit
// (else the first); Tab and Shift+Tab go round the trees, the toolbar's buttons, the tabs and the exit button
// in reading order; Enter or Space on a tree's node runs that node's click as the learner's own (a unit opens
// its lessons and the focus moves to the first of them; a lesson starts), on a button its click; Alt and a
// letter presses the toolbar button whose tooltip shows that letter. It names the controls for screen
// readers.
class MenuKeyboard {
public:
    struct Controls {
        platform::Surface& Menu;
        platform::TreeView& Units;
        platform::TreeView& Lessons;
        platform::PictureButton& Toolbar;
        platform::PictureButton& Tabs;
        platform::PictureButton& Exit;
    };
    using Press = std::function<void(const std::string& button)>;
    struct Presses {
        Press Toolbar;
        Press Tabs;
        Press Exit;
    };

    MenuKeyboard(Controls controls, CourseTree& tree, Presses presses);

    // Names the trees and the buttons the menu knows and gives the toolbar's buttons their access keys, once
    // the buttons exist.
    void NameControls();
    // The menu shows: the unit tree takes the focus, on the unit on show, else the last-visited, else the
    // first.
    void FocusUnits();
    // Takes the keys of the path (keyCode becomes 0); leaves all others.
    void KeyDown(int& keyCode, int shift);

private:
    using Stop = platform::common::FocusOrder::Stop;

    std::vector<Stop> Stops() const;
    std::optional<Stop> Focused() const;
    void Focus(const Stop& stop);
    void FocusTree(platform::TreeView& tree, const std::string& key);
    void PressStop(const Stop& stop);
    bool PressAccessKey(int keyCode);

    Controls m_controls;
    CourseTree& m_tree;
    Presses m_presses;
    std::map<std::string, char, std::less<>> m_accessKeys;
};

} // namespace host
