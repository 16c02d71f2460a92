/*
 * Checks that a learner on a shared folder can be held by one seat at a time, and that adding
 * learners and writing progress stay whole when several seats work at once. Other seats are real
 * child processes, since the hold has to work between processes and end when one is killed. In the
 * fixture tests the learner's picks are posted to the fake platform before SelectStudent is
 * called, because that call returns only after the choice is over. Pipes tell child processes when
 * to start, or the parent when they are ready or done.
 */
#include "FakeCourseMgrListen.h"
#include "components/common/LearnerSeat.h"
#include "components/studentrec/CStudentRecordsLan.h"
#include "components/studentrec/frmChooseStudent.h"
#include "components/toolmgr/ProgressLog.h"
#include "host/course_tree/ProgressFile.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace components::test {
namespace {

constexpr const char* kOtherSeat = "lab-pc-12";

// Another seat of the lab, a process of its own on the same shared folder.
class OtherSeat {
public:
    // Holds the student until killed.
    static OtherSeat Holding(const StudentFolders& folders, const std::string& name) {
        // The child sends one byte through the pipe once it has tried to take the learner, so a
        // test that gets past Holding knows that the learner is held.
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("pipe failed");
        ChildProcess child = ChildProcess::Fork([&] {
            // Set in the child's own environment, before Take, so the hold carries this seat's
            // name while the test process keeps its own.
            setenv("COURSEHOST_SEAT", kOtherSeat, 1);
            folders.Create(name);
            const auto taken = LearnerSeat::Take(folders, name);
            const char signal = std::holds_alternative<LearnerSeat>(taken) ? 'y' : 'n';
            (void)!write(ready[1], &signal, 1);
            // The learner is held as long as the taken object lives, so the process must stay
            // here; returning would end the hold.
            pause();
            return 0;
        });
        char signal = 0;
        const bool told = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        close(ready[1]);
        if (!told || signal != 'y')
            throw std::runtime_error("the other seat could not take " + name);
        return OtherSeat(std::move(child));
    }

    // True when that seat could take the student now (and let go again).
    static bool CouldTake(const StudentFolders& folders, const std::string& name) {
        // A process of its own asks, and its exit code carries the answer: 0 for taken, 1 for
        // refused. The hold made by a successful try ends with the child.
        return ChildProcess::Fork([&] {
                   return std::holds_alternative<LearnerSeat>(LearnerSeat::Take(folders, name)) ? 0 : 1;
               }).Wait() == 0;
    }

    void Kill() { m_process.Kill(); }

private:
    explicit OtherSeat(ChildProcess process) : m_process(std::move(process)) {}

    ChildProcess m_process;
};

class StudentRecordsLanTest : public ::testing::Test {
protected:
    StudentRecordsLanTest() {
        m_frame->Show();
        m_records.Attach(m_listener, "STUDENT");
    }

    StudentFolders Shared() const { return StudentFolders(m_folder / "share"); }

    // The learner's picks, one for each time the choice opens; every choice shown is kept in Shown.
    void ChooseInTurn(std::deque<std::string> names) {
        // Posted work runs while SelectStudent waits, so this must be called first, and with at
        // least one name. The next pick is posted before the click because a refused click can
        // open the choice again. With Anna and Ben, the first run posts Ben and clicks Anna, and
        // the second clicks Ben.
        m_ui.Post([this, names]() mutable {
            Shown.push_back(ShownNames());
            const std::string name = names.front();
            names.pop_front();
            if (!names.empty())
                ChooseInTurn(names);
            m_ui.FindPictureButton("roseStudents").FireClick(ButtonOf(name));
        });
    }

    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (size_t index = 0; index < frmChooseStudent::kPerPage; ++index) {
            // FindLabel throws for a name that is not on the window, which is how the end of a
            // short page is found.
            try {
                names.push_back(m_ui.FindLabel("lblStudent" + std::to_string(index + 1)).Caption());
            } catch (const std::out_of_range&) {
                break;
            }
        }
        return names;
    }

    std::string ButtonOf(const std::string& name) const {
        // The cancel pick is already a button name. A learner's button is named by its place on
        // the page shown now, so it has to be looked up at the moment of the click.
        if (name == frmChooseStudent::kCancel)
            return name;
        const std::vector<std::string> names = ShownNames();
        for (size_t index = 0; index < names.size(); ++index) {
            if (names[index] == name)
                return frmChooseStudent::ButtonName(index);
        }
        throw std::runtime_error(name + " is not offered");
    }

    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    FakeCourseMgrListen m_listener{m_frame.get()};
    CStudentRecordsLan m_records{m_ui, Shared(), m_folder / "course" / "students.txt",
                                 m_folder / "course" / "components"};
    std::vector<std::vector<std::string>> Shown;
};

