#pragma once

#include "components/common/StudentFolders.h"
#include "host/course/IStudentRecords.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Platform;
}

namespace components {

class frmChooseStudent;

// The student records of the demo: a folder for each student (StudentFolders), chosen in a window of the
// main window. The students offered are those with a folder and those named in the course's student list
// (one name a line), read afresh each time the choice opens; with none the choice opens to add a learner. A
// student's folder is made when the student is chosen. The network records (CStudentRecordsLan) are these,
// with a claim on the chosen student.
class CStudentRecords : public host::IStudentRecords {
public:
    static constexpr const char* kPlacesFile = "ResourcePlaces.txt";

    CStudentRecords(platform::Platform& ui, StudentFolders folders, std::filesystem::path studentList,
                    std::filesystem::path pictures);
    ~CStudentRecords() override = default;
    CStudentRecords(const CStudentRecords&) = delete;
    CStudentRecords& operator=(const CStudentRecords&) = delete;

    core::Variant Attach(host::ICourseMgrListen& listener, const std::string& ObjID) override;
    // Fills the four values with the stored place; leaves them as they are when none is stored.
    void GetResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top, core::Variant& Width,
                   core::Variant& Height) override;
    // Stores the place in the current student's folder; values that are not numbers store nothing. A place
    // that cannot be stored is reported to the course manager.
    void LogResPos(const std::string& resalias, const core::Variant& Left, const core::Variant& Top,
                   const core::Variant& Width, const core::Variant& Height) override;
    std::string CurrentStudent() const override { return m_current; }
    void SetCurrentStudent(const std::string& vData) override { m_current = vData; }
    std::string StudentFolder(const std::string& studentName) override;
    // Shows the choice and waits for it, keeping the interface alive. True when a student was chosen; false
    // after Cancel (offered when not at start-up), or when the main window or the records close meanwhile.
    // A student that cannot be had (held elsewhere, a folder or lock file that cannot be made or written) is
    // refused with a message to the course manager that says why and where, and the choice opens again; the
    // student chosen before stays the current one meanwhile.
    bool SelectStudent(bool atStartUp) override;
    void CloseRecords() override { m_closed = true; }
    void ClientResized(float&, float&) override {}

    // The students offered: folders and listed names, sorted, each once.
    std::vector<std::string> OfferedStudents() const;
    // Adds a learner typed in the choice, for both the local and the network records: the name must be a
    // plain folder name (StudentFolders::IsUsableName), not empty and not taken, letter case aside; the
    // folder is made exclusively, so that a folder another seat has just made refuses the name. Answers what
    // is wrong with the name; nothing when the learner was added.
    std::optional<std::string> AddLearner(const std::string& typed);

protected:
    const StudentFolders& Folders() const { return m_folders; }
    // Makes the chosen student, whose folder exists, this course's own. The words that tell the learner why
    // the student cannot be had; nothing when it is had. Every student can be had here.
    virtual std::optional<std::string> Claim(const std::string& name);

private:
    // Makes the student's folder and claims it; the words that tell the learner why not, nothing when had.
    std::optional<std::string> Take(const std::string& name);
    // Shows the window and waits for the learner's choice; nothing, with the window hidden, after Cancel or
    // a close.
    std::optional<std::string> WaitForChoice(frmChooseStudent& window);
    bool WaitingGoesOn() const;
    std::filesystem::path PlacesFile() const;

    platform::Platform& m_ui;
    StudentFolders m_folders;
    std::filesystem::path m_studentList;
    std::filesystem::path m_pictures;
    host::ICourseMgrListen* m_listener = nullptr;
    std::string m_ObjID;
    std::string m_current;
    bool m_closed = false;
};

} // namespace components
