#pragma once

#include "components/common/ButtonPanel.h"
#include "components/common/CourseCalendar.h"
#include "components/common/StudentFolders.h"
#include "components/resourcemgr/ResourceWindow.h"
#include "components/resourcemgr/ReviewSession.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace components {

// The review in its resource window: "Review: N due" as its title, then the sitting's items one by one, a
// choice of meanings behind the keys 1 to 4, feedback after each answer, and Next. Every answer goes into
// the learner's review file at once, so that closing the window in the middle loses nothing.
class ReviewWindow final : public ResourceKeys {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr const char* kNext = "NextQuestion";

    ReviewWindow(platform::Platform& ui, ResourceWindow& window, const std::filesystem::path& pictures,
                 Clock clock, CourseCalendar::Clock calendar);
    ~ReviewWindow();
    ReviewWindow(const ReviewWindow&) = delete;
    ReviewWindow& operator=(const ReviewWindow&) = delete;

    // Starts a sitting from the review file; a file that cannot be read is said in the window.
    void Open(const std::filesystem::path& reviewFile, StudentFolders::WriteCheck check = {});
    static std::string KeyName(size_t index);
    void Press(const std::string& button);

    void Key(int& keyCode) override;
    void Typed(std::string&) override {}

private:
    void ShowQuestion();
    void ShowEnd();
    void Choose(size_t choice);
    void ShowChoices(const std::vector<std::string>& choices);

    ResourceWindow& m_window;
    Clock m_clock;
    CourseCalendar::Clock m_calendar;
    std::filesystem::path m_file;
    StudentFolders::WriteCheck m_check;
    ReviewDeck m_deck;
    std::optional<ReviewSession> m_session;
    std::chrono::steady_clock::time_point m_shownAt;
    bool m_answered = false;
    std::vector<std::unique_ptr<platform::Label>> m_lblChoices;
    std::unique_ptr<platform::Label> m_lblFeedback;
    ButtonPanel m_keys;
    ButtonPanel m_buttons;
};

} // namespace components
