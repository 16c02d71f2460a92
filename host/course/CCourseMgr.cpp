/*
 * Runs one course session, tying the main window to the course information, the student records,
 * the tool manager of a running lesson and a resource manager created on first request. Init()
 * brings these up in order; once the main window is shown, a step that fails or is cancelled
 * unloads it again. Later work arrives as calls from the window and the managers, which name
 * themselves by the id given in Attach(). Finished() clears the shared pointers to managers, so
 * CloseLesson() and CloseAll() run on a local copy. The busy flag can span calls: NeedLesson()
 * raises it and LessonLoaded() lowers it.
 */
#include "host/course/CCourseMgr.h"

#include "core/Convert.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "core/Text.h"
#include "host/course/ComponentFactory.h"
#include "host/course/IInfoRequestor.h"
#include "host/course/IResourceMgr.h"
#include "host/course/IStudentRecords.h"
#include "host/course/IToolMgr.h"
#include "host/course/LessonNumbers.h"
#include "host/course_tree/MenuList.h"
#include "host/mainwindow/frmMDIMain.h"
#include "host/startup/modMain.h"
#include "platform/Platform.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Utf8Path.h"

namespace host {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr const char* kNewLines = "\r\n\r\n";
// Looked for directly under the disc root, and joined to it without a separator, so the root must
// already end in one.
constexpr const char* kDiscMarker = "ZARVENTLEVELTWO";
constexpr const char* kSystemError = "System Error";
// These ids are handed out in Attach() and compared again in Finished(), ShowMainMenu() and
// ErrorNotify(). A manager that reports under another id is taken for an unknown one.
constexpr const char* kToolMgrID = "TOOLMGR";
constexpr const char* kResourceMgrID = "RESMGR";
constexpr const char* kStudentID = "STUDENT";
// The one code that ErrorNotify() treats as a message instead of an error, provided the sender's
// id is known.
constexpr std::int32_t kInformationCode = 8;

// The narrowest screen, in pixels, on which the main window is maximised; SetupMDIMain() strips
// the window of its frame on narrower ones.
constexpr std::int32_t kMenuScreenPixels = 800;

// The kind of manager that an error report names.
const char* ManagerKind(const std::string& ObjID) {
    if (ObjID == kToolMgrID)
        return "Teaching Tool";
    if (ObjID == kResourceMgrID)
        return "Resource";
    if (ObjID == kStudentID)
        return "Student Information";
    // Worded to fit the sentence in ManagerErrorText(), which then reads "The 'Unknown Type of'
    // manager had an error".
    return "Unknown Type of";
}

// The id is turned into words and the code follows a number sign: "TOOLMGR", 5 and "Bad call" give
// "The 'Teaching Tool' manager had an error #5 Bad call".
std::string ManagerErrorText(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) {
    return std::string("The '") + ManagerKind(ObjID) + "' manager had an error #" +
           std::to_string(ErrorCode) + " " + msg;
}

// Gives the drive letter of a disc root for a message. Empty text gives empty text, since
// substr(0, 1) does not throw on it.
std::string FirstCharacter(const std::string& text) {
    return text.substr(0, 1);
}

// Where a disc message looked, after the text learners know, so that whoever installs a course sees where
// its marker file must lie.
std::string LookedFor(const std::string& marker) {
    return std::string(kNewLines) + "Looked for: " + marker;
}

} // namespace

// The main window receives this object as its event receiver while the object is still being
// built. Nothing is loaded or shown here; that waits for Init().
CCourseMgr::CCourseMgr(platform::Platform& ui, ComponentFactory& components,
                       std::filesystem::path programFolder)
    : m_ui(ui), m_components(components), m_programFolder(std::move(programFolder)),
      m_frmMDIMain(std::make_unique<frmMDIMain>(ui, static_cast<frmMDIMainEvents&>(*this))) {}

