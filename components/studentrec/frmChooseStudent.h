#pragma once

#include "platform/Platform.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The window in which the learner picks the student: a button for each student with the name beside it, in
// two columns, and a Cancel button when the learner may keep the student as it was. The platform has no text
// input, so new names come from the course's student list, not from typing. The keyboard chooses too: Tab and
// the arrow keys move the marked name, Enter or Space takes it, Escape leaves without a choice, as Cancel
// does.
class frmChooseStudent final : private platform::PictureButtonEvents, private platform::SurfaceEvents {
public:
    static constexpr size_t kMostShown = 16;
    static constexpr const char* kCancel = "Cancel";

    // Shows at most kMostShown names, in the order given; the window stays hidden until shown.
    frmChooseStudent(platform::Platform& ui, platform::FrameWindow& frame,
                     const std::filesystem::path& pictures, const std::vector<std::string>& names,
                     bool cancellable);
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

    void Mark(size_t index);
    void Choose(std::optional<std::string> choice);

    std::unique_ptr<platform::Surface> m_window;
    std::unique_ptr<platform::Label> m_lblTitle;
    std::unique_ptr<platform::Label> m_lblHint;
    std::unique_ptr<platform::PictureButton> m_roseStudents;
    std::vector<std::unique_ptr<platform::Label>> m_lblNames;
    std::vector<std::string> m_names;
    size_t m_marked = 0;
    bool m_decided = false;
    std::optional<std::string> m_choice;
};

} // namespace components
