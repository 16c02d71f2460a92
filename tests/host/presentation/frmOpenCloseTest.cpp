/*
 * Drives the window that plays an opening or closing movie, with a fake platform in place of a
 * real screen, video engine and timer. A fresh folder of placeholder files and a new window are
 * set up before each test body; Start then takes the folder and a flag, true for the opening and
 * false for the closing. Clicks, movie ends and timer ticks are fired by hand, and the outcome is
 * read from the listener's count, the fake controls and the log of video calls. A finish that goes
 * through the timer therefore shows up only after Tick.
 */
#include "host/presentation/frmOpenClose.h"

#include "core/Error.h"
#include "host/startup/modMain.h"
#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace host {
namespace {

namespace fs = std::filesystem;

class CountingListener : public frmOpenCloseEvents {
public:
    void Finished() override { ++finished; }
    int finished = 0;
};

class frmOpenCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test has its own folder, so files removed by one cannot upset another. The name of
        // a parameterised test holds a slash, as in ".../0", which simply gives one more folder
        // level.
        folder = fs::path(TEST_BINARY_DIR) / "frmOpenCloseTest" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        // One byte is content enough here, as the fakes are only asked for paths and existence.
        for (const char* name : {"introbkgd.bmp", "opening.mov", "closebkgd.bmp", "closing.mov"})
            std::ofstream(folder / name) << "x";
        window = std::make_unique<frmOpenClose>(ui, *frame, listener);
    }
    // The switch is a global of the whole program, so a test that sets it would change the
    // openings of the tests after it.
    void TearDown() override { g_bDisableDirectDraw = false; }

    std::string Folder() const { return folder.string(); }
    // The controls can be looked up before Start, because the window has already made them in
    // SetUp.
    platform::fake::FakeVideoControl& Video() { return ui.FindVideoControl("ctlVideo"); }
    platform::fake::FakeTimer& Timer() { return ui.FindTimer("ctlTimerVideo"); }
    platform::fake::FakeSurface& Surface() { return ui.FindSurface("frmOpenClose"); }
    // Keeps the log lines about the movie itself and drops property changes, with the order
    // unchanged, so back() is the last thing done to the movie.
    std::vector<std::string> VideoCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : ui.Log().Lines("ctlVideo"))
            if (line.find("Movie") != std::string::npos)
                calls.push_back(line);
        return calls;
    }

    // The order of these members matters: the frame is made from ui, and the window, declared
    // last, is destroyed before the listener, frame and platform it was given.
    platform::fake::FakePlatform ui;
    std::unique_ptr<platform::FrameWindow> frame = ui.CreateFrameWindow();
    CountingListener listener;
    fs::path folder;
    std::unique_ptr<frmOpenClose> window;
};

class GraphicPathTest : public frmOpenCloseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GraphicPathTest, OpeningFindsItsFilesWithOrWithoutTheTrailingSeparator) {
    const std::string path = GetParam() ? Folder() + "/" : Folder();
    window->Start(path, true);
    EXPECT_EQ(Video().OpenPath(), (folder / "opening.mov").string());
    ASSERT_NE(Surface().Picture(), nullptr);
    EXPECT_EQ(Surface().Picture()->Source(), folder / "introbkgd.bmp");
    EXPECT_TRUE(Surface().Visible());
    EXPECT_TRUE(Video().Playing());
    EXPECT_EQ(Video().PlayStart(), 0);
    EXPECT_EQ(Video().PlayEnd(), 3);
    EXPECT_EQ(Video().UseDirectDraw(), std::optional<bool>(true));
    // Left, top, width and height are compared as one list, so a failure prints the whole
    // rectangle.
    EXPECT_EQ(std::vector<int>({Video().Left(), Video().Top(), Video().Width(), Video().Height()}),
              std::vector<int>({0, 69, 640, 307}));
    EXPECT_TRUE(Video().Visible());
    EXPECT_EQ(listener.finished, 0);
}