// A lesson or resource manager that never reported Finished still has its windows in the main window's client
// area, and no window may outlive that area: they go first.
CCourseMgr::~CCourseMgr() {
    m_ToolMgr.reset();
    m_ResourceMgr.reset();
    m_frmOpening.reset();
    m_frmMDIMain.reset();
    // The course is closed after the managers and windows are gone. The pointer is null when
    // Init() did not run or could not open the course, and then there is nothing to close.
    if (m_InfoRequestor) {
        m_InfoRequestor->CloseCourse(m_ID);
        m_InfoRequestor.reset();
    }
    // Undoes the Fix() at the start of Init(), and comes last so that the closing steps above
    // still run with the separators as fixed.
    m_separators.Restore();
}

// True for an existing file, not for a folder. The name is UTF-8 and is converted before the file
// system sees it; an empty name is answered with false straight away.
bool CCourseMgr::FileExist(const std::string& filename) {
    if (filename.empty())
        return false;
    return platform::system::IsFile(platform::system::PathFromUtf8(filename));
}

// The order matters: the main window needs the course information for its menu paths, and the
// student must be chosen before the menu is set up. A failure in the first two steps returns with
// no window shown; a later failure or refusal ends the chain at that step and unloads the window.
void CCourseMgr::Init(std::string CourseID) {
    m_separators.Fix();
    m_ID = std::move(CourseID);
    // Told to the factory before AttachStudentRecords() asks it for the network or the local kind
    // of records.
    m_components.SetLanRecords(g_bLan);
    if (!OpenCourseInformation())
        return;
    if (!AttachStudentRecords())
        return;
    ShowMainWindow();
    if (!WaitForCourseDisc() || !PlayOpening() || !ChooseStudent() || !SetUpMainMenu())
        UnloadMainWindow();
}

// Returns false after telling the user when creating, configuring or opening fails. The
// half-opened component is dropped, so the destructor does not call CloseCourse() for a course
// that did not open.
bool CCourseMgr::OpenCourseInformation() {
    return core::Guard(
        [this] {
            m_InfoRequestor = m_components.CreateAs<IInfoRequestor>(IInfoRequestor::kProgId);
            m_InfoRequestor->ServerMode(g_bServer);
            m_InfoRequestor->LocalMode(g_bLocal);
            m_InfoRequestor->OpenCourse(m_ID, platform::system::Utf8FromPath(m_programFolder));
        },
        [this](const core::Error&) {
            // Without it there is no disc, menu or presentation to find: the course cannot start.
            m_InfoRequestor.reset();
            m_ui.MessageBox(kSystemError, "Course Information component could not be created.",
                            MessageButtons::OK, MessageIcon::Critical);
        });
}

// The g_bLan flag picks which of two components is created; both are used through IStudentRecords.
// If Attach() fails the pointer is cleared again, which is why StudentName() and Shutdown() test
// it.
bool CCourseMgr::AttachStudentRecords() {
    return core::Guard(
        [this] {
            m_StudentRecords = m_components.CreateAs<IStudentRecords>(g_bLan ? IStudentRecords::kLanProgId
                                                                             : IStudentRecords::kProgId);
            m_StudentRecords->Attach(*this, kStudentID);
        },
        [this](const core::Error&) {
            m_StudentRecords.reset();
            m_ui.MessageBox(kSystemError, "Student Records component could not be created.",
                            MessageButtons::OK, MessageIcon::Critical);
        });
}

// Each step has its own guard, so an error in loading or sizing the window does not keep Show()
// from running. Under a single guard, a failed SetupMDIMain() would leave the window hidden.
void CCourseMgr::ShowMainWindow() {
    const auto passOver = [](const core::Error&) {};
    core::Guard([this] { m_frmMDIMain->Load(); }, passOver);
    core::Guard([this] { SetupMDIMain(); }, passOver);
    core::Guard([this] { m_frmMDIMain->Show(); }, passOver);
}

