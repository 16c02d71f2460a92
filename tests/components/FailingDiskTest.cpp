// A lab's share that fails under a seat: full, read-only, gone, closed to this user, or the learner's lock
// file replaced. Whatever fails, the learner is told what and where, keeps the learner held before and the
// choice, and no record is lost or written anywhere else.

#include "FakeCourseMgrListen.h"
#include "components/common/LearnerSeat.h"
#include "components/studentrec/CStudentRecordsLan.h"
#include "components/studentrec/frmChooseStudent.h"
#include "components/toolmgr/ProgressLog.h"
#include "core/Error.h"
#include "host/course_tree/ProgressFile.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace components::test {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;

// The rights of an ordinary seat's user while it lives: a test run as root would pass every mode by.
class OrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    OrdinaryUser() : m_was(geteuid()) {
        if (m_was == 0 && (setegid(kNobody) != 0 || seteuid(kNobody) != 0))
            throw std::runtime_error("cannot become an ordinary user");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    ~OrdinaryUser() {
        if (m_was == 0) {
            (void)!seteuid(0);
            (void)!setegid(0);
        }
    }

private:
    uid_t m_was;
};

// A share of two learners, Anna held by this seat, with what each case does to it.
class Lab {
public:
    Lab() {
        // Every user may pass through to the share, as on a lab's server.
        fs::permissions(m_folder.Path(), fs::perms::all);
        fs::create_directories(Students());
        for (const char* name : {"Anna", "Ben"})
            fs::create_directory(Students() / name);
        OpenToAll(Students());
    }

    fs::path Students() const { return m_folder / "share" / "students"; }
    StudentFolders Folders() const { return StudentFolders(Students(), StudentFolders::Place::LabShare); }
    const TemporaryFolder& Folder() const { return m_folder; }

    // What the test made is everybody's to write again, as the fixture made it.
    static void OpenToAll(const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : kReadWrite);
        fs::permissions(folder, fs::perms::all);
    }

    // Every file under the test's folder, relative to it.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path())) {
            if (!entry.is_directory())
                files.push_back(fs::relative(entry.path(), m_folder.Path()).generic_string());
        }
        std::ranges::sort(files);
        return files;
    }

private:
    TemporaryFolder m_folder;
};

struct DiskCase {
    const char* Name;
    // Breaks the share; it stays broken while what this returns lives.
    std::function<std::shared_ptr<void>(Lab&)> Break;
    // What the learner is told, in part.
    std::function<std::string(const Lab&)> Told;
    // Whether choosing another learner fails too: with only Anna's lock file replaced it does not.
    bool BreaksTheChoice = true;
};

// The learners' folders given those modes, and this seat's user an ordinary one, while it lives.
class ClosedFolders {
public:
    ClosedFolders(Lab& lab, fs::perms modes) : m_lab(lab) {
        for (const char* name : {"Anna", "Ben"})
            fs::permissions(lab.Students() / name, modes);
        m_user.emplace();
    }
    ClosedFolders(const ClosedFolders&) = delete;
    ClosedFolders& operator=(const ClosedFolders&) = delete;
    ~ClosedFolders() {
        m_user.reset();
        Lab::OpenToAll(m_lab.Students());
    }

private:
    Lab& m_lab;
    std::optional<OrdinaryUser> m_user;
};

// The share moved away for its lifetime, as an unmounted share is.
class GoneShare {
public:
    explicit GoneShare(const Lab& lab)
        : m_from(lab.Students()), m_to(lab.Students().string() + ".unmounted") {
        fs::rename(m_from, m_to);
    }
    GoneShare(const GoneShare&) = delete;
    GoneShare& operator=(const GoneShare&) = delete;
    ~GoneShare() { fs::rename(m_to, m_from); }

private:
    fs::path m_from;
    fs::path m_to;
};

std::string PermissionDenied(const Lab&) {
    return "Permission denied";
}

const DiskCase kCases[] = {
    {"Full", [](Lab&) { return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(0)); },
     [](const Lab&) { return std::string("File too large"); }},
    // A share mounted read-only refuses as folders nobody may write do.
    {"ReadOnly",
     [](Lab& lab) {
         return std::shared_ptr<void>(std::make_shared<ClosedFolders>(
             lab, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec));
     },
     PermissionDenied},
    {"Vanished", [](Lab& lab) { return std::shared_ptr<void>(std::make_shared<GoneShare>(lab)); },
     [](const Lab& lab) { return "The students folder " + lab.Students().string() + " cannot be reached."; }},
    // Folders of another user, in no group this seat's user is in.
    {"PermissionDenied",
     [](Lab& lab) {
         return std::shared_ptr<void>(std::make_shared<ClosedFolders>(
             lab, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec));
     },
     PermissionDenied},
    // Another seat's lock file, made when Anna's folder was deleted and made anew there.
    {"LockReplaced",
     [](Lab& lab) {
         const fs::path lock = lab.Students() / "Anna" / LearnerSeat::kLockFile;
         fs::remove(lock);
         std::ofstream(lock) << "lab-pc-12\n4242\n";
         return std::shared_ptr<void>();
     },
     [](const Lab&) { return std::string("Anna is no longer held by this seat"); }, false},
};

