/*
 * Drives the video control through the platform interfaces with real playback of a movie about one
 * second long. The movie is made once for the suite, while the frame, surface, control and event
 * counter are new for each test. PlayMovie returns while the movie runs, and its end arrives as an
 * event, so the tests wait with QTest's functions, which keep the event loop running. Tests that
 * need the movie call OpenOrSkip() and then have to check IsSkipped() themselves.
 */
#include "platform/qt/QtVideoControl.h"

#include "QtTestEnvironment.h"
#include "TestMovie.h"
#include "TestPictures.h"
#include "core/Error.h"
#include "tests/support/ErrorNumber.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

class RecordingVideoEvents : public VideoEvents {
public:
    void OnMovieDone() override { ++done; }
    void OnVideoClick() override { ++clicks; }
    int done = 0;
    int clicks = 0;
};

class QtVideoControlTest : public testing::Test {
protected:
    // Stays empty where ffmpeg is not installed; OpenOrSkip() turns that into a skip instead of a
    // failure.
    static void SetUpTestSuite() { s_movie = TestMovie::Make(TestPictures::Folder(), 1.0); }

    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        surface = Ui().CreateSurface(*frame, "frmOpenClose");
        video = Ui().CreateVideoControl(*surface, "ctlVideo");
        video->SetListener(&events);
        video->BringToFront();
        video->SetLeft(0);
        video->SetTop(69);
        video->SetWidth(640);
        video->SetHeight(307);
        frame->Show();
        surface->Show();
    }
    // Members are destroyed in reverse order, so events goes before video. Clearing the listener
    // here keeps the control from reporting to a counter that is already gone. A test may have
    // dropped video itself, hence the check.
    void TearDown() override {
        if (video)
            video->SetListener(nullptr);
    }
    // Reaches what the VideoControl interface does not offer, such as the widget and the playback.
    // Throws std::bad_cast if the platform made another kind of control.
    qt::QtVideoControl& Control() const { return dynamic_cast<qt::QtVideoControl&>(*video); }
    // GTEST_SKIP returns from this function only, so the calling test goes on unless it checks
    // IsSkipped() and returns.
    void OpenOrSkip() {
        if (!s_movie)
            GTEST_SKIP() << "ffmpeg is not installed";
        std::string path = s_movie->string();
        video->OpenMovie(path, 0);
    }

    static std::optional<std::filesystem::path> s_movie;
    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<VideoControl> video;
    RecordingVideoEvents events;
};

std::optional<std::filesystem::path> QtVideoControlTest::s_movie;

TEST_F(QtVideoControlTest, IsPlacedLikeAnyControl) {
    EXPECT_EQ(Control().Video()->geometry(), QRect(0, 69, 640, 307));
    EXPECT_TRUE(video->Visible());
    video->SetUseDirectDraw(false);
    EXPECT_FALSE(Control().UseDirectDraw());
}

TEST_F(QtVideoControlTest, DefaultBackendIsReady) {
    EXPECT_TRUE(video->VideoReady());
}

TEST_F(QtVideoControlTest, OpenedMovieKnowsItsLength) {
    OpenOrSkip();
    if (IsSkipped())
        return;

    // The movie was asked for with 1.0 seconds; the bounds allow 0.1 less and 0.3 more.
    EXPECT_GE(video->MovieLength(), 0.9);
    EXPECT_LE(video->MovieLength(), 1.3);
}

TEST_F(QtVideoControlTest, PlaysWhileTheCallReturnsAndReportsTheEnd) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    double end = video->MovieLength();

    video->PlayMovie(0, end, true);

    // No event loop has run since PlayMovie returned, so the movie must still be playing and its
    // end unreported, even with true as the last argument.
    EXPECT_TRUE(Control().Playing());
    EXPECT_EQ(events.done, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.done > 0; }, 10000));
    // Gives a second report time to arrive; without this wait the count of exactly 1 would prove
    // little.
    QTest::qWait(300);
    EXPECT_EQ(events.done, 1);
    const auto counts = Control().Playback().Movie()->Statistics();
    EXPECT_GT(counts.FramesShown, 5) << "the pictures reach the screen; dropped " << counts.FramesDropped;
    EXPECT_FALSE(Control().Playing());
}

