#include "components/studentrec/frmChooseStudent.h"

#include "components/common/LabelStyle.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>

namespace components {

namespace {

constexpr int kRowsPerColumn = 8;
constexpr int kFirstRowTop = 130;
constexpr int kRowHeight = 40;
constexpr int kColumnLeft[] = {70, 350};
constexpr int kNameOffset = 100;
constexpr int kNameWidth = 170;

constexpr platform::Colour kNameColour = platform::RGB(255, 255, 255);
constexpr platform::Colour kMarkedNameColour = platform::RGB(255, 220, 60);
constexpr const char* kAddPicture = "add.bmp";
constexpr const char* kChooseHint =
    "Click the button beside your name, or use the arrow keys and Enter. N: new learner.";

constexpr const char* kButtonPicture = "choose.bmp";
constexpr const char* kCancelPicture = "cancel.bmp";

std::unique_ptr<platform::Label> MakeLabel(platform::Platform& ui, platform::Surface& window,
                                           std::string name, std::string_view caption, int left, int top,
                                           float size, bool bold) {
    std::unique_ptr<platform::Label> label = ui.CreateLabel(window, std::move(name));
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->SetFont(platform::Font{.Name = "Arial", .Size = size, .Bold = bold});
    label->SetForeColor(kNameColour);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

} // namespace

frmChooseStudent::frmChooseStudent(platform::Platform& ui, platform::FrameWindow& frame,
                                   const std::filesystem::path& pictures,
                                   const std::vector<std::string>& names, bool cancellable,
                                   AddLearner addLearner)
    : m_window(ui.CreateSurface(frame, "frmChooseStudent")),
      m_names(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(names.size(), kMostShown))),
      m_addLearner(std::move(addLearner)) {
    // A missing background leaves the window in the system colour; the choice works without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "students.bmp")); },
                [](const core::Error&) {});
    m_lblTitle = MakeLabel(ui, *m_window, "lblTitle", "Who is learning today?", 40, 36, 18, true);
    // Two lines fit above the rule: a wider font than the course was drawn with wraps rather than runs out.
    m_lblHint = LabelStyle{40, 72, 560, 36, 11, false, kNameColour}.Make(ui, *m_window, "lblHint");
    m_lblHint->SetCaption(kChooseHint);
    m_roseStudents = ui.CreatePictureButton(*m_window, "roseStudents");
    m_roseStudents->SetLeft(0);
    m_roseStudents->SetTop(0);
    m_roseStudents->SetWidth(640);
    m_roseStudents->SetHeight(480);
    m_roseStudents->SetPictureFolder(platform::system::Utf8FromPath(pictures));
    m_roseStudents->SetListener(this);
    m_roseStudents->BeginButtonSet("Students");
    for (size_t index = 0; index < m_names.size(); ++index) {
        std::string definition;
        AddStudent(ui, index, definition);
    }
    if (cancellable) {
        std::string definition = std::string("109,") + kCancelPicture + ",500,420";
        m_roseStudents->AddButton(kCancel, definition);
    }
    if (m_addLearner) {
        std::string definition = std::string("109,") + kAddPicture + ",310,420";
        m_roseStudents->AddButton(kAddLearner, definition);
    }
    m_roseStudents->ButtonSetDone();
    m_roseStudents->EndButtonSet("Students");
    m_lblEntry = MakeLabel(ui, *m_window, "lblEntry", "", 330, 42, 13, true);
    m_lblEntry->SetForeColor(kMarkedNameColour);
    Mark(0);
    m_window->SetListener(this);
    if (m_names.empty() && m_addLearner)
        StartAdding();
}

frmChooseStudent::~frmChooseStudent() {
    m_window->SetListener(nullptr);
    m_roseStudents->SetListener(nullptr);
}

std::string frmChooseStudent::ButtonName(size_t index) {
    return "Student" + std::to_string(index + 1);
}