INSTANTIATE_TEST_SUITE_P(TrailingSeparator, GraphicPathTest, ::testing::Bool());

TEST_F(frmOpenCloseTest, ClosingUsesItsOwnFilesAndNeverTouchesDirectDraw) {
    window->Start(Folder(), false);
    EXPECT_EQ(Video().OpenPath(), (folder / "closing.mov").string());
    EXPECT_EQ(Surface().Picture()->Source(), folder / "closebkgd.bmp");
    // The optional stays empty until the property is set, which tells "left alone" from "set to
    // false" as in the next test.
    EXPECT_FALSE(Video().UseDirectDraw().has_value());
    EXPECT_TRUE(Video().Playing());
}

TEST_F(frmOpenCloseTest, DisableDirectDrawSwitchTurnsDirectDrawOffForTheOpening) {
    // The window was built in SetUp, so this works only because the switch is read during Start.
    g_bDisableDirectDraw = true;
    window->Start(Folder(), true);
    EXPECT_EQ(Video().UseDirectDraw(), std::optional<bool>(false));
}

TEST_F(frmOpenCloseTest, ClickOnTheWindowSkipsTheOpeningAtOnce) {
    window->Start(Folder(), true);
    // A click on the window finishes inside the click itself: no timer tick is needed before the
    // count is 1.
    Surface().FireClick();
    EXPECT_EQ(listener.finished, 1);
    EXPECT_EQ(VideoCalls().back(), "ctlVideo.CloseMovie()");
    // The movie is stopped first and closed after, so StopMovie is the last call but one.
    EXPECT_EQ(VideoCalls()[VideoCalls().size() - 2], "ctlVideo.StopMovie()");
}

TEST_F(frmOpenCloseTest, ClickAsTheWindowAppearsSkipsTheOpeningBeforeItPlays) {
    // The click is queued before Start and no events are run afterwards, so it has to be handled
    // inside Start, ahead of PlayMovie.
    ui.Post([this] { Surface().FireClick(); });
    window->Start(Folder(), true);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(Video().Playing());
    EXPECT_EQ(VideoCalls().back(), "ctlVideo.CloseMovie()");
    const std::vector<std::string> calls = VideoCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("ctlVideo.PlayMovie", 0) == 0; }),
              0);
}

// The window shows before the movie loads; a click meanwhile skips the opening once the movie could start.
struct LoadingClickCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    bool onTheVideo;
};

class LoadingClickTest : public frmOpenCloseTest, public ::testing::WithParamInterface<LoadingClickCase> {};

TEST_P(LoadingClickTest, ClickWhileTheMovieLoadsSkipsTheOpeningAsSoonAsItCouldStart) {
    bool shownWhileLoading = false;
    // Starts at -1 so that a callback that never ran cannot pass for the expected 0.
    int finishedWhileLoading = -1;
    Video().SetWhileLoading([&] {
        shownWhileLoading = Surface().Visible();
        if (GetParam().onTheVideo)
            Video().FireVideoClick();
        else
            Surface().FireClick();
        finishedWhileLoading = listener.finished;
    });

    window->Start(Folder(), true);

    EXPECT_TRUE(shownWhileLoading);
    // During loading the click is only remembered: the count is still 0 inside the callback and 1
    // once Start has returned.
    EXPECT_EQ(finishedWhileLoading, 0);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(Video().Playing());
    // Even a click on the video, which goes through the timer during play, needs no tick here.
    EXPECT_FALSE(Timer().Enabled());
    const std::vector<std::string> calls = VideoCalls();
    EXPECT_EQ(calls.back(), "ctlVideo.CloseMovie()");
    // Searching backwards from position 0 is a test for a prefix, so PlayMovie counts whatever its
    // arguments are.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("ctlVideo.PlayMovie", 0) == 0; }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Clicks, LoadingClickTest,
                         ::testing::Values(LoadingClickCase{"Window", false},
                                           LoadingClickCase{"Video", true}),
                         [](const ::testing::TestParamInfo<LoadingClickCase>& info) {
                             return info.param.what;
                         });

