/*
 * Runs the choice of a learner and keeps that learner's window places. SelectStudent shows a
 * window, waits for it in WaitForChoice and hands the name to Take, which makes the folder and
 * asks Claim; only a name that passes both becomes m_current. GetResPos and LogResPos find their
 * file through m_current and do nothing while it is empty. Attach has to come first: SelectStudent
 * throws without a listener, and LogResPos reports its failures to it.
 */
#include "components/studentrec/CStudentRecords.h"

#include "components/common/ChildPlacement.h"
#include "components/common/CourseTextFile.h"
#include "components/common/VariantNumber.h"
#include "components/studentrec/ResourcePlaces.h"
#include "components/studentrec/frmChooseStudent.h"
#include "core/Error.h"
#include "core/Guard.h"
#include "core/Text.h"
#include "host/course/ICourseMgrListen.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdint>

namespace components {

namespace {

// The code of a report the course manager shows as it stands.
constexpr std::int32_t kInformation = 8;

std::vector<std::string> ListedNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::vector<std::string> lines;
    // A list that cannot be read names nobody; the learners with folders are still offered.
    core::Guard([&] { lines = CourseTextFile::ReadLines(file).value_or(std::vector<std::string>{}); },
                [](const core::Error&) {});
    for (std::string& line : lines) {
        // The test for an empty line comes first because front() needs a character. Lines that
        // start with # and names that cannot be folders are left out, as a chosen name becomes a
        // folder.
        if (!line.empty() && line.front() != '#' && StudentFolders::IsUsableName(line))
            names.push_back(std::move(line));
    }
    return names;
}

} // namespace

CStudentRecords::CStudentRecords(platform::Platform& ui, StudentFolders folders,
                                 std::filesystem::path studentList, std::filesystem::path pictures)
    : m_ui(ui), m_folders(std::move(folders)), m_studentList(std::move(studentList)),
      m_pictures(std::move(pictures)) {}

core::Variant CStudentRecords::Attach(host::ICourseMgrListen& listener, const std::string& ObjID) {
    // Only the address is kept, so the listener has to live as long as these records call it.
    m_listener = &listener;
    m_ObjID = ObjID;
    return core::Variant::Boolean(true);
}

void CStudentRecords::GetResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                                core::Variant& Width, core::Variant& Height) {
    if (m_current.empty())
        return;
    const std::optional<ResourcePlaces::Place> place = ResourcePlaces(PlacesFile()).Find(resalias);
    if (!place)
        return;
    // Places are stored as doubles but go out in single precision, so about seven digits survive.
    Left = core::Variant::Single(static_cast<float>(place->Left));
    Top = core::Variant::Single(static_cast<float>(place->Top));
    Width = core::Variant::Single(static_cast<float>(place->Width));
    Height = core::Variant::Single(static_cast<float>(place->Height));
}

void CStudentRecords::LogResPos(const std::string& resalias, const core::Variant& Left,
                                const core::Variant& Top, const core::Variant& Width,
                                const core::Variant& Height) {
    const std::optional<double> left = VariantNumber::Of(Left);
    const std::optional<double> top = VariantNumber::Of(Top);
    const std::optional<double> width = VariantNumber::Of(Width);
    const std::optional<double> height = VariantNumber::Of(Height);
    if (m_current.empty() || !left || !top || !width || !height)
        return;
    // Checked first: a lab's learner whose folder is gone is not given one anew somewhere the other seats
    // may not look. A window's place is no record to keep for later.
    core::Guard(
        [&] {
            m_folders.CheckWrite(m_current);
            m_folders.Create(m_current);
            ResourcePlaces(PlacesFile()).Store(resalias, {*left, *top, *width, *height});
        },
        [this](const core::Error& error) {
            m_listener->ErrorNotify(m_ObjID, error.Number(), error.Description());
        });
}

std::string CStudentRecords::StudentFolder(const std::string& studentName) {
    return m_folders.FolderOf(studentName);
}