void CCourseMgr::SetupMDIMain() {
    platform::FrameWindow& frame = m_frmMDIMain->Frame();
    // The width comes in twips and is divided by the twips in a pixel. With 15 twips a pixel,
    // 12000 twips are 800 pixels and the window is maximised, while 9600 twips are 640 and it
    // takes the small-screen path.
    const float screenPixels = m_ui.ScreenWidth() / m_ui.TwipsPerPixelX();
    if (screenPixels >= kMenuScreenPixels) {
        frame.SetWindowState(platform::WindowState::Maximised);
        frame.SetSizingBorder(false);
        return;
    }
    // On a small screen the window covers the whole screen from its top left corner, without
    // caption, sizing border or client edge, which leaves the most room for the course.
    frame.SetWidth(m_ui.ScreenWidth());
    frame.SetHeight(m_ui.ScreenHeight());
    frame.SetLeft(0);
    frame.SetTop(0);
    frame.SetCaptionBar(false);
    frame.SetSizingBorder(false);
    frame.SetClientEdge(false);
}

// Repeats until the marker file is found or the user does not answer OK. The root is read afresh
// on each turn, and a failure to read it also gives false, after its own message.
bool CCourseMgr::WaitForCourseDisc() {
    for (;;) {
        std::string root;
        if (!ReadCDRoot(root))
            return false;
        if (FileExist(root + kDiscMarker))
            return true;
        // With the root "D:\" the message names drive D and ends with "Looked for:
        // D:\ZARVENTLEVELTWO".
        const std::string text =
            "The Zarvent CD was not found in drive " + FirstCharacter(root) + "." + kNewLines +
            "Please replace CD and click OK to continue. Click CANCEL to exit this program." +
            LookedFor(root + kDiscMarker);
        if (m_ui.MessageBox(kProgramTitle, text, MessageButtons::OKCancel, MessageIcon::Warning) !=
            MessageAnswer::OK)
            return false;
    }
}

bool CCourseMgr::ReadCDRoot(std::string& root) {
    return core::Guard([this, &root] { root = m_InfoRequestor->CDRoot(); },
                       [this](const core::Error& error) { ReportCourseInformationFailure(error); });
}

bool CCourseMgr::PlayOpening() {
    // PlayPresentation lets only the cannot-play error through.
    return core::Guard([this] { PlayPresentation(true); },
                       [this](const core::Error&) {
                           m_ui.MessageBox(
                               kProgramTitle,
                               "QuickTime is not installed properly. Please run the QuickTime Install "
                               "from the Zarvent menu group.",
                               MessageButtons::OK, MessageIcon::Critical);
                       });
}

// A failing choice would otherwise end the program from inside start-up; it is shown and the course shuts
// down normally, as when no student is chosen.
bool CCourseMgr::ChooseStudent() {
    // Stays false when SelectStudent() throws, so an error and a cancelled choice lead Init() to
    // the same shutdown.
    bool chosen = false;
    core::Guard([this, &chosen] { chosen = m_StudentRecords->SelectStudent(true); },
                [this](const core::Error& error) {
                    m_ui.MessageBox(kProgramTitle,
                                    ManagerErrorText(kStudentID, error.Number(), error.Description()),
                                    MessageButtons::OK, MessageIcon::None);
                });
    return chosen;
}

bool CCourseMgr::SetUpMainMenu() {
    SetBusy(true);
    core::Variant cMenu;
    core::Variant cTutorial;
    // Both configurations are fetched under one guard: if either fails, SetUpMenu() is not called,
    // so no menu is built from half the data.
    const bool fetched = core::Guard(
        [this, &cMenu, &cTutorial] {
            cMenu = m_InfoRequestor->MenuConfig();
            cTutorial = m_InfoRequestor->TutorialConfig();
        },
        [this](const core::Error& error) { ReportCourseInformationFailure(error); });
    const bool shown = fetched && m_frmMDIMain->SetUpMenu(cMenu, cTutorial);
    // Lowered on failure too, before Init() unloads the window, because a window left busy refuses
    // to close.
    SetBusy(false);
    return shown;
}

void CCourseMgr::UnloadMainWindow() {
    m_frmMDIMain->Unload();
}

