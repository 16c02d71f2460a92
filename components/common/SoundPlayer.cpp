/*
 * Plays one sound at a time through an invisible video control. Play closes the previous movie
 * before opening the next, and m_open tells both Play and the destructor whether there is one to
 * close.
 */
#include "components/common/SoundPlayer.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "platform/system/Utf8Path.h"

namespace components {

SoundPlayer::SoundPlayer(platform::Platform& ui, platform::Surface& window, std::string name)
    : m_player(ui.CreateVideoControl(window, std::move(name))) {
    m_player->SetLeft(0);
    m_player->SetTop(0);
    m_player->SetWidth(1);
    m_player->SetHeight(1);
    m_player->SetVisible(false);
}

SoundPlayer::~SoundPlayer() {
    // An error from closing is dropped, as an exception leaving a destructor would end the
    // program.
    if (m_open)
        core::Guard([this] { m_player->CloseMovie(); }, [](const core::Error&) {});
}

bool SoundPlayer::Play(const std::filesystem::path& file) {
    if (!m_player->VideoReady()) {
        m_problem = "No sound: this computer has no media player for it.";
        return false;
    }
    m_problem.clear();
    const bool played = core::Guard(
        [&] {
            if (m_open) {
                m_player->StopMovie();
                m_player->CloseMovie();
                // Cleared before the next file is opened, so that a failed opening does not lead
                // to a second close.
                m_open = false;
            }
            std::string path = platform::system::Utf8FromPath(file);
            m_player->OpenMovie(path, 0);
            m_open = true;
            double end = m_player->MovieLength();
            m_player->PlayMovie(0, end, false);
        },
        [&](const core::Error& error) { m_problem = "No sound: " + error.Description(); });
    // Only the first such Play returns false, to get the notice shown; later ones report success.
    if (played && !m_player->SoundDevicePresent() && !m_toldNoDevice) {
        m_toldNoDevice = true;
        m_problem = kNoSoundDevice;
        return false;
    }
    return played;
}

} // namespace components