// The test movie's colour bars are 4:3: painted with their shape kept, they leave black edges at both sides
// of the control's wider rectangle. Closing the movie leaves the rectangle black.
TEST_F(QtVideoControlTest, FramesArePaintedInTheRectangleUntilTheMovieCloses) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    double end = video->MovieLength();
    video->PlayMovie(0, end, true);
    // The first frame comes only once the event loop runs, so a grab straight after PlayMovie
    // could find nothing painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Control().Video()->Frame().isNull(); }, 10000));

    const QImage playing = Control().Video()->grab().toImage();
    // At a height of 307 a 4:3 picture is about 409 wide, which leaves some 115 black pixels on
    // either side of the 640. So x = 320 lies in the picture and x = 10 in the left edge.
    EXPECT_NE(playing.pixelColor(320, 40), QColor(Qt::black)) << "the picture fills the middle";
    EXPECT_EQ(playing.pixelColor(10, 150), QColor(Qt::black)) << "the picture keeps its shape";

    video->CloseMovie();
    const QImage closed = Control().Video()->grab().toImage();
    EXPECT_EQ(closed.pixelColor(320, 40), QColor(Qt::black));
}

TEST_F(QtVideoControlTest, StoppedMovieReportsNoEnd) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    double end = video->MovieLength();
    video->PlayMovie(0, end, true);
    QTest::qWait(200);

    video->StopMovie();
    // Longer than what is left of the movie after 200 ms, so an end that was still pending would
    // be reported within this wait.
    QTest::qWait(1500);

    EXPECT_EQ(events.done, 0);
    EXPECT_FALSE(Control().Playing());
}

TEST_F(QtVideoControlTest, EndBeforeTheMoviesOwnEndsPlaybackThere) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    double end = 0.4;

    QElapsedTimer clock;
    clock.start();
    video->PlayMovie(0, end, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.done > 0; }, 10000));

    // The clock starts before PlayMovie, so reaching the end at 0.4 seconds takes at least 400 ms
    // on it. A smaller value would mean the end was reported early.
    EXPECT_GE(clock.elapsed(), 400);
    ASSERT_NE(Control().Video()->Shown(), nullptr);
    // Shown() still holds the last frame after the end; its time may pass 0.4 by less than 0.05
    // seconds.
    EXPECT_LT(Control().Video()->Shown()->Time, 0.45) << "no frame after the end is shown";
}

TEST_F(QtVideoControlTest, ClosedMovieCannotBePlayed) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    video->CloseMovie();
    double end = 1;

    EXPECT_FALSE(Control().Playback().Open());
    EXPECT_EQ(ErrorNumberOf([&] { video->PlayMovie(0, end, true); }), qt::QtVideoControl::kCannotPlayMovie);
}

TEST_F(QtVideoControlTest, MissingOrBrokenMoviesAreErrors) {
    std::string missing = (TestPictures::Folder() / "missing.mov").string();
    std::string broken =
        TestPictures::WriteBytes("broken.mov", std::vector<std::uint8_t>(4096, 0x33)).string();

    // The two failures have different numbers: a path with no file gives 53, while a file that
    // exists but holds 4096 equal bytes instead of a movie gives kCannotPlayMovie.
    EXPECT_EQ(ErrorNumberOf([&] { video->OpenMovie(missing, 0); }), 53);
    EXPECT_EQ(ErrorNumberOf([&] { video->OpenMovie(broken, 0); }), qt::QtVideoControl::kCannotPlayMovie);
}

TEST_F(QtVideoControlTest, ClickOnThePictureIsReported) {
    // The window has to be on the screen before a simulated click can be relied on. No movie is
    // open here: the control reports clicks without one. The point is in the widget's own
    // coordinates.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Control().Video()->window()));

    QTest::mouseClick(Control().Video(), Qt::LeftButton, {}, QPoint(320, 150));

    EXPECT_EQ(events.clicks, 1);
}

TEST_F(QtVideoControlTest, MayBeDroppedWhilePlaying) {
    OpenOrSkip();
    if (IsSkipped())
        return;
    double end = video->MovieLength();
    video->PlayMovie(0, end, true);
    QTest::qWait(100);

    // Destroys the control in mid-play. The wait then runs past the movie's end, so a callback
    // left behind would show up as a report or a crash.
    video.reset();
    QTest::qWait(1500);

    EXPECT_EQ(events.done, 0);
}

} // namespace