void CCourseMgr::ReportCourseInformationFailure(const core::Error& error) {
    m_ui.MessageBox(kSystemError,
                    "The Course Information component had an error #" + std::to_string(error.Number()) + " " +
                        error.Description(),
                    MessageButtons::OK, MessageIcon::Critical);
}

void CCourseMgr::ReportManagerFailure(const char* ObjID, const core::Error& error) {
    m_ui.MessageBox(kProgramTitle, ManagerErrorText(ObjID, error.Number(), error.Description()),
                    MessageButtons::OK, MessageIcon::None);
}

// Shows the opening (true) or closing (false) presentation and returns when it is over. On success
// Finished() has lowered the busy flag; on an error the handler does that and drops the form and
// the finished mark. An error other than kCannotPlay at the opening is swallowed, so a failed
// presentation holds up neither the start nor the shutdown.
void CCourseMgr::PlayPresentation(bool IsOpen) {
    SetBusy(true);
    core::Guard([this, IsOpen] { RunPresentation(IsOpen); },
                [this, IsOpen](const core::Error& error) {
                    SetBusy(false);
                    m_bOpeningFinished = false;
                    m_frmOpening.reset();
                    if (IsOpen && error.Number() == frmOpenClose::kCannotPlay)
                        throw error;
                });
}

void CCourseMgr::RunPresentation(bool IsOpen) {
    // This error ends in the handler of PlayPresentation(), so without course information the
    // presentation is simply left out.
    if (!m_InfoRequestor)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    m_frmOpening =
        std::make_unique<frmOpenClose>(m_ui, m_frmMDIMain->Frame(), static_cast<frmOpenCloseEvents&>(*this));
    m_frmOpening->Window().SetLeft(m_frmMDIMain->ChildLeft());
    m_frmOpening->Window().SetTop(m_frmMDIMain->ChildTop());
    m_frmOpening->Start(m_InfoRequestor->GetPath("MENU", "PCX"), IsOpen);
    // Waits here until Finished() sets the mark. The form is destroyed after the wait and not in
    // Finished(), which still works on it. The mark is cleared for the next presentation, which
    // would otherwise end its wait at once.
    m_ui.WaitUntil([this] { return m_bOpeningFinished; });
    m_bOpeningFinished = false;
    m_frmOpening.reset();
}

void CCourseMgr::Finished() {
    m_frmOpening->Unload();
    SetBusy(false);
    m_bOpeningFinished = true;
}

// The records, the lesson and the resources are closed before the closing presentation plays. The
// local copies keep each manager alive until its call returns, even if it reports Finished()
// meanwhile and the member is cleared.
void CCourseMgr::Shutdown() {
    if (m_StudentRecords)
        m_StudentRecords->CloseRecords();
    if (const std::shared_ptr<IToolMgr> toolMgr = m_ToolMgr)
        toolMgr->CloseLesson();
    if (const std::shared_ptr<IResourceMgr> resourceMgr = m_ResourceMgr)
        resourceMgr->CloseAll();
    PlayPresentation(false);
}

void CCourseMgr::GetProgressFileName(std::string& filename) {
    filename = StudentFile("Progress.dat");
}

void CCourseMgr::NeedStudentName(std::string& newname) {
    newname = StudentName();
}