std::vector<std::string> CStudentRecords::OfferedStudents() const {
    std::vector<std::string> names = m_folders.Names();
    const std::vector<std::string> listed = ListedNames(m_studentList);
    // A learner with a folder who is also listed is in here twice. Sorting puts equal names side
    // by side, which unique needs: Ann, Bob and Ann, Cid end as Ann, Bob, Cid. The comparison is
    // exact, so Ann and ann would both stay.
    names.insert(names.end(), listed.begin(), listed.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> CStudentRecords::AddLearner(const std::string& typed) {
    // Trimmed first, so that the checks, the folder and the messages all use the same name.
    const std::string name = core::TrimSpaces(typed);
    if (std::optional<std::string> problem = LearnerName::Problem(name))
        return problem;
    const std::string taken = "There is already a learner called " + name + ". Type another name.";
    // A listed learner may have no folder yet, so looking at the folders alone would miss that the
    // name is taken.
    for (const std::string& offered : OfferedStudents()) {
        if (core::EqualsNoCase(offered, name))
            return taken;
    }
    std::optional<std::string> problem;
    core::Guard(
        [&] {
            if (!m_folders.Add(name))
                problem = taken;
        },
        [&](const core::Error& error) { problem = "The learner cannot be added: " + error.Description(); });
    return problem;
}

bool CStudentRecords::SelectStudent(bool atStartUp) {
    if (m_listener == nullptr || m_listener->MainWin() == nullptr)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    // A close left over from before would otherwise make WaitingGoesOn end the new wait at once.
    m_closed = false;
    // A pass ends in one of three ways: no choice returns false, a refusal is reported and opens a
    // new window, and a learner who is had becomes m_current and returns true.
    while (true) {
        // Made anew each time, so that it offers the students as they are now.
        frmChooseStudent window(
            m_ui, *m_listener->MainWin(), m_pictures, [this] { return OfferedStudents(); }, !atStartUp,
            [this](const std::string& name) { return AddLearner(name); },
            m_folders.Problem().value_or(std::string()));
        const std::optional<std::string> choice = WaitForChoice(window);
        if (!choice)
            return false;
        // The choice stays on show behind the refusal, and is offered again after it.
        if (const std::optional<std::string> refusal = Take(*choice)) {
            m_listener->ErrorNotify(m_ObjID, kInformation, *refusal);
            continue;
        }
        window.Window().Hide();
        m_current = *choice;
        return true;
    }
}

// The folder is made before the claim because Claim relies on it being there. An error from either
// step becomes a refusal text, so that SelectStudent can offer the choice again instead of
// failing.
std::optional<std::string> CStudentRecords::Take(const std::string& name) {
    std::optional<std::string> refusal;
    core::Guard(
        [&] {
            m_folders.Create(name);
            refusal = Claim(name);
        },
        [&](const core::Error& error) { refusal = name + " cannot be chosen now. " + error.Description(); });
    return refusal;
}

// CStudentRecordsLan overrides this to take a seat for the learner.
std::optional<std::string> CStudentRecords::Claim(const std::string&) {
    return std::nullopt;
}

std::optional<std::string> CStudentRecords::WaitForChoice(frmChooseStudent& window) {
    ChildPlacement(m_ui, *m_listener).Place(window.Window(), 0, 0);
    window.Window().Show();
    m_ui.WaitUntil([&] { return window.Decided() || !WaitingGoesOn(); });
    // The wait ends on a decision or on a close, and both must be told apart from a real choice:
    // decided without a choice is Cancel, undecided means the main window or the records went
    // away.
    if (!window.Decided() || !window.Choice()) {
        window.Window().Hide();
        return std::nullopt;
    }
    return window.Choice();
}

// Asked again throughout the wait, so a CloseRecords that arrives while the choice is open ends it
// through m_closed.
bool CStudentRecords::WaitingGoesOn() const {
    // A main window closed meanwhile will never deliver the click.
    return !m_closed && m_listener->MainWin() != nullptr && m_listener->MainWin()->Visible();
}

// Worked out from m_current at each call, so a change of learner changes the file. Callers check
// first that m_current is not empty.
std::filesystem::path CStudentRecords::PlacesFile() const {
    return m_folders.PathOf(m_current) / kPlacesFile;
}

} // namespace components