TEST_F(frmOpenCloseTest, ClickOnTheVideoFinishesTheOpeningFromTheTimerTick) {
    window->Start(Folder(), true);
    // A click on the video only arms the timer; the movie is stopped and closed from the tick,
    // after the video's own event has returned.
    Video().FireVideoClick();
    EXPECT_EQ(listener.finished, 0);
    EXPECT_TRUE(Timer().Enabled());
    EXPECT_EQ(Timer().Interval(), 1);
    EXPECT_TRUE(Timer().Tick());
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(VideoCalls()[VideoCalls().size() - 2], "ctlVideo.StopMovie()");
}

TEST_F(frmOpenCloseTest, ClicksDuringTheClosingDoNothing) {
    window->Start(Folder(), false);
    Surface().FireClick();
    Video().FireVideoClick();
    // The timer is checked as well as the count, since a video click that was not ignored would
    // show up there first.
    EXPECT_FALSE(Timer().Enabled());
    EXPECT_EQ(listener.finished, 0);
    EXPECT_TRUE(Video().Playing());
}

class MovieEndTest : public frmOpenCloseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MovieEndTest, MovieThatEndsByItselfIsClosedWithoutBeingStopped) {
    window->Start(Folder(), GetParam());
    Video().FireMovieDone();
    EXPECT_EQ(listener.finished, 0);
    EXPECT_TRUE(Timer().Tick());
    EXPECT_EQ(listener.finished, 1);
    const std::vector<std::string> calls = VideoCalls();
    EXPECT_EQ(calls.back(), "ctlVideo.CloseMovie()");
    // A movie that ran to its end goes straight to CloseMovie; StopMovie belongs to the skipped
    // ones.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ctlVideo.StopMovie()"), 0);
}

INSTANTIATE_TEST_SUITE_P(OpeningAndClosing, MovieEndTest, ::testing::Bool());

TEST_F(frmOpenCloseTest, VideoEngineNotReadyRaisesTheCannotPlayErrorAndShowsNothing) {
    Video().SetReady(false);
    try {
        window->Start(Folder(), true);
        FAIL() << "Start returned";
    } catch (const core::Error& error) {
        // 0x80040201 is larger than a signed 32-bit number can hold, so the error number is
        // compared as unsigned.
        EXPECT_EQ(static_cast<std::uint32_t>(error.Number()), 0x80040201u);
    }
    EXPECT_FALSE(Surface().Visible());
    // An empty path shows that the readiness check comes before the movie is opened.
    EXPECT_TRUE(Video().OpenPath().empty());
}

TEST_F(frmOpenCloseTest, ClosingPlaysEvenWhenTheEngineSaysItIsNotReady) {
    Video().SetReady(false);
    window->Start(Folder(), false);
    EXPECT_TRUE(Video().Playing());
}

TEST_F(frmOpenCloseTest, MissingBackgroundRaisesThePlatformErrorWithoutFinished) {
    // The file goes after the window was built, so the error must come from Start, where the
    // picture is read.
    fs::remove(folder / "introbkgd.bmp");
    try {
        window->Start(Folder(), true);
        FAIL() << "Start returned";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), core::ErrorNumber::kFileNotFound);
    }
    EXPECT_EQ(listener.finished, 0);
    EXPECT_FALSE(Surface().Visible());
}

TEST_F(frmOpenCloseTest, UnloadAfterAFinishKeepsAnArmedTimerFromFinishingAgain) {
    window->Start(Folder(), true);
    // The first click arms the timer and the second finishes at once, which leaves a tick pending
    // after the finish. Unload disarms it, so Tick returns false and the count stays at 1.
    Video().FireVideoClick();
    Surface().FireClick();
    window->Unload();
    EXPECT_FALSE(Timer().Tick());
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(Surface().Visible());
}

} // namespace
} // namespace host
