// Learners' names, run on Linux and under Wine alike: the one rule both systems share, and learners whose
// names are not ASCII, from the choice to their progress read back by the menu after a restart.
#include "FakeCourseMgrListen.h"
#include "components/common/LearnerName.h"
#include "components/studentrec/CStudentRecords.h"
#include "components/studentrec/frmChooseStudent.h"
#include "components/toolmgr/ProgressLog.h"
#include "host/course_tree/ProgressFile.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/Utf8Path.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace components::test {
namespace {

struct RefusedName {
    std::string Name;
    std::string Reason;
};

TEST(LearnerNameTest, RefusesWhatEitherSystemCannotStoreAsAFolderAndSaysWhy) {
    // Reasons are matched as part of the message. The device rule ignores letter case and looks at
    // what stands before the dot, less trailing spaces, so "prn .notes" is refused like "prn". The
    // name with the zero byte needs its length of 8 given, or the string would end at "nul" and
    // meet the device rule instead. The last entry shows that length is counted in UTF-8 bytes: 22
    // letters and 15 characters of 3 bytes make 67, over the limit, though they are only 37
    // characters.
    const std::vector<RefusedName> refused = {
        {"", "Type a name first."},
        {"CON", "Windows keeps that name for a device."},
        {"nul", "Windows keeps that name for a device."},
        {"Aux.txt", "Windows keeps that name for a device."},
        {"prn .notes", "Windows keeps that name for a device."},
        {"COM1", "Windows keeps that name for a device."},
        {"lpt9", "Windows keeps that name for a device."},
        {"COM\u00B2", "Windows keeps that name for a device."},
        {"Anna.", "it may not end with a dot or a space."},
        {"Anna ", "it may not end with a dot or a space."},
        {".hidden", "it may not start with a dot."},
        {"../Zoe", "it may not hold any of / \\ < > : \" | ? *."},
        {"back\\slash", "it may not hold any of / \\ < > : \" | ? *."},
        {"a<b", "it may not hold any of / \\ < > : \" | ? *."},
        {"a>b", "it may not hold any of / \\ < > : \" | ? *."},
        {"C:Anna", "it may not hold any of / \\ < > : \" | ? *."},
        {"Say \"hi\"", "it may not hold any of / \\ < > : \" | ? *."},
        {"a|b", "it may not hold any of / \\ < > : \" | ? *."},
        {"who?", "it may not hold any of / \\ < > : \" | ? *."},
        {"star*", "it may not hold any of / \\ < > : \" | ? *."},
        {"tab\there", "it holds a control character."},
        {std::string("nul\0byte", 8), "it holds a control character."},
        {"del\x7F", "it holds a control character."},
        {std::string(65, 'a'), "it is too long"},
        {std::string(22, 'a') +
             "\u674E\u5C0F\u9F8D\u674E\u5C0F\u9F8D\u674E\u5C0F\u9F8D\u674E\u5C0F\u9F8D\u674E\u5C0F\u9F8D",
         "it is too long"},
    };
    for (const RefusedName& name : refused) {
        const std::optional<std::string> problem = LearnerName::Problem(name.Name);
        ASSERT_TRUE(problem.has_value()) << name.Name;
        EXPECT_NE(problem->find(name.Reason), std::string::npos) << name.Name << ": " << *problem;
        // An empty name has nothing to quote, so its message stands alone. The others must begin
        // with the quoted name, which rfind from position 0 checks.
        if (!name.Name.empty()) {
            EXPECT_EQ(problem->rfind("\"" + name.Name + "\" cannot be a learner's name: ", 0), 0u)
                << *problem;
        }
    }
}

// The near misses of the refusals: a device name counts only as the whole stem, COM and LPT need
// exactly one digit after them, and 64 bytes is the longest name allowed.
TEST(LearnerNameTest, AcceptsNamesThatOnlyLookLikeDevicesOrHoldDotsInside) {
    for (const std::string& name : std::vector<std::string>{
             "Conrad", "CONSOLE", "COM10", "LPT", "Nullah", "Anna Lee", "J. R. Smith", "Jos\u00E9 Mu\u00F1oz",
             "Zo\u00EB \u03A9mega", "\u674E\u5C0F\u9F8D", "\u00C6r\u00F8sk\u00F8bing", std::string(64, 'a')})
        EXPECT_EQ(LearnerName::Problem(name), std::nullopt) << name;
}

// The four learners of the table, as the folders on disk must be named: made from UTF-8 by the standard
// library, not by the program's own conversion, so that a wrong conversion cannot agree with itself.
struct UnicodeLearner {
    std::string Name;
    std::filesystem::path OnDisk;
};

// Built once and shared, so every loop below goes through the same learners in the same order.
const std::vector<UnicodeLearner>& Learners() {
    static const std::vector<UnicodeLearner> learners = {
        {"Jos\u00E9 Mu\u00F1oz", std::filesystem::path(u8"Jos\u00E9 Mu\u00F1oz")},
        {"Zo\u00EB \u03A9mega", std::filesystem::path(u8"Zo\u00EB \u03A9mega")},
        {"\u674E\u5C0F\u9F8D", std::filesystem::path(u8"\u674E\u5C0F\u9F8D")},
        {"\u00C6r\u00F8sk\u00F8bing", std::filesystem::path(u8"\u00C6r\u00F8sk\u00F8bing")},
    };
    return learners;
}

// One start of the student records over the same folders: the records as a restart finds them.
struct RecordsRun {
    explicit RecordsRun(const std::filesystem::path& students)
        : folders(students), records(ui, folders, students / "none.txt", students / "none") {
        frame->Show();
        records.Attach(listener, "STUDENT");
    }