TEST_F(StudentRecordsLanTest, AStudentHeldAtAnotherSeatIsRefusedWithWhereAndTheChoiceComesBack) {
    Shared().Create("Ben");
    OtherSeat other = OtherSeat::Holding(Shared(), "Anna");
    ChooseInTurn({"Anna", "Ben"});

    ASSERT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(m_listener.Calls(),
              std::vector<std::string>{"ErrorNotify(STUDENT, 8, Anna is learning at lab-pc-12 now.)"});
    EXPECT_EQ(Shown.size(), 2u) << "the choice opened again after the refusal";
    EXPECT_EQ(m_records.CurrentStudent(), "Ben");
    EXPECT_EQ(m_records.HeldStudent(), "Ben");
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Ben")) << "this seat holds Ben now";
}

TEST_F(StudentRecordsLanTest, AStudentIsFreeOnceTheSeatThatHeldItIsKilled) {
    OtherSeat other = OtherSeat::Holding(Shared(), "Anna");
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Anna"));

    // Killing the process leaves it no chance to let go by itself, so the hold must be one that
    // ends with its process.
    other.Kill();
    ChooseInTurn({"Anna"});

    ASSERT_TRUE(m_records.SelectStudent(true));
    EXPECT_EQ(m_records.CurrentStudent(), "Anna");
    EXPECT_TRUE(m_listener.Calls().empty());
}

TEST_F(StudentRecordsLanTest, TheChoiceReadsTheSharedFolderAfreshEachTimeItOpens) {
    Shared().Create("Anna");
    OtherSeat other = OtherSeat::Holding(Shared(), "Anna");
    m_ui.Post([this] {
        Shown.push_back(ShownNames());
        // Another seat adds a learner while this one is choosing.
        Shared().Create("Cleo");
        // Posted before the click: Anna is refused, and the choice that opens again needs a pick
        // waiting for it. That second opening has to list Cleo, who was added after the first.
        ChooseInTurn({"Cleo"});
        m_ui.FindPictureButton("roseStudents").FireClick(ButtonOf("Anna"));
    });

    ASSERT_TRUE(m_records.SelectStudent(true));

    EXPECT_EQ(Shown, (std::vector<std::vector<std::string>>{{"Anna"}, {"Anna", "Cleo"}}));
    EXPECT_EQ(m_records.CurrentStudent(), "Cleo");
}

TEST_F(StudentRecordsLanTest, AChangeOfLearnerLetsTheOldOneGoOnlyOnceTheNewOneIsHeld) {
    Shared().Create("Anna");
    ChooseInTurn({"Anna"});
    ASSERT_TRUE(m_records.SelectStudent(true));
    Shared().Create("Ben");
    OtherSeat other = OtherSeat::Holding(Shared(), "Ben");

    ChooseInTurn({"Ben", frmChooseStudent::kCancel});
    EXPECT_FALSE(m_records.SelectStudent(false));
    EXPECT_EQ(m_records.HeldStudent(), "Anna") << "a refused change keeps the learner";
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Anna"));

    other.Kill();
    ChooseInTurn({"Ben"});
    EXPECT_TRUE(m_records.SelectStudent(false));
    EXPECT_EQ(m_records.HeldStudent(), "Ben");
    EXPECT_TRUE(OtherSeat::CouldTake(Shared(), "Anna"));
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Ben"));
}

TEST_F(StudentRecordsLanTest, ChoosingTheStudentThisSeatHoldsAgainKeepsIt) {
    Shared().Create("Anna");
    ChooseInTurn({"Anna"});
    ASSERT_TRUE(m_records.SelectStudent(true));

    // The learner is already held by this very process, which must not count as held at another
    // seat: no error is sent and the hold is still there afterwards.
    ChooseInTurn({"Anna"});
    EXPECT_TRUE(m_records.SelectStudent(false));

    EXPECT_TRUE(m_listener.Calls().empty());
    EXPECT_EQ(m_records.HeldStudent(), "Anna");
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Anna"));
}

