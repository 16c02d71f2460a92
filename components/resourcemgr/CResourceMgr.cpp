/*
 * Opens, feeds and closes the course's resource windows on requests made of an alias, an action
 * and a value. A request goes to the progress bar or, once its alias matches a listed resource, to
 * opening or sending. Windows are made on first opening and kept after closing, and the values
 * that came with requests are remembered, so a later opening without a value shows the last one.
 * Attach has to come first, since a request without a listener and its main window raises an
 * error. CloseAll and the windows' own closing events end in the same check, which reports
 * Finished when nothing is open.
 */
#include "components/resourcemgr/CResourceMgr.h"

#include "components/common/ChildPlacement.h"
#include "components/common/CourseTextFile.h"
#include "components/common/Dictionary.h"
#include "components/common/VariantNumber.h"
#include "components/resourcemgr/ProgressReport.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "core/Text.h"
#include "host/course/ICourseMgrListen.h"
#include "platform/Platform.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>

namespace components {

namespace {

// The position in this list is the resource's slot and so decides where its window sits;
// reordering moves windows. The spelling is also the key of m_windows and m_values and is compared
// exactly elsewhere, so a renamed entry needs the same change there.
constexpr std::array<std::string_view, 8> kResources = {
    "Help",  "Culture Tips", "Learning Strategies", "Dictionary",
    "Notes", "Tutorial",     "ProgressReport",      "Review"};
constexpr std::int32_t kNoSuchResource = 5;
constexpr float kReportTextSize = 9;

// Where the windows sit in the menu's area: below the menu's title and toolbar, each resource a little
// further down and right, so that several open at once stay visible.
constexpr int kFirstLeft = 30;
constexpr int kFirstTop = 150;
constexpr int kStepLeft = 10;
constexpr int kStepTop = 4;
// Centres the bar in an area of 640 by 480: half of what its width and height leave over.
constexpr int kProgressBarLeft = (640 - ProgressBarWindow::kWidth) / 2;
constexpr int kProgressBarTop = (480 - ProgressBarWindow::kHeight) / 2;

// Turns an alias in any letter case into the listed spelling, "help" into "Help", so that the
// exact comparisons and map lookups further on work.
std::optional<std::string> ResourceNamed(std::string_view alias) {
    for (const std::string_view name : kResources) {
        if (core::EqualsNoCase(name, alias))
            return std::string(name);
    }
    return std::nullopt;
}

// Expects the listed spelling. Any other name would give 8, one past the last slot.
int SlotOf(std::string_view name) {
    return static_cast<int>(std::ranges::find(kResources, name) - kResources.begin());
}

std::string_view TitleOf(std::string_view name) {
    return name == "ProgressReport" ? "Progress Report" : name;
}

bool TakesConfiguredText(std::string_view name) {
    return name == "Help" || name == "Culture Tips" || name == "Learning Strategies";
}

} // namespace

CResourceMgr::CResourceMgr(platform::Platform& ui, std::filesystem::path courseRoot, StudentFolders students,
                           ReviewWindow::Clock clock, CourseCalendar::Clock calendar)
    : m_ui(ui), m_courseRoot(std::move(courseRoot)), m_students(std::move(students)),
      m_clock(std::move(clock)), m_calendar(std::move(calendar)) {}

CResourceMgr::~CResourceMgr() = default;

// Keeps the listener's address without owning it, so the listener must live as long as this
// manager may still report to it.
core::Variant CResourceMgr::Attach(host::ICourseMgrListen& listener, const std::string& ObjID) {
    m_listener = &listener;
    m_ObjID = ObjID;
    return core::Variant::Boolean(true);
}

// Whether something was open is noted before closing, because afterwards AnyOpen could no longer
// tell. With nothing open, no Finished is sent. The report comes last, since the host may release
// this manager during it.
void CResourceMgr::CloseAll() {
    const bool wasOpen = AnyOpen();
    for (const auto& [name, window] : m_windows)
        window->Close();
    if (m_progressBar)
        m_progressBar->Close();
    if (wasOpen)
        FinishWhenNothingOpen();
}

void CResourceMgr::ResourceRequest(const std::string& resalias, std::int32_t action,
                                   const core::Variant& msg) {
    // Checked once here, so the methods below use the listener and its main window without testing
    // them again.
    if (m_listener == nullptr || m_listener->MainWin() == nullptr)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    if (core::EqualsNoCase(resalias, "ProgressBar")) {
        ProgressBarRequest(action, msg);
        return;
    }
    const std::optional<std::string> name = ResourceNamed(resalias);
    // An unknown alias is reported on opening; a value sent to it is dropped silently.
    if (!name) {
        if (action == kOpen)
            m_listener->ErrorNotify(m_ObjID, kNoSuchResource,
                                    "There is no resource \"" + resalias + "\" in this course.");
        return;
    }
    if (action == kOpen)
        OpenResource(*name, msg);
    else if (action == kSend)
        SendToResource(*name, msg);
}

// Looks up with find rather than the index operator, which would leave an empty entry behind for a
// resource that was never opened.
ResourceWindow* CResourceMgr::FindWindow(std::string_view alias) const {
    const std::optional<std::string> name = ResourceNamed(alias);
    if (!name)
        return nullptr;
    const auto found = m_windows.find(*name);
    return found == m_windows.end() ? nullptr : found->second.get();
}

bool CResourceMgr::AnyOpen() const {
    const bool windowOpen =
        std::ranges::any_of(m_windows, [](const auto& entry) { return entry.second->IsOpen(); });
    return windowOpen || (m_progressBar && m_progressBar->IsOpen());
}

void CResourceMgr::ProgressBarRequest(std::int32_t action, const core::Variant& msg) {
    if (action == kOpen) {
        if (!m_progressBar) {
            // ProgressBarEvents is a private base, so the conversion has to be made here inside
            // the class; make_unique could not do it.
            m_progressBar =
                std::make_unique<ProgressBarWindow>(m_ui, *m_listener->MainWin(), m_courseRoot / "components",
                                                    static_cast<ProgressBarEvents&>(*this));
            ChildPlacement(m_ui, *m_listener)
                .Place(m_progressBar->Window(), kProgressBarLeft, kProgressBarTop);
        }
        m_progressBar->Open(msg.Kind() == core::VariantKind::Text ? msg.AsText() : "Loading");
        return;
    }
    // Values sent before the bar's first opening are dropped, not kept for later.
    if (action != kSend || !m_progressBar)
        return;
    // The kind of number picks its meaning, not its size: 500 as a 16-bit integer sets the
    // duration, as a 32-bit integer the colour, so a caller must not widen it.
    switch (msg.Kind()) {
    case core::VariantKind::Integer32:
        m_progressBar->SetColour(msg.AsInteger32());
        return;
    case core::VariantKind::Integer16:
        m_progressBar->SetDuration(msg.AsInteger16());
        return;
    case core::VariantKind::Empty:
        m_progressBar->Run();
        return;
    case core::VariantKind::Single:
    case core::VariantKind::Double:
        // The case labels admit just the single and the double, for which a value is always
        // returned, so the result can be used without a test.
        m_progressBar->SetFraction(*VariantNumber::Of(msg));
        return;
    default:
        return;
    }
}

// A text value is stored before the window opens, because TextOf and OpenTyping read it from the
// members. An array is taken as a window origin instead, and leaves the remembered values as they
// are.
void CResourceMgr::OpenResource(const std::string& name, const core::Variant& msg) {
    if (msg.Kind() == core::VariantKind::Text) {
        if (TakesConfiguredText(name))
            m_values[name] = msg.AsText();
        else if (name == "Notes")
            m_notebook = msg.AsText();
        else if (name == "ProgressReport")
            m_progressFile = msg.AsText();
    }
    ResourceWindow& window = WindowOf(name);
    if (msg.Kind() == core::VariantKind::Array)
        PlaceAtOrigin(window, msg);
    // The general text goes in first; the dictionary, opened next, replaces it with its own list.
    window.Open(TextOf(name));
    OpenTyping(name, window);
    if (name == "Review")
        OpenReview(window);
}

void CResourceMgr::OpenReview(ResourceWindow& window) {
    if (!m_review) {
        m_review =
            std::make_unique<ReviewWindow>(m_ui, window, m_courseRoot / "components", m_clock, m_calendar);
        window.SetKeys(m_review.get());
    }
    // Stays empty when the lookup fails; the window then keeps the error text and the review is
    // not opened.
    std::string folder;
    core::Guard([&] { folder = m_students.FolderOf(m_listener->StudentName()); },
                [&](const core::Error& error) {
                    window.SetText("Your records cannot be found: " + error.Description());
                });
    if (!folder.empty())
        m_review->Open(ReviewDeck::FileIn(folder), m_students.WriteCheckOf(m_listener->StudentName()));
}

void CResourceMgr::OpenTyping(const std::string& name, ResourceWindow& window) {
    if (name == "Notes") {
        if (!m_notes) {
            m_notes = std::make_unique<Notebook>(window);
            window.SetKeys(m_notes.get());
        }
        // The check is asked for again on each opening, so it belongs to the student named at that
        // moment.
        m_notes->Open(platform::system::PathFromUtf8(m_notebook),
                      m_students.WriteCheckOf(m_listener->StudentName()));
    } else if (name == "Dictionary") {
        // The search refers to the window and the window gets a plain pointer back, so neither is
        // replaced once made. m_dictionary is declared after m_windows and is therefore destroyed
        // before them.
        if (!m_dictionary) {
            m_dictionary = std::make_unique<DictionarySearch>(m_ui, window, m_courseRoot);
            window.SetKeys(m_dictionary.get());
        }
        m_dictionary->Open();
    }
}

// A configured text is remembered even when the window does not exist yet, so that the first
// opening can show it. Anything else sent before that opening is ignored.
void CResourceMgr::SendToResource(const std::string& name, const core::Variant& msg) {
    if (TakesConfiguredText(name) && msg.Kind() == core::VariantKind::Text)
        m_values[name] = msg.AsText();
    ResourceWindow* window = FindWindow(name);
    if (window == nullptr)
        return;
    switch (msg.Kind()) {
    case core::VariantKind::Array:
        PlaceAtOrigin(*window, msg);
        return;
    case core::VariantKind::Object:
        if (name == "ProgressReport")
            ShowReport(*window, ProgressReport::Read(msg.AsObject(), LearnersDeck(), m_calendar()));
        return;
    // A closed window is left alone, since opening it reads the text again from the remembered
    // value.
    case core::VariantKind::Text:
        if (TakesConfiguredText(name) && window->IsOpen())
            window->SetText(TextOf(name));
        return;
    default:
        return;
    }
}

// The index operator adds the entry and the reference fills it in place. The slot position is
// given just at creation, so a reopened window stays where it was unless a new origin arrives.
ResourceWindow& CResourceMgr::WindowOf(const std::string& name) {
    std::unique_ptr<ResourceWindow>& window = m_windows[name];
    if (!window) {
        window =
            std::make_unique<ResourceWindow>(m_ui, *m_listener->MainWin(), m_courseRoot / "components", name,
                                             TitleOf(name), static_cast<ResourceWindowEvents&>(*this));
        // Notes, for example, has slot 4 and sits at left 30 + 4 * 10 = 70 and top 150 + 4 * 4 =
        // 166.
        const int slot = SlotOf(name);
        ChildPlacement(m_ui, *m_listener)
            .Place(window->Window(), kFirstLeft + slot * kStepLeft, kFirstTop + slot * kStepTop);
    }
    return *window;
}

std::string CResourceMgr::TextOf(const std::string& name) const {
    if (TakesConfiguredText(name)) {
        const auto value = m_values.find(name);
        if (value == m_values.end() || value->second.empty())
            return "No text was given for " + name + ".";
        return ReadCourseText(value->second);
    }
    if (name == "Tutorial")
        return ReadCourseText("tutorial.txt");
    // For the progress report this line stands until the item list arrives and ShowReport replaces
    // it.
    return "Reading your progress ...";
}

// Returns a sentence to display in place of the text when reading fails, so callers can put the
// result straight into a window.
std::string CResourceMgr::ReadCourseText(const std::string& fileName) const {
    // The name comes from the menu's configuration: it names a file of the texts folder and nothing else.
    const std::filesystem::path name(fileName);
    // "a/b.txt" is refused because its filename part is just "b.txt". The two dot names need their
    // own test, as filename returns them unchanged.
    if (name.empty() || name != name.filename() || fileName == "." || fileName == "..")
        return "The text \"" + fileName + "\" cannot be shown.";
    std::optional<std::string> text;
    std::string problem;
    core::Guard([&] { text = CourseTextFile::Read(m_courseRoot / "texts" / name); },
                [&](const core::Error& error) { problem = error.Description(); });
    if (!problem.empty())
        return "The text \"" + fileName + "\" cannot be read: " + problem;
    if (!text)
        return "The text \"" + fileName + "\" is not part of this course.";
    return *text;
}

ReviewDeck CResourceMgr::LearnersDeck() const {
    // The review file lies beside the progress file.
    ReviewDeck deck;
    const std::filesystem::path progress(m_progressFile);
    // With no progress file known, the parent folder would be empty and the deck would be looked
    // for in the current directory. A failed reading leaves the deck empty, and the report is
    // still shown.
    if (!m_progressFile.empty())
        core::Guard([&] { deck = ReviewDeck::Read(progress.parent_path() / ReviewDeck::kFileName); },
                    [](const core::Error&) {});
    return deck;
}

void CResourceMgr::ShowReport(ResourceWindow& window, const ProgressReport& report) {
    window.SetTextSize(kReportTextSize);
    window.SetText(report.Text);
}

void CResourceMgr::PlaceAtOrigin(ResourceWindow& window, const core::Variant& origin) const {
    // Two elements are needed, whatever the lower bound: bounds 1 to 2 pass, 1 to 1 do not.
    if (origin.ArrayUpperBound() < origin.ArrayLowerBound() + 1)
        return;
    const std::optional<double> left = VariantNumber::Of(origin.Element(origin.ArrayLowerBound()));
    const std::optional<double> top = VariantNumber::Of(origin.Element(origin.ArrayLowerBound() + 1));
    // Both values must be numbers before either is used, so the window does not move along one
    // axis alone.
    if (!left || !top)
        return;
    const int slot = SlotOf(window.Alias());
    // The origin is added as it comes and so has to be in twips, while the slot's offset is in
    // pixels. At 15 twips per pixel the Tutorial, slot 5, lies (30 + 50) * 15 = 1200 twips right
    // of the origin.
    window.Window().SetLeft(static_cast<float>(*left) +
                            (kFirstLeft + slot * kStepLeft) * m_ui.TwipsPerPixelX());
    window.Window().SetTop(static_cast<float>(*top) + (kFirstTop + slot * kStepTop) * m_ui.TwipsPerPixelY());
}

// Relies on the window already counting as closed; otherwise AnyOpen would still find it and
// Finished would not be sent.
void CResourceMgr::WindowClosed(ResourceWindow&) {
    FinishWhenNothingOpen();
}

void CResourceMgr::ProgressBarDone() {
    FinishWhenNothingOpen();
}

// With Help and the progress bar both open, closing the first reports nothing and closing the
// second reports Finished.
void CResourceMgr::FinishWhenNothingOpen() {
    if (!AnyOpen() && m_listener != nullptr)
        m_listener->Finished(m_ObjID);
}

} // namespace components
