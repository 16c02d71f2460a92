#pragma once

#include "components/common/StudentFolders.h"
#include "components/common/TextEntry.h"
#include "components/studentrec/LearnerList.h"
#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The window in which the learner picks the student: a page of students, each a button with the name beside
// it, in two columns, buttons for the pages before and after, a New learner button, and a Cancel button when
// the learner may keep the student as it was. Typing finds: the page shows only the names that hold what was
// typed (Backspace takes a letter back, Escape the whole search). New learner (or N while nothing is typed,
// or a start with no learner at all) asks for a name to be typed; Enter hands it to the records, which add
// the learner or say what is wrong with the name (the list is then read anew, as another seat may have added
// it), and the new learner is the choice. The keyboard chooses too: Tab and the arrow keys move the mark over
// the names, Page Up and Page Down by a page, Home and End to the first and the last; Enter or Space takes
// the marked name, Escape leaves without a choice, as Cancel does, or leaves the typing of a name.
class frmChooseStudent final : private platform::PictureButtonEvents, private platform::SurfaceEvents {
public:
    static constexpr size_t kPerPage = 14;
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kAddLearner = "AddLearner";
    static constexpr const char* kPageUp = "PageUp";
    static constexpr const char* kPageDown = "PageDown";

    // The learners to offer, in order, read each time the list is read.
    using Learners = std::function<std::vector<std::string>()>;
    // Adds the learner of that name; answers what is wrong with it, nothing when the learner was added.
    using AddLearner = std::function<std::optional<std::string>(const std::string& name)>;

    // Reads the learners once now; notice, when not empty, says why there may be none. The window stays
    // hidden until shown.
    frmChooseStudent(platform::Platform& ui, platform::FrameWindow& frame,
                     const std::filesystem::path& pictures, Learners learners, bool cancellable,
                     AddLearner addLearner = {}, std::string notice = {});
    ~frmChooseStudent();
    frmChooseStudent(const frmChooseStudent&) = delete;
    frmChooseStudent& operator=(const frmChooseStudent&) = delete;

    platform::Surface& Window() { return *m_window; }
    // A student or Cancel was clicked, or chosen with the keyboard.
    bool Decided() const { return m_decided; }
    // The student chosen; nothing after Cancel or Escape, or before a choice.
    const std::optional<std::string>& Choice() const { return m_choice; }

    // The name of the button of the student shown at that place of the page, from 0.
    static std::string ButtonName(size_t index);

private:
    void AddStudentButton(size_t index);
    void ShowPage();
    void ShowSearch();
    void ReadLearners();
    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int& keyCode, int shift) override;
    void OnKeyPress(std::string& text) override;
    // Moves the mark for a key; false when the key is none of the list's.
    bool MoveKey(int keyCode, int shift);
    void SearchKey(int& keyCode);
    void StartAdding();
    void StopAdding();
    void AddingKey(int& keyCode);
    void Submit();

    void Choose(std::optional<std::string> choice);

    platform::Platform& m_ui;
    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblTitle;
    std::unique_ptr<platform::Label> m_lblHint;
    std::unique_ptr<platform::Label> m_lblEntry;
    std::unique_ptr<platform::Label> m_lblSearch;
    std::unique_ptr<platform::Label> m_lblPage;
    std::unique_ptr<platform::PictureButton> m_roseStudents;
    std::vector<std::unique_ptr<platform::Label>> m_lblNames;
    Learners m_learners;
    LearnerList m_list{kPerPage};
    std::string m_notice;
    AddLearner m_addLearner;
    bool m_adding = false;
    TextEntry m_name{false, StudentFolders::kLongestName};
    TextEntry m_search{false, StudentFolders::kLongestName};
    bool m_decided = false;
    std::optional<std::string> m_choice;
};

} // namespace components