// Checks the id, the unit's disc and the tool lists in turn, and starts the tools when all are in
// order. After a successful start the busy flag stays up until the tool manager reports "LOADED"
// or finishes; the paths that give up lower it themselves.
void CCourseMgr::NeedLesson(const std::string& LessonID, const core::Variant& ToolId,
                            const core::Variant& ToolClass) {
    SetBusy(true);
    const std::optional<LessonNumbers> numbers = ParseLessonID(LessonID);
    if (!numbers) {
        m_ui.MessageBox(kProgramTitle,
                        "The lesson '" + LessonID + "' cannot be started: its id names no lesson.",
                        MessageButtons::OK, MessageIcon::Warning);
        GiveMenuBack();
        return;
    }
    // Set before WaitForUnitDisc(), which builds the marker's name and its message from the unit
    // number.
    m_UnitNum = numbers->UnitNum;
    m_ChapterNum = numbers->ChapterNum;
    m_LessonNum = numbers->LessonNum;
    switch (WaitForUnitDisc()) {
    case DiscTest::Found:
        break;
    case DiscTest::Cancelled:
        GiveMenuBack();
        return;
    case DiscTest::Failed:
        SetBusy(false);
        UnloadMainWindow();
        return;
    }
    // Action 2 opens the progress bar, and the requests with action 1 then work on the open bar.
    // They go through QueryResource(), which creates the resource manager if there is none yet;
    // Progress() relies on that.
    QueryResource("ProgressBar", 2, core::Variant::Text("Loading Lesson"));
    QueryResource("ProgressBar", 1, core::Variant::Integer16(500));
    QueryResource("ProgressBar", 1, core::Variant::Empty());
    if (!CheckToolArrays(ToolId, ToolClass))
        return;
    // An upper bound below the lower one means an empty list. CheckToolArrays() lets it through so
    // that the learner gets this message, and StartTools() can count on a first element.
    if (ToolId.ArrayUpperBound() < ToolId.ArrayLowerBound()) {
        m_ui.MessageBox(kProgramTitle,
                        "The lesson '" + LessonID + "' cannot be started: it has no teaching tools.",
                        MessageButtons::OK, MessageIcon::Warning);
        GiveMenuBack();
        return;
    }
    StartTools(ToolId, ToolClass);
}

// Cancelled and Failed are kept apart because the caller gives the menu back after the first but
// unloads the main window after the second. For the root "D:\" and unit "2" the marker is
// "D:\CD2".
CCourseMgr::DiscTest CCourseMgr::WaitForUnitDisc() {
    for (;;) {
        std::string root;
        if (!ReadCDRoot(root))
            return DiscTest::Failed;
        const std::string marker = root + "CD" + m_UnitNum;
        if (FileExist(marker))
            return DiscTest::Found;
        const std::string text = "Could not find CD for Unit " + m_UnitNum + "." + kNewLines +
                                 "Please put correct CD into player and press OK" + LookedFor(marker);
        if (m_ui.MessageBox("Error - CD Not Found", text, MessageButtons::OKCancel, MessageIcon::Warning) !=
            MessageAnswer::OK)
            return DiscTest::Cancelled;
    }
}

// The class list may be longer than the id list but must cover its indexes. Ids 1 to 2 with
// classes 0 to 5 pass; ids 0 to 2 with classes 1 to 3 are refused, as index 0 has no class. Bounds
// are read after both values are known to be arrays.
bool CCourseMgr::CheckToolArrays(const core::Variant& ToolId, const core::Variant& ToolClass) {
    const auto isArray = [](const core::Variant& value) { return value.Kind() == core::VariantKind::Array; };
    // A class list that lacks an index of the id list would fail in the middle of loading the tools.
    const bool usable = isArray(ToolId) && isArray(ToolClass) &&
                        (ToolId.ArrayUpperBound() < ToolId.ArrayLowerBound() ||
                         (ToolClass.ArrayLowerBound() <= ToolId.ArrayLowerBound() &&
                          ToolClass.ArrayUpperBound() >= ToolId.ArrayUpperBound()));
    if (usable)
        return true;
    m_ui.MessageBox(kProgramTitle, "Bad Arrays passed into m_frmMDIMain_Lesson()", MessageButtons::OK,
                    MessageIcon::None);
    SetBusy(false);
    m_frmMDIMain->ShowMainMenu();
    return false;
}

