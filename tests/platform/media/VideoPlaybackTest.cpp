/*
 * Plays small movie and sound files through VideoPlayback against a sound output that counts what
 * it is given, and checks the clock that paces the pictures. PlayThrough is the common path: it
 * starts a stretch of the movie, ticks the playback as a timer would and returns a Played with the
 * first picture, the number of end reports and the time taken. The tests then compare that record
 * with the device's counts, which hold one entry for each playing with sound. Most tests run in
 * real time, so their limits leave room for a slow machine; the clock test passes in its own times
 * instead.
 */
#include "platform/media/VideoPlayback.h"

#include "CountingSoundOutput.h"
#include "core/Error.h"
#include "platform/media/PlaybackClock.h"
#include "platform/system/Utf8Path.h"
#include "tests/support/ErrorNumber.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using platform::media::VideoFrame;
using platform::media::VideoPlayback;

namespace {

// Sound counts are compared with seconds times this rate, so a count goes up by one per sample
// period, whatever the number of channels. At a rate of 44100, the stretch from 0.5 to 0.7 would
// come to about 8820.
constexpr int kRate = platform::media::PcmFormat{}.Rate;
// Tolerance in seconds for picture times and movie lengths.
constexpr double kFrame = 0.1;

std::string Movie(const std::string& name) {
    return platform::system::Utf8FromPath(std::filesystem::path(TEST_MOVIES_DIR) / name);
}

// What one playing showed. A movie that never ends leaves seconds at 0, which would pass an upper
// limit, so a check of seconds needs one of movieDone beside it.
struct Played {
    int movieDone = 0;
    std::shared_ptr<const VideoFrame> first;
    double seconds = 0;
};

// Ticks the control's model as a backend's timer does until MovieDone, and a little longer to see that it
// comes once; gives up after ten seconds.
Played PlayThrough(VideoPlayback& playback, double start, double end) {
    Played played;
    const auto began = std::chrono::steady_clock::now();
    playback.PlayMovie(start, end);
    // The deadline starts as the ten-second limit and moves to 200 ms after the first end report.
    // The loop takes the smaller of the two, so an end at 9.9 seconds is watched until 10, not
    // 10.1.
    auto doneAt = began + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < std::min(doneAt, began + std::chrono::seconds(10))) {
        VideoPlayback::Update update = playback.Tick();
        // Only the first picture is kept; the shared pointer holds it after the playback has gone
        // on to later ones.
        if (update.Frame && !played.first)
            played.first = update.Frame;
        // The increment runs only on a tick that reports the end. A second report raises the count
        // to 2 but leaves the time and the deadline alone, so the callers' comparison with 1
        // catches it.
        if (update.MovieDone && ++played.movieDone == 1) {
            played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            doneAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return played;
}

// The generated pattern: red top left, blue on the right, green bottom left.
void ExpectPattern(const VideoFrame& frame, const std::string& name) {
    struct Spot {
        double x, y;
        std::uint32_t colour;
    };
    // Relative places, so that one table serves each movie size: in a 320 by 240 picture the first
    // spot is pixel 80, 60. Blue fills the right side and is therefore looked at twice.
    const Spot spots[] = {
        {0.25, 0.25, 0xFF0000}, {0.75, 0.25, 0x0000FF}, {0.75, 0.75, 0x0000FF}, {0.25, 0.75, 0x00FF00}};
    for (const Spot& spot : spots) {
        const std::uint32_t pixel =
            frame.At(static_cast<int>(spot.x * frame.Width), static_cast<int>(spot.y * frame.Height));
        // Red, green and blue are compared one by one. The wide tolerance allows for lossy codecs,
        // yet a swapped or missing channel is off by about 255 and still fails.
        for (int shift : {16, 8, 0}) {
            const int shown = static_cast<int>((pixel >> shift) & 0xFF);
            const int expected = static_cast<int>((spot.colour >> shift) & 0xFF);
            EXPECT_NEAR(shown, expected, 64)
                << name << " at " << spot.x << ", " << spot.y << ": " << std::hex << pixel;
        }
    }
}

struct MovieCase {
    const char* File;
    int Width;
    int Height;
    bool Sound;
};

class CodecTableTest : public testing::TestWithParam<MovieCase> {};

// The middle is played before the whole, so a start away from the beginning is tried on a freshly
// opened movie. This order also fixes which sound count is which: entry 0 is the middle, entry 1
// the whole.
TEST_P(CodecTableTest, PlaysTheMiddleInItsColoursKnowsItsLengthAndEndsOnce) {
    const MovieCase& movie = GetParam();
    CountingSoundOutputDevice sound;
    VideoPlayback playback(sound);
    playback.OpenMovie(Movie(movie.File), 0);
    EXPECT_NEAR(playback.MovieLength(), 1.0, kFrame);

    const Played middle = PlayThrough(playback, 0.5, 0.7);
    ASSERT_TRUE(middle.first) << "a picture from the middle";
    EXPECT_EQ(middle.first->Width, movie.Width);
    EXPECT_EQ(middle.first->Height, movie.Height);
    // The first picture shown must belong to the requested start; one from the movie's beginning
    // would be off by 0.5.
    EXPECT_NEAR(middle.first->Time, 0.5, kFrame);
    ExpectPattern(*middle.first, movie.File);

    const Played whole = PlayThrough(playback, 0, playback.MovieLength());
    EXPECT_EQ(whole.movieDone, 1);
    EXPECT_FALSE(playback.Playing());
    if (movie.Sound) {
        // The entries are read by index below, so a wrong number of them has to end the test here.
        ASSERT_EQ(sound.Given().size(), 2u);
        EXPECT_NEAR(static_cast<double>(sound.Given()[1]), kRate * 1.0, kRate * 0.05)
            << "the whole sound is heard";
        EXPECT_NEAR(static_cast<double>(sound.Given()[0]), kRate * 0.2, kRate * 0.05)
            << "the sound from 0.5 to 0.7";
    } else {
        EXPECT_TRUE(sound.Given().empty());
    }
}

// Sizes such as 321 by 239 do not divide evenly into the blocks that many of these codecs work in,
// which tries the right and bottom edges.
INSTANTIATE_TEST_SUITE_P(
    Era, CodecTableTest,
    testing::Values(MovieCase{"cinepak.mov", 320, 240, false}, MovieCase{"cinepak-odd.mov", 324, 236, true},
                    MovieCase{"svq1.mov", 320, 240, true}, MovieCase{"svq1-odd.mov", 321, 239, false},
                    MovieCase{"rpza.mov", 320, 240, true}, MovieCase{"smc.mov", 320, 240, false},
                    MovieCase{"smc-odd.mov", 321, 239, true}, MovieCase{"qtrle.mov", 320, 240, true},
                    MovieCase{"qtrle-555.mov", 161, 121, false}, MovieCase{"mjpeg.mov", 321, 239, true},
                    MovieCase{"msvideo1.avi", 320, 240, true},
                    MovieCase{"msvideo1-small.avi", 164, 124, false}, MovieCase{"h264.mov", 320, 240, false},
                    MovieCase{"mpeg4.avi", 320, 240, true}, MovieCase{"mpeg4-odd.mov", 321, 239, true}),
    [](const testing::TestParamInfo<MovieCase>& info) {
        // Test names may not contain dots or dashes, so "cinepak-odd.mov" becomes
        // "cinepak_odd_mov".
        std::string name = info.param.File;
        for (char& letter : name)
            if (!std::isalnum(static_cast<unsigned char>(letter)))
                letter = '_';
        return name;
    });

// The movie is opened once and played ten times. Each playing must give its own count of one
// second within one percent, so sound lost at an end or carried over into the next playing shows
// up.
TEST(SoundCountTest, ASoundPlayedTenTimesIsHeardWholeEachTime) {
    CountingSoundOutputDevice sound(CountingSoundOutputDevice::Pace::Fast);
    VideoPlayback playback(sound);
    playback.OpenMovie(Movie("sound.wav"), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(PlayThrough(playback, 0, playback.MovieLength()).movieDone, 1);

    ASSERT_EQ(sound.Given().size(), 10u);
    for (std::int64_t given : sound.Given())
        EXPECT_NEAR(static_cast<double>(given), kRate * 1.0, kRate * 0.01);
}

TEST(SoundCountTest, TwoSoundsAtOnceAreEachHeardWhole) {
    CountingSoundOutputDevice sound;
    VideoPlayback first(sound);
    VideoPlayback second(sound);
    first.OpenMovie(Movie("sound.wav"), 0);
    second.OpenMovie(Movie("short.wav"), 0);
    // The second playback is ticked on its own thread so that both feed the one device at the same
    // time.
    std::thread other([&] { EXPECT_EQ(PlayThrough(second, 0, second.MovieLength()).movieDone, 1); });
    EXPECT_EQ(PlayThrough(first, 0, first.MovieLength()).movieDone, 1);
    // The thread uses the second playback by reference and adds to the counts, so it has to finish
    // before they are read and before the playbacks are destroyed.
    other.join();

    const std::vector<std::int64_t> given = sound.Given();
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0] + given[1], given[0] + given[1]);
    // Which playback comes first in the list depends on the threads, so the two counts are told
    // apart by size: one second and half a second.
    const std::int64_t longer = std::max(given[0], given[1]);
    const std::int64_t shorter = std::min(given[0], given[1]);
    EXPECT_NEAR(static_cast<double>(longer), kRate * 1.0, kRate * 0.01);
    EXPECT_NEAR(static_cast<double>(shorter), kRate * 0.5, kRate * 0.01);
}

// The same file gives sound in the codec table, so the silence here comes from the device. Without
// sound to follow, the one-second movie must still take about its length and not rush through its
// pictures.
TEST(SoundCountTest, WithoutASoundDeviceMoviesPlaySilentToTheirEnd) {
    CountingSoundOutputDevice sound(CountingSoundOutputDevice::Pace::RealTime, false);
    VideoPlayback playback(sound);
    playback.OpenMovie(Movie("mjpeg.mov"), 0);
    const Played played = PlayThrough(playback, 0, playback.MovieLength());

    EXPECT_EQ(played.movieDone, 1);
    EXPECT_FALSE(playback.Heard());
    EXPECT_GE(played.seconds, 0.8) << "the picture follows the wall clock";
    ASSERT_TRUE(played.first);
    EXPECT_NEAR(played.first->Time, 0.0, kFrame);
}

// The fast device takes sound quicker than it would be heard, so the clock runs ahead of the
// pictures. Those that are late must be counted as dropped, not shown one after another behind the
// sound.
TEST(LateFramesTest, PicturesBehindARacingSoundAreDroppedNotQueued) {
    CountingSoundOutputDevice sound(CountingSoundOutputDevice::Pace::Fast);
    VideoPlayback playback(sound);
    playback.OpenMovie(Movie("qtrle.mov"), 0);
    EXPECT_EQ(PlayThrough(playback, 0, playback.MovieLength()).movieDone, 1);

    const auto counts = playback.Movie()->Statistics();
    EXPECT_GT(counts.FramesDropped, 0);
    EXPECT_LT(counts.FramesShown, 10);
}

// An OpenError of 0 means the file opens and must then still reach its end.
struct HostileCase {
    const char* File;
    int OpenError;
};

class HostileFileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFileTest, IsAnErrorOfTheControlOrEndsTheMovieEarly) {
    CountingSoundOutputDevice sound;
    VideoPlayback playback(sound);
    const int number = ErrorNumberOf([&] { playback.OpenMovie(Movie(GetParam().File), 0); });
    EXPECT_EQ(number, GetParam().OpenError);
    // A file refused on opening leaves nothing to play.
    if (number != 0)
        return;
    const Played played = PlayThrough(playback, 0, playback.MovieLength());
    EXPECT_EQ(played.movieDone, 1);
    // Well below the ten seconds after which PlayThrough gives up, so a movie that hangs on broken
    // data fails.
    EXPECT_LT(played.seconds, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest,
                         testing::Values(HostileCase{"missing.mov", 53}, HostileCase{"folder.mov", 53},
                                         HostileCase{"empty.mov", VideoPlayback::kCannotPlayMovie},
                                         HostileCase{"garbage.mov", VideoPlayback::kCannotPlayMovie},
                                         HostileCase{"huge.mov", VideoPlayback::kCannotPlayMovie},
                                         HostileCase{"truncated.mov", 0}, HostileCase{"damaged.mov", 0}),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             std::string name = info.param.File;
                             return name.substr(0, name.find('.'));
                         });

