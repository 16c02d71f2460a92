#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "core/Error.h"
#include "platform/qt/QtVideoControl.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// This program asks for a media backend that does not exist, as on a machine without a media engine; Qt reads
// the setting when multimedia is first used, long after this.
[[maybe_unused]] const bool g_noBackend = setenv("QT_MEDIA_BACKEND", "none", 1) == 0;

TEST(NoMediaBackendTest, VideoIsNotReadyAndMoviesFailAtOnce) {
    qt::QtPlatform& ui = QtTestEnvironment::Platform();
    auto frame = ui.CreateFrameWindow();
    auto surface = ui.CreateSurface(*frame, "frmOpenClose");
    auto video = ui.CreateVideoControl(*surface, "ctlVideo");
    std::string movie = TestPictures::WriteBytes("any.mov", std::vector<std::uint8_t>(64, 0)).string();

    EXPECT_FALSE(video->VideoReady());
    video->SetWidth(640);
    EXPECT_EQ(video->Width(), 640) << "the control itself is still there";
    int number = 0;
    try {
        video->OpenMovie(movie, 0);
    } catch (const core::Error& error) {
        number = error.Number();
    }
    EXPECT_EQ(number, qt::QtVideoControl::kCannotPlayMovie);
}

} // namespace