    // Chooses the offered learner by a click on its button, as the learner does.
    bool Choose(const std::string& name) {
        // The buttons are named by position in the offered list, counted from 0, so the name is
        // first turned into its index. A name that is not offered ends the choice before a click
        // is posted.
        const std::vector<std::string> offered = records.OfferedStudents();
        const auto found = std::ranges::find(offered, name);
        if (found == offered.end())
            return false;
        const std::string button = frmChooseStudent::ButtonName(static_cast<size_t>(found - offered.begin()));
        // The click is posted before SelectStudent is called, and the button is looked up only
        // when the posted call runs. The button name is captured by copy because the call runs
        // later than this line.
        ui.Post([this, button] { ui.FindPictureButton("roseStudents").FireClick(button); });
        // SelectStudent has to come first: CurrentStudent is compared only once the choice has
        // succeeded.
        return records.SelectStudent(false) && records.CurrentStudent() == name;
    }

    // Members are built in this order, whatever the constructor's list says: the listener needs
    // the frame, and the records are given ui and folders. Records stay last, so they are also
    // destroyed first, while the others still exist.
    StudentFolders folders;
    platform::fake::FakePlatform ui;
    std::unique_ptr<platform::FrameWindow> frame = ui.CreateFrameWindow();
    FakeCourseMgrListen listener{frame.get()};
    CStudentRecords records;
};

TEST(UnicodeLearnersTest, AreMadeListedChosenAndKeepTheirProgressAcrossARestart) {
    const TemporaryFolder folder;
    const std::filesystem::path students = folder.Path() / "students";
    std::filesystem::create_directories(students);
    {
        // The first run lives only in this block. It is gone before the restarted one is made, so
        // the second run can know the learners only from the disk.
        RecordsRun first(students);
        for (const UnicodeLearner& learner : Learners()) {
            EXPECT_EQ(first.records.AddLearner(learner.Name), std::nullopt) << learner.Name;
            ASSERT_TRUE(first.Choose(learner.Name)) << learner.Name;
            // The tool manager's write, into the folder it is given for the chosen learner.
            ProgressLog(first.folders.PathOf(first.records.CurrentStudent()) / "Progress.dat")
                .AddTime("2.1.1.1.1", 90.0 + static_cast<double>(learner.Name.size()), 46000.0);
        }
    }

    // Names are compared as paths, in the system's own form, and not turned back into text, which
    // could hide a wrong conversion.
    std::vector<std::filesystem::path> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(students))
        onDisk.push_back(entry.path().filename());
    for (const UnicodeLearner& learner : Learners())
        EXPECT_NE(std::ranges::find(onDisk, learner.OnDisk), onDisk.end()) << learner.Name;
    EXPECT_EQ(onDisk.size(), Learners().size()) << "one folder per learner, none mangled beside it";

    RecordsRun restarted(students);
    std::vector<std::string> expected;
    for (const UnicodeLearner& learner : Learners())
        expected.push_back(learner.Name);
    std::ranges::sort(expected);
    EXPECT_EQ(restarted.records.OfferedStudents(), expected);
    for (const UnicodeLearner& learner : Learners()) {
        ASSERT_TRUE(restarted.Choose(learner.Name)) << learner.Name;
        // The menu's read: the folder handed over as text, the file name put after it.
        const host::ProgressFile progress(
            platform::system::PathFromUtf8(restarted.records.StudentFolder(learner.Name) + "Progress.dat"),
            host::ProgressFile::Mode::Read);
        // One AddTime leaves two records, with the learner's time in the second. The count is
        // asserted first because the reads below rely on that record being there.
        ASSERT_EQ(progress.RecordCount(), 2) << learner.Name;
        EXPECT_EQ(progress.ReadRecord(2).Key(), "2.1.1.1.1");
        // The times differ because the names differ in bytes: 102, 101, 99 and 103 seconds in the
        // table's order. A learner who was given another's file would fail here.
        EXPECT_EQ(progress.ReadRecord(2).TotalSeconds, 90.0 + static_cast<double>(learner.Name.size()));
    }
}

// One name for each of three rules: a device, a dot at the end and a forbidden character. The
// students folder is not created beforehand, unlike in the test above.
TEST(UnicodeLearnersTest, ANameWindowsCannotStoreIsRefusedAtTheChoiceAndMakesNoFolder) {
    const TemporaryFolder folder;
    const std::filesystem::path students = folder.Path() / "students";
    RecordsRun run(students);
    for (const std::string& name : std::vector<std::string>{"CON", "Anna.", "a:b"})
        EXPECT_NE(run.records.AddLearner(name), std::nullopt) << name;
    std::error_code error;
    // Either no students folder or an empty one will do. For a missing folder is_empty sets the
    // error and answers false instead of throwing, and the second half then decides.
    EXPECT_TRUE(std::filesystem::is_empty(students, error) || !std::filesystem::exists(students));
}

} // namespace
} // namespace components::test