TEST_F(StudentRecordsLanTest, ClosingTheRecordsKeepsTheStudentUntilTheRecordsAreGone) {
    auto records = std::make_unique<CStudentRecordsLan>(m_ui, Shared(), m_folder / "course" / "students.txt",
                                                        m_folder / "course" / "components");
    records->Attach(m_listener, "STUDENT");
    Shared().Create("Anna");
    ChooseInTurn({"Anna"});
    ASSERT_TRUE(records->SelectStudent(true));

    records->CloseRecords();
    EXPECT_FALSE(OtherSeat::CouldTake(Shared(), "Anna")) << "the lesson still writes at shutdown";

    records.reset();
    EXPECT_TRUE(OtherSeat::CouldTake(Shared(), "Anna"));
}

// A share that is not there (not mounted, say) is said to be so, and no seat makes it on its own disk.
TEST(StudentRecordsLanShareTest, AShareThatCannotBeReachedIsSaidSoAndNeverMade) {
    const TemporaryFolder folder;
    platform::fake::FakePlatform ui;
    const std::unique_ptr<platform::FrameWindow> frame = ui.CreateFrameWindow();
    frame->Show();
    FakeCourseMgrListen listener{frame.get()};
    // Neither mnt nor students exists, so the check at the end on mnt shows that no part of the
    // path was made.
    const std::filesystem::path share = folder / "mnt" / "students";
    CStudentRecordsLan records{ui, StudentFolders(share, StudentFolders::Place::LabShare),
                               folder / "course" / "students.txt", folder / "course" / "components"};
    records.Attach(listener, "STUDENT");
    std::string hint;
    std::string refusal;
    // Reads the hint, types a name and presses Return, then reads the hint again as the refusal.
    // Closing the frame ends the choice, so SelectStudent can return, with false.
    ui.Post([&] {
        hint = ui.FindLabel("lblHint").Caption();
        auto& window = ui.FindSurface("frmChooseStudent");
        window.FireKeyPress("Ben");
        window.FireKeyDown(platform::kKeyReturn, 0);
        refusal = ui.FindLabel("lblHint").Caption();
        frame->Close();
    });

    EXPECT_FALSE(records.SelectStudent(true));

    const std::string unreachable = "The students folder " + share.string() + " cannot be reached.";
    EXPECT_EQ(hint, unreachable);
    EXPECT_EQ(refusal, "The learner cannot be added: " + unreachable);
    EXPECT_FALSE(std::filesystem::exists(folder / "mnt"));
}

TEST(LearnerSeatTest, ASeatThatHasNotWrittenItsNameYetIsAnotherSeat) {
    EXPECT_EQ(LearnerSeat::HeldElsewhere("Anna", ""), "Anna is learning at another seat now.");
}

// Seats that add the same learner at once: one of them adds it, every other is refused.
TEST(StudentFoldersAddTest, OfSeatsAddingTheSameStudentAtOnceExactlyOneSucceeds) {
    constexpr int kSeats = 4;
    constexpr int kRounds = 25;
    TemporaryFolder folder;
    const StudentFolders shared(folder / "share");
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "Learner" + std::to_string(round);
        // The pipe is a starting gate: no byte is ever written, and each child's read returns when
        // the last write end is closed.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<ChildProcess> seats;
        for (int seat = 0; seat < kSeats; ++seat) {
            seats.push_back(ChildProcess::Fork([&] {
                // The child inherits a copy of the write end; kept open, it would stop the read
                // below from ever ending.
                close(start[1]);
                char go = 0;
                (void)!read(start[0], &go, 1);
                return shared.Add(name) ? 0 : 1;
            }));
        }
        close(start[0]);
        // Closing the pipe lets every seat go at the same moment.
        close(start[1]);
        int added = 0;
        for (ChildProcess& seat : seats) {
            // Exit code 1 is a proper refusal; any other code but 0 is a breakdown, which must not
            // be counted as a refusal.
            const int result = seat.Wait();
            ASSERT_TRUE(result == 0 || result == 1) << "a seat failed with " << result;
            added += result == 0 ? 1 : 0;
        }
        EXPECT_EQ(added, 1) << name;
    }
    EXPECT_FALSE(shared.Add("Learner0")) << "an existing student is refused in this process too";
    EXPECT_EQ(shared.Names().size(), static_cast<size_t>(kRounds));
}

TEST(LearnerSeatTest, TheSeatIsNamedBySettingOrElseByTheHost) {
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    {
        const EnvironmentVariable seat("COURSEHOST_SEAT", "lab-pc-07");
        EXPECT_EQ(LearnerSeat::ThisSeat().HostName, "lab-pc-07");
    }
    const EnvironmentVariable seat("COURSEHOST_SEAT", std::nullopt);
    EXPECT_EQ(LearnerSeat::ThisSeat().HostName, host);
    EXPECT_EQ(LearnerSeat::ThisSeat().ProcessId, getpid());
}