// Loads each tool by its class and id, then runs the lesson with the first id. An error at any
// point is reported, the manager is dropped and the menu comes back, so no partly loaded lesson
// remains.
void CCourseMgr::StartTools(const core::Variant& ToolId, const core::Variant& ToolClass) {
    const bool started = core::Guard(
        [&] {
            m_ToolMgr = m_components.CreateAs<IToolMgr>(IToolMgr::kProgId);
            // Keeps the manager alive through the loop and RunLesson(), even if it reports
            // Finished() during one of these calls.
            const std::shared_ptr<IToolMgr> toolMgr = m_ToolMgr;
            toolMgr->Attach(*this, kToolMgrID);
            for (std::int32_t i = ToolId.ArrayLowerBound(); i <= ToolId.ArrayUpperBound(); ++i)
                toolMgr->LoadTool(ToolClass.Element(i).AsText(), ToolId.Element(i).AsText());
            toolMgr->RunLesson(ToolId.Element(ToolId.ArrayLowerBound()).AsText());
        },
        [this](const core::Error& error) { ReportManagerFailure(kToolMgrID, error); });
    if (started)
        return;
    m_ToolMgr.reset();
    GiveMenuBack();
}

void CCourseMgr::GiveMenuBack() {
    m_frmMDIMain->EnableMenu();
    SetBusy(false);
}

void CCourseMgr::Resize(float& Width, float& Height) {
    if (const std::shared_ptr<IToolMgr> toolMgr = m_ToolMgr)
        toolMgr->ClientResized(Width, Height);
    // A resize must not bring a resource manager into being, so these go to an existing one only.
    // They also bypass ForwardResourceRequest(), which would answer "ProgressReport" with the
    // progress file and the menu list as well.
    if (m_ResourceMgr) {
        SendToExistingResourceMgr("ProgressReport", 1, WindowOrigin());
        SendToExistingResourceMgr("Tutorial", 1, WindowOrigin());
    }
    if (m_StudentRecords)
        m_StudentRecords->ClientResized(Width, Height);
}

// Needs m_InfoRequestor, which Init() has set before it loads the main window.
void CCourseMgr::GetMenuPaths(std::string& MenuPath, std::string& MenuPCX, std::string& MenuRES) {
    MenuPath = m_InfoRequestor->GetPath("MENU", "");
    MenuPCX = m_InfoRequestor->GetPath("MENU", "PCX");
    MenuRES = m_InfoRequestor->GetPath("MENU", "RES");
}

void CCourseMgr::NeedResource(const std::string& resalias, core::Variant& msg) {
    // An empty message is replaced in the caller's own variant, so the caller sees Missing
    // afterwards.
    if (msg.IsEmpty())
        msg = core::Variant::Missing();
    QueryResource(resalias, 2, msg);
}

void CCourseMgr::QueryResource(const std::string& resalias, std::int32_t action, core::Variant& msg) {
    SendResourceRequest(resalias, action, msg);
}

void CCourseMgr::QueryResource(const std::string& resalias, std::int32_t action, const core::Variant& msg) {
    SendResourceRequest(resalias, action, msg);
}

void CCourseMgr::Progress(float& PercentDone) {
    // The progress bar is always opened first; without a resource manager there is nothing to advance.
    if (m_ResourceMgr)
        SendToExistingResourceMgr("ProgressBar", 1, core::Variant::Single(PercentDone));
}

void CCourseMgr::UserID() {
    // Read before SelectStudent() can change the current student; ChangeStudent() compares against
    // it.
    const std::string oldName = m_StudentRecords->CurrentStudent();
    m_frmMDIMain->HideMainMenu();
    // Whatever fails in the change, the menu comes back: a hidden menu takes no click or key at all.
    core::Guard([this, &oldName] { ChangeStudent(oldName); },
                [this](const core::Error& error) { ReportManagerFailure(kStudentID, error); });
    m_frmMDIMain->ShowMainMenu();
}

// Does nothing when the choice is cancelled or the same student is chosen again. SelectStudent()
// has already made the new student current, so the old one is put back for the closing. If
// CloseAll() throws, the old student stays current and the menu is not reset; UserID() reports the
// error.
void CCourseMgr::ChangeStudent(const std::string& oldName) {
    if (!m_StudentRecords->SelectStudent(false) || m_StudentRecords->CurrentStudent() == oldName)
        return;
    const std::string newName = m_StudentRecords->CurrentStudent();
    // The open resources are closed while the old student is still the current one.
    m_StudentRecords->SetCurrentStudent(oldName);
    if (const std::shared_ptr<IResourceMgr> resourceMgr = m_ResourceMgr)
        resourceMgr->CloseAll();
    m_StudentRecords->SetCurrentStudent(newName);
    m_frmMDIMain->ResetMenu();
}