class FailingDiskTest : public ::testing::TestWithParam<DiskCase> {
protected:
    FailingDiskTest() {
        m_frame->Show();
        m_records.Attach(m_listener, "STUDENT");
        Choose({"Anna"});
        if (!m_records.SelectStudent(true))
            throw std::runtime_error("Anna was not chosen");
        m_opened = 0;
        Lab::OpenToAll(m_lab.Students());
    }

    // The learner's picks, one for each time the choice opens.
    void Choose(std::vector<std::string> names) {
        m_ui.Post([this, names]() mutable {
            ++m_opened;
            const std::string name = names.front();
            names.erase(names.begin());
            if (!names.empty())
                Choose(names);
            m_ui.FindPictureButton("roseStudents").FireClick(ButtonOf(name));
        });
    }

    std::string ButtonOf(const std::string& name) const {
        if (name == frmChooseStudent::kCancel)
            return name;
        for (size_t index = 0;; ++index) {
            if (m_ui.FindLabel("lblStudent" + std::to_string(index + 1)).Caption() == name)
                return frmChooseStudent::ButtonName(index);
        }
    }

    Lab m_lab;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    CStudentRecordsLan m_records{m_ui, m_lab.Folders(), m_lab.Folder() / "course" / "students.txt",
                                 m_lab.Folder() / "course" / "components"};
    int m_opened = 0;
};

class ChoosingOnAFailingDiskTest : public FailingDiskTest {};
class WritingOnAFailingDiskTest : public FailingDiskTest {};

TEST_P(ChoosingOnAFailingDiskTest, ALearnerWhoCannotBeTakenIsRefusedWithWhyAndTheLearnerBeforeStays) {
    const std::vector<std::string> before = m_lab.Files();
    std::shared_ptr<void> broken;
    // The share fails while the choice is on show: it offered Ben when it opened.
    m_ui.Post([&] {
        broken = GetParam().Break(m_lab);
        Choose({"Ben", frmChooseStudent::kCancel});
    });

    EXPECT_FALSE(m_records.SelectStudent(false));

    ASSERT_EQ(m_listener.Calls().size(), 1u);
    const std::string& told = m_listener.Calls().front();
    EXPECT_TRUE(told.starts_with("ErrorNotify(STUDENT, 8, Ben cannot be chosen now.")) << told;
    EXPECT_NE(told.find(GetParam().Told(m_lab)), std::string::npos) << told;
    EXPECT_EQ(m_opened, 2) << "the choice came back";
    broken.reset();
    EXPECT_EQ(m_records.CurrentStudent(), "Anna");
    EXPECT_EQ(m_records.HeldStudent(), "Anna");
    EXPECT_TRUE(LearnerSeat::IsHeldHere(m_lab.Folders(), "Anna"));
    EXPECT_EQ(m_lab.Files(), before) << "no lock file left behind, nothing made anywhere else";
}

TEST_P(WritingOnAFailingDiskTest, TimeThatCannotBeWrittenIsKeptAndWrittenOnceTheShareIsBack) {
    const fs::path progress = m_lab.Students() / "Anna" / "Progress.dat";
    auto unsaved = std::make_shared<UnsavedProgress>();
    ProgressLog log(progress, unsaved, m_lab.Folders().WriteCheckOf("Anna"));
    log.AddTime("2.1.1.1.1", 30, 45000);
    {
        const std::shared_ptr<void> broken = GetParam().Break(m_lab);
        try {
            log.AddTime("2.1.1.1.2", 40, 45000);
            ADD_FAILURE() << "the time was written";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), 75);
            EXPECT_NE(error.Description().find(GetParam().Told(m_lab)), std::string::npos)
                << error.Description();
        }
    }
    if (!GetParam().BreaksTheChoice) {
        // The learner taken again: the lock file is this seat's once more.
        Choose({"Anna"});
        ASSERT_TRUE(m_records.SelectStudent(false));
    }

    log.AddTime("2.1.1.1.3", 50, 45000);

    const host::ProgressFile file(progress, host::ProgressFile::Mode::Read);
    ASSERT_EQ(file.RecordCount(), 4);
    EXPECT_EQ(file.ReadRecord(3).Key(), "2.1.1.1.2");
    EXPECT_EQ(file.ReadRecord(3).TotalSeconds, 40) << "the time kept while the share failed";
    EXPECT_EQ(m_lab.Files(), (std::vector<std::string>{"share/students/Anna/Progress.dat",
                                                       "share/students/Anna/Seat.lock"}));
}

std::string CaseName(const ::testing::TestParamInfo<DiskCase>& info) {
    return info.param.Name;
}

std::vector<DiskCase> CasesThatBreakTheChoice() {
    std::vector<DiskCase> cases;
    std::ranges::copy_if(kCases, std::back_inserter(cases), &DiskCase::BreaksTheChoice);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChoosingOnAFailingDiskTest, ::testing::ValuesIn(CasesThatBreakTheChoice()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Cases, WritingOnAFailingDiskTest, ::testing::ValuesIn(kCases), CaseName);

} // namespace
} // namespace components::test