// What a reader finds in a progress file at any moment: whole records, a header naming one of them, and only
// the keys written. Empty when all is well, else what is wrong.
std::string Torn(const std::filesystem::path& file, const std::vector<std::string>& keys) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as well, since the reader may come before a seat has
    // made it.
    if (!in)
        return "";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty() || bytes.size() % ProgressLog::kRecordLength != 0)
        return "a file of " + std::to_string(bytes.size()) + " bytes";
    const size_t records = bytes.size() / ProgressLog::kRecordLength;
    // The first two bytes are a number, low byte first: 4 and 1 give 4 + 256, or 260. Going
    // through unsigned char keeps bytes above 127 from turning negative. Record 1 is the header,
    // so the number must be from 2 to the record count.
    const auto last =
        static_cast<size_t>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    if (last < 2 || last > records)
        return "a header naming record " + std::to_string(last) + " of " + std::to_string(records);
    for (size_t record = 2; record <= records; ++record) {
        std::string key = bytes.substr((record - 1) * ProgressLog::kRecordLength, ProgressLog::kKeyLength);
        // Keys are padded with blanks. For a key of blanks only, npos + 1 is 0 and the whole key
        // goes.
        key.erase(key.find_last_not_of(' ') + 1);
        if (std::ranges::find(keys, key) == keys.end())
            return "a record of key \"" + key + "\"";
    }
    return "";
}

// Two seats write the progress of their own learners on the shared folder at the same time, round after
// round, while a third reads both files: every read finds whole files, and at the end every second is there.
TEST(TwoSeatsTest, BothWriteTheirLearnersProgressAtOnceAndNoRecordIsTorn) {
    constexpr int kRounds = 150;
    const std::vector<std::string> keys{"2.1.1.1.1", "2.1.1.1.2", "2.1.1.2.1"};
    TemporaryFolder folder;
    const StudentFolders shared(folder / "share");
    int running[2];
    ASSERT_EQ(pipe(running), 0);
    std::vector<ChildProcess> seats;
    for (const std::string learner : {"Anna", "Ben"}) {
        seats.push_back(ChildProcess::Fork([&] {
            close(running[0]);
            shared.Create(learner);
            const auto seat = LearnerSeat::Take(shared, learner);
            if (!std::holds_alternative<LearnerSeat>(seat))
                return 2;
            ProgressLog log(std::filesystem::path(shared.FolderOf(learner)) / "Progress.dat");
            // The rounds go through the three keys in turn, one second each time, so each key ends
            // with 50 seconds and each file with 150.
            for (int round = 0; round < kRounds; ++round)
                log.AddTime(keys[static_cast<size_t>(round) % keys.size()], 1, 45000 + round);
            return 0;
        }));
    }
    // The parent's own copy of the write end must go, or the read below would never reach the end
    // of the pipe.
    close(running[1]);
    // The pipe reads its end once both seats are done.
    fcntl(running[0], F_SETFL, O_NONBLOCK);
    std::vector<std::string> torn;
    int reads = 0;
    // Nothing is written to the pipe: read gives -1 while a seat still runs, which keeps the loop
    // going, and 0 once both have ended. A torn file ends it early.
    for (char ignored = 0; read(running[0], &ignored, 1) != 0 && torn.empty(); ++reads) {
        for (const std::string learner : {"Anna", "Ben"}) {
            if (std::string fault = Torn(shared.Root() / learner / "Progress.dat", keys); !fault.empty())
                torn.push_back(learner + ": " + fault);
        }
    }
    close(running[0]);
    for (ChildProcess& seat : seats)
        EXPECT_EQ(seat.Wait(), 0);

    EXPECT_EQ(torn, std::vector<std::string>{}) << "after " << reads << " reads";
    for (const std::string learner : {"Anna", "Ben"}) {
        const host::ProgressFile file(shared.Root() / learner / "Progress.dat",
                                      host::ProgressFile::Mode::Read);
        // The header counts as a record, so three keys make four. Adding time for a key again must
        // add to its record and not make a new one.
        ASSERT_EQ(file.RecordCount(), 1 + static_cast<int>(keys.size())) << learner;
        double seconds = 0;
        for (int record = 2; record <= file.RecordCount(); ++record)
            seconds += file.ReadRecord(record).TotalSeconds;
        EXPECT_EQ(seconds, kRounds) << learner;
    }
}

} // namespace
} // namespace components::test