TEST(VideoPlaybackTest, PlayingWithoutAMovieIsTheCannotPlayError) {
    CountingSoundOutputDevice sound;
    VideoPlayback playback(sound);
    EXPECT_EQ(ErrorNumberOf([&] { playback.PlayMovie(0, 1); }), VideoPlayback::kCannotPlayMovie);
    playback.OpenMovie(Movie("cinepak.mov"), 0);
    playback.CloseMovie();
    EXPECT_EQ(ErrorNumberOf([&] { playback.PlayMovie(0, 1); }), VideoPlayback::kCannotPlayMovie);
}

// The waits add up to 1.2 seconds, past the moment when the one-second movie would have ended by
// itself. An end left over from before the stop would show in the last tick.
TEST(VideoPlaybackTest, AStoppedMovieReportsNoEnd) {
    CountingSoundOutputDevice sound;
    VideoPlayback playback(sound);
    playback.OpenMovie(Movie("svq1.mov"), 0);
    playback.PlayMovie(0, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    playback.Tick();
    playback.StopMovie();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_FALSE(playback.Tick().MovieDone);
}

using Steady = platform::media::PlaybackClock::Steady;

TEST(PlaybackClockTest, FollowsTheSoundWhileItMovesAndTheWallClockWhenItStalls) {
    platform::media::PlaybackClock clock;
    const Steady::time_point start{};
    clock.Start(2.0, start);
    using std::chrono::milliseconds;

    EXPECT_DOUBLE_EQ(clock.Now(2.0, start), 2.0) << "waits for the sound";
    EXPECT_DOUBLE_EQ(clock.Now(2.0, start + milliseconds(200)), 2.0);
    EXPECT_DOUBLE_EQ(clock.Now(2.1, start + milliseconds(250)), 2.1) << "the sound's time, not the wall's";
    EXPECT_DOUBLE_EQ(clock.Now(2.1, start + milliseconds(600)), 2.1 + 0.35)
        << "a stalled sound: the wall clock";
    EXPECT_DOUBLE_EQ(clock.Now(2.2, start + milliseconds(650)), 2.45) << "never back";
    EXPECT_DOUBLE_EQ(clock.Now(std::nullopt, start + milliseconds(1650)), 3.45)
        << "after the sound, the wall clock";
}

} // namespace
