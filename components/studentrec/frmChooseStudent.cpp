/*
 * Shows one page of names beside buttons and turns clicks and keys into a single decision, which
 * the owner reads through Decided and Choice. The list object holds the names found, the page and
 * the mark; the controls don't follow it by themselves, so each change to it is followed by
 * ShowPage. Mouse and keyboard both end in Choose, after which the click and key handlers return
 * at once. While m_adding is set, keys and typed text go to the new name instead of the search.
 */
#include "components/studentrec/frmChooseStudent.h"

#include "components/common/LabelStyle.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>

namespace components {

namespace {

// Seven rows for fourteen places. LeftOf divides by this, so kPerPage has to stay even: with 15
// places the last would ask for a third column that kColumnLeft doesn't have.
constexpr int kRowsPerColumn = static_cast<int>(frmChooseStudent::kPerPage) / 2;
constexpr int kFirstRowTop = 130;
// The seventh row starts at 130 + 6 * 36 = 346 and ends at 382, just above the search and page
// lines at 386.
constexpr int kRowHeight = 36;
constexpr int kColumnLeft[] = {70, 350};
constexpr int kNameOffset = 100;
constexpr int kNameWidth = 170;
constexpr int kBottomRowTop = 420;

constexpr platform::Colour kNameColour = platform::RGB(255, 255, 255);
constexpr platform::Colour kMarkedNameColour = platform::RGB(255, 220, 60);
constexpr const char* kChooseHint =
    "Click CHOOSE beside your name, or type to find it; the arrows and Page Up/Down move. N: new learner.";

constexpr const char* kButtonPicture = "choose.bmp";
constexpr const char* kCancelPicture = "cancel.bmp";
constexpr const char* kAddPicture = "add.bmp";
constexpr const char* kPageUpPicture = "pageup.bmp";
constexpr const char* kPageDownPicture = "pagedown.bmp";

constexpr std::int16_t kButtonOn = 0;
constexpr std::int16_t kButtonHidden = 3;

constexpr int kKeyBackspace = 0x08;

// The caller owns the label. It sizes itself to its caption, so only a corner is given; ShowPage
// turns that off for the learners' names.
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

// A button is described by comma-separated text; the first student's is "109,choose.bmp,70,130". A
// picture name with a comma in it would shift the fields after it.
void AddButton(platform::PictureButton& buttons, std::string_view name, const char* picture, int left,
               int top) {
    std::string definition =
        std::string("109,") + picture + "," + std::to_string(left) + "," + std::to_string(top);
    buttons.AddButton(name, definition);
}

// Places run down the left column and then down the right one. Place 9 gives 9 / 7 = 1, so left is
// 350, and TopOf takes 9 % 7 = 2, so top is 130 + 2 * 36 = 202. A place of kPerPage or more would
// read past the array.
int LeftOf(size_t place) {
    return kColumnLeft[static_cast<int>(place) / kRowsPerColumn];
}

int TopOf(size_t place) {
    return kFirstRowTop + (static_cast<int>(place) % kRowsPerColumn) * kRowHeight;
}

} // namespace

// The button set is made once for every place; turning a page only changes button states and
// labels. A button's name therefore stands for a place on the page, not for a learner.
frmChooseStudent::frmChooseStudent(platform::Platform& ui, platform::FrameWindow& frame,
                                   const std::filesystem::path& pictures, Learners learners, bool cancellable,
                                   AddLearner addLearner, std::string notice)
    : m_ui(ui), m_window(ui.CreateSurface(frame, "frmChooseStudent")), m_learners(std::move(learners)),
      m_notice(std::move(notice)), m_addLearner(std::move(addLearner)) {
    // A missing background leaves the window in the system colour; the choice works without it.
    core::Guard([&] { m_window->SetPicture(ui.LoadPicture(pictures / "students.bmp")); },
                [](const core::Error&) {});
    m_lblTitle = MakeLabel(ui, *m_window, "lblTitle", "Who is learning today?", 40, 36, 18, true);
    // Two lines fit above the rule: a wider font than the course was drawn with wraps rather than runs out.
    m_lblHint = LabelStyle{40, 72, 560, 36, 11, false, kNameColour}.Make(ui, *m_window, "lblHint");
    m_lblHint->SetCaption(m_notice.empty() ? kChooseHint : m_notice);
    m_lblSearch = MakeLabel(ui, *m_window, "lblSearch", "", 40, 386, 11, true);
    m_lblPage = MakeLabel(ui, *m_window, "lblPage", "", 450, 386, 11, false);
    m_roseStudents = ui.CreatePictureButton(*m_window, "roseStudents");
    // The control starts at the window's own corner, so a button and the label beside it can be
    // placed from the same LeftOf and TopOf.
    m_roseStudents->SetLeft(0);
    m_roseStudents->SetTop(0);
    m_roseStudents->SetWidth(640);
    m_roseStudents->SetHeight(480);
    m_roseStudents->SetPictureFolder(platform::system::Utf8FromPath(pictures));
    m_roseStudents->SetListener(this);
    m_roseStudents->BeginButtonSet("Students");
    for (size_t place = 0; place < kPerPage; ++place)
        AddStudentButton(place);
    AddButton(*m_roseStudents, kPageUp, kPageUpPicture, 40, kBottomRowTop);
    AddButton(*m_roseStudents, kPageDown, kPageDownPicture, 150, kBottomRowTop);
    // OnButtonClick starts adding without looking at m_addLearner; it relies on this button
    // existing only when there is a function to call.
    if (m_addLearner)
        AddButton(*m_roseStudents, kAddLearner, kAddPicture, 310, kBottomRowTop);
    if (cancellable)
        AddButton(*m_roseStudents, kCancel, kCancelPicture, 500, kBottomRowTop);
    m_roseStudents->ButtonSetDone();
    m_roseStudents->EndButtonSet("Students");
    m_lblEntry = MakeLabel(ui, *m_window, "lblEntry", "", 330, 42, 13, true);
    m_lblEntry->SetForeColor(kMarkedNameColour);
    m_window->SetListener(this);
    // Comes after the controls are made, because ShowPage writes to the buttons, the name labels
    // and the page line.
    ReadLearners();
    ShowSearch();
    // The search is still empty here, so nothing found means no learners at all, and the window
    // opens ready for a name.
    if (m_list.Found().empty() && m_addLearner)
        StartAdding();
}

// This body runs before the members are destroyed, so neither control can call back into a window
// that is partly gone.
frmChooseStudent::~frmChooseStudent() {
    m_window->SetListener(nullptr);
    m_roseStudents->SetListener(nullptr);
}

// Counts from one: place 0 is "Student1". Creating the buttons, setting their state and
// recognising a click all go through this name.
std::string frmChooseStudent::ButtonName(size_t index) {
    return "Student" + std::to_string(index + 1);
}

void frmChooseStudent::AddStudentButton(size_t place) {
    AddButton(*m_roseStudents, ButtonName(place), kButtonPicture, LeftOf(place), TopOf(place));
}

void frmChooseStudent::ReadLearners() {
    m_list.SetNames(m_learners());
    ShowPage();
}

// The page's names have labels of their own, as many as they are, so that an empty place shows nothing.
void frmChooseStudent::ShowPage() {
    const std::vector<std::string> names = m_list.PageNames();
    // Drops the labels beyond the page's last name, which is how they leave the window. Going from
    // 14 names to 3 destroys eleven; going back makes eleven again in the loop below.
    m_lblNames.resize(std::min(m_lblNames.size(), names.size()));
    for (size_t place = 0; place < kPerPage; ++place) {
        const bool shown = place < names.size();
        m_roseStudents->SetButtonState(ButtonName(place), shown ? kButtonOn : kButtonHidden, true);
        if (!shown)
            continue;
        // Places are visited in rising order, so the first one without a label equals the vector's
        // size, and push_back puts the new label at exactly that index.
        if (place == m_lblNames.size()) {
            std::unique_ptr<platform::Label> name =
                MakeLabel(m_ui, *m_window, "lblStudent" + std::to_string(place + 1), "",
                          LeftOf(place) + kNameOffset, TopOf(place) + 4, 13, true);
            // A fixed width keeps a long name in its column: in the left one the label runs from
            // 170 to 340, and the right column's buttons start at 350.
            name->SetAutoSize(false);
            name->SetWidth(kNameWidth);
            name->SetHeight(kRowHeight - 8);
            m_lblNames.push_back(std::move(name));
        }
        m_lblNames[place]->SetCaption(names[place]);
        // MarkedIndex counts over all pages, so the places of the earlier pages are added first:
        // place 2 of the second page is 1 * 14 + 2 = 16.
        const bool marked = m_list.Page() * kPerPage + place == m_list.MarkedIndex();
        m_lblNames[place]->SetForeColor(marked ? kMarkedNameColour : kNameColour);
    }
    // With several pages both buttons stay on, also on the first and the last page; with one page
    // both are hidden and the page line is emptied.
    const bool pages = m_list.PageCount() > 1;
    m_roseStudents->SetButtonState(kPageUp, pages ? kButtonOn : kButtonHidden, true);
    m_roseStudents->SetButtonState(kPageDown, pages ? kButtonOn : kButtonHidden, true);
    m_lblPage->SetCaption(pages ? "Page " + std::to_string(m_list.Page() + 1) + " of " +
                                      std::to_string(m_list.PageCount())
                                : "");
}

// An empty list with no search begun gets the plain prompt; the message about no match needs typed
// text as well.
void frmChooseStudent::ShowSearch() {
    if (!m_search.Text().empty() && m_list.Found().empty()) {
        m_lblSearch->SetCaption("Find: " + m_search.Shown() + "  (no learner's name holds it)");
        return;
    }
    m_lblSearch->SetCaption(m_search.Text().empty() ? "Type to find a name." : "Find: " + m_search.Shown());
}

void frmChooseStudent::OnButtonClick(const std::string& name, const std::string&) {
    if (m_decided)
        return;
    if (name == kAddLearner) {
        StartAdding();
    } else if (name == kCancel) {
        Choose(std::nullopt);
    } else if (name == kPageUp || name == kPageDown) {
        name == kPageUp ? m_list.PageUp() : m_list.PageDown();
        ShowPage();
    } else {
        // The click carries only a place. MarkOnPage moves the mark there and Marked then gives
        // the name; if it answers false, the click does nothing.
        for (size_t place = 0; place < kPerPage; ++place) {
            if (name == ButtonName(place) && m_list.MarkOnPage(place)) {
                Choose(m_list.Marked());
                return;
            }
        }
    }
}

// The order of the tests matters: name entry takes all keys first, then N, then movement, then
// choosing, and only the rest reaches the search. Letters of a search come through OnKeyPress.
void frmChooseStudent::OnKeyDown(int& keyCode, int shift) {
    if (m_decided)
        return;
    if (m_adding) {
        AddingKey(keyCode);
        return;
    }
    // N adds a learner while nothing is typed; with a search begun it is a letter of it.
    if (keyCode == 'N' && shift == 0 && m_addLearner && m_search.Text().empty()) {
        keyCode = 0;
        StartAdding();
        return;
    }
    if (MoveKey(keyCode, shift)) {
        keyCode = 0;
        ShowPage();
        return;
    }
    // Space chooses whenever a name is marked, so it can't be typed into a search then. Without a
    // mark both keys fall through to SearchKey, which ignores them.
    if ((keyCode == platform::kKeyReturn || keyCode == platform::kKeySpace) && m_list.Marked()) {
        keyCode = 0;
        Choose(m_list.Marked());
        return;
    }
    SearchKey(keyCode);
}

// Only moves the mark or page; OnKeyDown clears the key and redraws. Left and Right step through
// the list as Up and Down do, rather than crossing to the other column.
bool frmChooseStudent::MoveKey(int keyCode, int shift) {
    const bool back = (shift & platform::kShift) != 0;
    switch (keyCode) {
    case platform::kKeyUp:
    case platform::kKeyLeft:
        m_list.MarkPrevious();
        return true;
    case platform::kKeyDown:
    case platform::kKeyRight:
        m_list.MarkNext();
        return true;
    case platform::kKeyTab:
        back ? m_list.MarkPrevious() : m_list.MarkNext();
        return true;
    case platform::kKeyPageUp:
        m_list.PageUp();
        return true;
    case platform::kKeyPageDown:
        m_list.PageDown();
        return true;
    case platform::kKeyHome:
        m_list.MarkFirst();
        return true;
    case platform::kKeyEnd:
        m_list.MarkLast();
        return true;
    default:
        return false;
    }
}

// Escape undoes one layer at a time: the first press clears a search, the next ends without a
// choice, whether or not there is a Cancel button. A Backspace that changes nothing returns before
// the redraw.
void frmChooseStudent::SearchKey(int& keyCode) {
    if (keyCode == platform::kKeyEscape) {
        keyCode = 0;
        if (m_search.Text().empty()) {
            Choose(std::nullopt);
            return;
        }
        m_search.SetText({});
    } else if (keyCode != kKeyBackspace || !m_search.Key(keyCode)) {
        return;
    }
    // The search has to run first, since ShowPage and ShowSearch both read what it found.
    m_list.Search(m_search.Text());
    ShowPage();
    ShowSearch();
}

// Records the decision and nothing more; hiding the window is left to the owner. No code here
// clears m_decided again, so one window serves one decision.
void frmChooseStudent::Choose(std::optional<std::string> choice) {
    m_choice = std::move(choice);
    m_decided = true;
}

// Type answers false when it took nothing from the text, and then nothing needs redrawing.
void frmChooseStudent::OnKeyPress(std::string& text) {
    if (m_decided)
        return;
    if (!m_adding) {
        if (!m_search.Type(text))
            return;
        m_list.Search(m_search.Text());
        ShowPage();
        ShowSearch();
        return;
    }
    if (!m_name.Type(text))
        return;
    m_lblEntry->SetCaption("Name: " + m_name.Shown());
}

void frmChooseStudent::StartAdding() {
    m_adding = true;
    m_name.SetText({});
    // The first test is the exact opposite of the one AddingKey makes on Escape, so the hint
    // offers Esc only where Esc works. A search without a match still counts as a list to go back
    // to. Change the two together.
    m_lblHint->SetCaption(m_list.Found().empty() && m_search.Text().empty()
                              ? (m_notice.empty() ? "Welcome! Type your name, then press Enter." : m_notice)
                              : "Type the new learner's name, then press Enter (Esc: back to the list).");
    m_lblEntry->SetCaption("Name: " + m_name.Shown());
}

// The typed name is left in m_name; StartAdding empties it the next time.
void frmChooseStudent::StopAdding() {
    m_adding = false;
    m_lblHint->SetCaption(m_notice.empty() ? kChooseHint : m_notice);
    m_lblEntry->SetCaption("");
}

void frmChooseStudent::AddingKey(int& keyCode) {
    if (keyCode == platform::kKeyReturn) {
        keyCode = 0;
        Submit();
    } else if (keyCode == platform::kKeyEscape) {
        keyCode = 0;
        // With nobody to choose there is nothing to go back to.
        if (!m_list.Found().empty() || !m_search.Text().empty())
            StopAdding();
    } else if (m_name.Key(keyCode)) {
        m_lblEntry->SetCaption("Name: " + m_name.Shown());
    }
}

// The name is passed on as typed, even when empty, so judging it is up to m_addLearner. After a
// refusal m_adding and the text stay, and the learner can correct the name and press Enter again.
void frmChooseStudent::Submit() {
    const std::optional<std::string> problem = m_addLearner(m_name.Text());
    if (problem) {
        m_lblHint->SetCaption(*problem);
        // A name refused as taken may be one another seat added since the list was read.
        ReadLearners();
        return;
    }
    Choose(m_name.Text());
}

} // namespace components