// A lesson's end gives the menu back and lowers the busy flag, while the end of the resource
// manager just frees the pointer, and the next request creates a new one.
void CCourseMgr::Finished(const std::string& ObjID) {
    if (ObjID == kToolMgrID) {
        m_ToolMgr.reset();
        m_frmMDIMain->EnableMenu();
        SetBusy(false);
        return;
    }
    if (ObjID == kResourceMgrID)
        m_ResourceMgr.reset();
}

void CCourseMgr::ShowMainMenu(const std::string& ObjID) {
    SetBusy(true);
    m_frmMDIMain->ShowMainMenu();
    // Disabled before the lesson is closed: if Finished() comes during CloseLesson() it enables
    // the menu, and disabling it later would undo that.
    m_frmMDIMain->DisableMenu();
    if (ObjID == kToolMgrID) {
        if (const std::shared_ptr<IToolMgr> toolMgr = m_ToolMgr)
            toolMgr->CloseLesson();
    } else if (ObjID == kResourceMgrID) {
        if (const std::shared_ptr<IResourceMgr> resourceMgr = m_ResourceMgr)
            resourceMgr->CloseAll();
    }
    // Only a lesson's end gives the menu back; with no lesson running (or none left after CloseLesson)
    // nothing else would, and the learner would be left with a disabled menu and a window that refuses to
    // close.
    if (!m_ToolMgr)
        GiveMenuBack();
}

// Code 8 from a known manager is information. From the tool manager "LOADED" completes the start
// of the lesson and other texts are ignored; the student records' text is shown; the resource
// manager's is dropped. Code 8 from an unknown id is still shown as an error.
void CCourseMgr::ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) {
    const bool known = ObjID == kToolMgrID || ObjID == kResourceMgrID || ObjID == kStudentID;
    if (ErrorCode != kInformationCode || !known) {
        m_ui.MessageBox(kProgramTitle, ManagerErrorText(ObjID, ErrorCode, msg), MessageButtons::OK,
                        MessageIcon::None);
        return;
    }
    if (ObjID == kToolMgrID) {
        if (msg == "LOADED")
            LessonLoaded();
        return;
    }
    if (ObjID == kStudentID)
        m_ui.MessageBox("Information", msg, MessageButtons::OK, MessageIcon::None);
}

void CCourseMgr::LessonLoaded() {
    SetBusy(false);
    m_frmMDIMain->HideMainMenu();
}

void CCourseMgr::ConnectToResource(const core::Variant&, const std::string&) {}

// Creates the resource manager if needed and passes the request on. Errors are shown here and do
// not reach the caller, so NeedLesson() carries on even when the progress bar fails.
void CCourseMgr::SendResourceRequest(const std::string& resalias, std::int32_t action,
                                     const core::Variant& msg) {
    if (!EnsureResourceMgr())
        return;
    core::Guard([&] { ForwardResourceRequest(resalias, action, msg); },
                [this](const core::Error& error) { ReportManagerFailure(kResourceMgrID, error); });
}

void CCourseMgr::SendToExistingResourceMgr(const std::string& resalias, std::int32_t action,
                                           const core::Variant& msg) {
    // Taken anew for each request, since an earlier one may have ended the manager; Resize() sends
    // two in a row.
    const std::shared_ptr<IResourceMgr> resourceMgr = m_ResourceMgr;
    if (!resourceMgr)
        return;
    core::Guard([&] { resourceMgr->ResourceRequest(resalias, action, msg); },
                [this](const core::Error& error) { ReportManagerFailure(kResourceMgrID, error); });
}

