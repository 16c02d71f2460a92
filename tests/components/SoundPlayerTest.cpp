/*
 * Checks that a missing sound device is reported once, by a false result and a problem text, while
 * the sound still plays silently, and that nothing is reported when the device is there.
 */
#include "components/common/SoundPlayer.h"

#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

class SoundPlayerTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    std::unique_ptr<platform::Surface> m_window = m_ui.CreateSurface(*m_frame, "frmLesson");
    components::SoundPlayer m_sound{m_ui, *m_window, "ctlSound"};
    std::filesystem::path m_file = m_folder.Write("hola.wav", "RIFF");
};

TEST_F(SoundPlayerTest, WithoutASoundDeviceTheLearnerIsToldOnceAndTheSoundsPlaySilent) {
    platform::fake::FakeVideoControl& player = m_ui.FindVideoControl("ctlSound");
    player.SetSoundDevicePresent(false);

    EXPECT_FALSE(m_sound.Play(m_file));
    EXPECT_EQ(m_sound.Problem(), components::SoundPlayer::kNoSoundDevice);
    EXPECT_TRUE(player.Playing()) << "the sound plays on, silent";

    // The device is still absent, but the second call returns true and clears the problem: the
    // result says whether there is news for the learner, not whether anything was heard.
    EXPECT_TRUE(m_sound.Play(m_file)) << "said once";
    EXPECT_EQ(m_sound.Problem(), "");
}

TEST_F(SoundPlayerTest, WithASoundDeviceNothingIsSaid) {
    EXPECT_TRUE(m_sound.Play(m_file));
    EXPECT_EQ(m_sound.Problem(), "");
    EXPECT_TRUE(m_ui.FindVideoControl("ctlSound").Playing());
}

} // namespace
