#pragma once

#include "components/common/StudentFolders.h"
#include "components/common/TextEntry.h"
#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The window in which the learner picks the student: a button for each student with the name beside it, in
// two columns, a New learner button, and a Cancel button when the learner may keep the student as it was.
// New learner (or a start with no learner at all) asks for a name to be typed; Enter hands it to the
// records, which add the learner or say what is wrong with the name, and the new learner is the choice.
// The keyboard chooses too: Tab and the arrow keys move the mark over the names and New learner, Enter or
// Space takes it, Escape leaves without a choice, as Cancel does, or leaves the typing of a name.
class frmChooseStudent final : private platform::PictureButtonEvents, private platform::SurfaceEvents {
public:
    static constexpr size_t kMostShown = 16;
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kAddLearner = "AddLearner";

    // Adds the learner of that name; answers what is wrong with it, nothing when the learner was added.
    using AddLearner = std::function<std::optional<std::string>(const std::string& name)>;

    // Shows at most kMostShown names, in the order given; the window stays hidden until shown.
    frmChooseStudent(platform::Platform& ui, platform::FrameWindow& frame,
                     const std::filesystem::path& pictures, const std::vector<std::string>& names,
                     bool cancellable, AddLearner addLearner = {});
    ~frmChooseStudent();
    frmChooseStudent(const frmChooseStudent&) = delete;
    frmChooseStudent& operator=(const frmChooseStudent&) = delete;

    platform::Surface& Window() { return *m_window; }
    // A student or Cancel was clicked, or chosen with the keyboard.
    bool Decided() const { return m_decided; }
    // The student chosen; nothing after Cancel or Escape, or before a choice.
    const std::optional<std::string>& Choice() const { return m_choice; }

    // The name of the button of the student shown at that index, from 0.
    static std::string ButtonName(size_t index);

private:
    void AddStudent(platform::Platform& ui, size_t index, std::string& definition);
    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}
    void OnClick() override {}
    void OnMouseMove(int, int, float, float) override {}
    void OnKeyDown(int& keyCode, int shift) override;
    void OnKeyPress(std::string& text) override;
    void StartAdding();
    void StopAdding();
    void AddingKey(int& keyCode);
    void Submit();

    void Mark(size_t index);
    void Choose(std::optional<std::string> choice);

    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblTitle;
    std::unique_ptr<platform::Label> m_lblHint;
    std::unique_ptr<platform::Label> m_lblEntry;
    std::unique_ptr<platform::PictureButton> m_roseStudents;
    std::vector<std::unique_ptr<platform::Label>> m_lblNames;
    std::vector<std::string> m_names;
    size_t m_marked = 0;
    AddLearner m_addLearner;
    bool m_adding = false;
    TextEntry m_name{false, StudentFolders::kLongestName};
    bool m_decided = false;
    std::optional<std::string> m_choice;
};

} // namespace components