// Needs an existing manager, which SendResourceRequest() ensures. For three aliases, compared
// without regard to case, the caller's message is replaced by what this class knows: the student's
// file or the window origin. Other requests pass unchanged.
void CCourseMgr::ForwardResourceRequest(const std::string& resalias, std::int32_t action,
                                        const core::Variant& msg) {
    const std::shared_ptr<IResourceMgr> resourceMgr = m_ResourceMgr;
    if (core::EqualsNoCase(resalias, "PROGRESSREPORT")) {
        // The report gets three requests: the progress file with the caller's action, then the
        // origin and the menu list with action 1.
        resourceMgr->ResourceRequest(resalias, action, core::Variant::Text(StudentFile("Progress.dat")));
        resourceMgr->ResourceRequest(resalias, 1, WindowOrigin());
        resourceMgr->ResourceRequest(resalias, 1, core::Variant::FromObject(m_frmMDIMain->GetMenuList()));
        return;
    }
    if (core::EqualsNoCase(resalias, "NOTES")) {
        resourceMgr->ResourceRequest(resalias, action, core::Variant::Text(StudentFile("Notebook")));
        return;
    }
    if (core::EqualsNoCase(resalias, "TUTORIAL")) {
        resourceMgr->ResourceRequest(resalias, action, WindowOrigin());
        return;
    }
    resourceMgr->ResourceRequest(resalias, action, msg);
}

// The pointer is cleared if Attach() fails as well, so a manager that is not attached is not used
// and the next request tries again.
bool CCourseMgr::EnsureResourceMgr() {
    if (m_ResourceMgr)
        return true;
    return core::Guard(
        [this] {
            m_ResourceMgr = m_components.CreateAs<IResourceMgr>(IResourceMgr::kProgId);
            m_ResourceMgr->Attach(*this, kResourceMgrID);
        },
        [this](const core::Error&) {
            m_ResourceMgr.reset();
            m_ui.MessageBox(kSystemError, "Resource Manager component could not be created.",
                            MessageButtons::OK, MessageIcon::Critical);
        });
}

void CCourseMgr::GetLastResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                               core::Variant& Width, core::Variant& Height) {
    m_StudentRecords->GetResPos(resalias, Left, Top, Width, Height);
}

void CCourseMgr::LogLastResPos(const std::string& resalias, const core::Variant& Left,
                               const core::Variant& Top, const core::Variant& Width,
                               const core::Variant& Height) {
    m_StudentRecords->LogResPos(resalias, Left, Top, Width, Height);
}

std::int32_t CCourseMgr::MainHwnd() const {
    return static_cast<std::int32_t>(m_frmMDIMain->Frame().Handle());
}

// The frame still belongs to the main window, so the pointer must not be used after the destructor
// has released that window.
platform::FrameWindow* CCourseMgr::MainWin() const {
    return &m_frmMDIMain->Frame();
}

std::int32_t CCourseMgr::ClientWidth() const {
    return core::ToInteger32(m_frmMDIMain->Frame().InnerWidth());
}

std::int32_t CCourseMgr::ClientHeight() const {
    return core::ToInteger32(m_frmMDIMain->Frame().InnerHeight());
}

// Empty until the student records are attached.
std::string CCourseMgr::StudentName() const {
    if (!m_StudentRecords)
        return {};
    return m_StudentRecords->CurrentStudent();
}

// An array of two Single values, left before top, giving where child windows start in the main
// window.
core::Variant CCourseMgr::WindowOrigin() const {
    return core::Variant::Array(1, {core::Variant::Single(m_frmMDIMain->ChildLeft()),
                                    core::Variant::Single(m_frmMDIMain->ChildTop())});
}

// The name is appended as it stands, so StudentFolder() must end in a separator. Needs the student
// records to be attached.
std::string CCourseMgr::StudentFile(const char* name) const {
    return m_StudentRecords->StudentFolder(m_StudentRecords->CurrentStudent()) + name;
}

// The flag serves for more than the opening its name speaks of: it is also up while the menu is
// built, a lesson starts or a lesson is being closed.
void CCourseMgr::SetBusy(bool busy) {
    m_frmMDIMain->g_bOpeningIsPlaying = busy;
}

} // namespace host