void frmChooseStudent::AddStudent(platform::Platform& ui, size_t index, std::string& definition) {
    const int row = static_cast<int>(index) % kRowsPerColumn;
    const int left = kColumnLeft[static_cast<int>(index) / kRowsPerColumn];
    const int top = kFirstRowTop + row * kRowHeight;
    definition =
        std::string("109,") + kButtonPicture + "," + std::to_string(left) + "," + std::to_string(top);
    m_roseStudents->AddButton(ButtonName(index), definition);
    std::unique_ptr<platform::Label> name = MakeLabel(ui, *m_window, "lblStudent" + std::to_string(index + 1),
                                                      m_names[index], left + kNameOffset, top + 4, 13, true);
    name->SetAutoSize(false);
    name->SetWidth(kNameWidth);
    name->SetHeight(kRowHeight - 8);
    m_lblNames.push_back(std::move(name));
}

void frmChooseStudent::OnButtonClick(const std::string& name, const std::string&) {
    if (name == kAddLearner) {
        StartAdding();
        return;
    }
    if (name == kCancel) {
        Choose(std::nullopt);
        return;
    }
    for (size_t index = 0; index < m_names.size(); ++index) {
        if (name == ButtonName(index)) {
            Choose(m_names[index]);
            return;
        }
    }
}

void frmChooseStudent::OnKeyDown(int& keyCode, int shift) {
    if (m_decided)
        return;
    if (m_adding) {
        AddingKey(keyCode);
        return;
    }
    if (keyCode == 'N' && shift == 0 && m_addLearner) {
        keyCode = 0;
        StartAdding();
        return;
    }
    const size_t count = m_names.size();
    const bool back = keyCode == platform::kKeyUp || keyCode == platform::kKeyLeft ||
                      (keyCode == platform::kKeyTab && (shift & platform::kShift) != 0);
    const bool forward = keyCode == platform::kKeyDown || keyCode == platform::kKeyRight ||
                         (keyCode == platform::kKeyTab && (shift & platform::kShift) == 0);
    if (back && count > 0)
        Mark((m_marked + count - 1) % count);
    else if (forward && count > 0)
        Mark((m_marked + 1) % count);
    else if ((keyCode == platform::kKeyReturn || keyCode == platform::kKeySpace) && count > 0)
        Choose(m_names[m_marked]);
    else if (keyCode == platform::kKeyEscape)
        Choose(std::nullopt);
    else
        return;
    keyCode = 0;
}

void frmChooseStudent::Mark(size_t index) {
    if (index >= m_lblNames.size())
        return;
    m_lblNames[m_marked]->SetForeColor(kNameColour);
    m_marked = index;
    m_lblNames[m_marked]->SetForeColor(kMarkedNameColour);
}

void frmChooseStudent::Choose(std::optional<std::string> choice) {
    m_choice = std::move(choice);
    m_decided = true;
}

} // namespace components

namespace components {

void frmChooseStudent::OnKeyPress(std::string& text) {
    if (!m_adding || m_decided || !m_name.Type(text))
        return;
    m_lblEntry->SetCaption("Name: " + m_name.Shown());
}

void frmChooseStudent::StartAdding() {
    m_adding = true;
    m_name.SetText({});
    m_lblHint->SetCaption(m_names.empty()
                              ? "Welcome! Type your name, then press Enter."
                              : "Type the new learner's name, then press Enter (Esc: back to the list).");
    m_lblEntry->SetCaption("Name: " + m_name.Shown());
}

void frmChooseStudent::StopAdding() {
    m_adding = false;
    m_lblHint->SetCaption(kChooseHint);
    m_lblEntry->SetCaption("");
}

void frmChooseStudent::AddingKey(int& keyCode) {
    if (keyCode == platform::kKeyReturn) {
        keyCode = 0;
        Submit();
    } else if (keyCode == platform::kKeyEscape) {
        keyCode = 0;
        // With nobody to choose there is nothing to go back to.
        if (!m_names.empty())
            StopAdding();
    } else if (m_name.Key(keyCode)) {
        m_lblEntry->SetCaption("Name: " + m_name.Shown());
    }
}

void frmChooseStudent::Submit() {
    const std::optional<std::string> problem = m_addLearner(m_name.Text());
    if (problem) {
        m_lblHint->SetCaption(*problem);
        return;
    }
    Choose(m_name.Text());
}

} // namespace components
