#pragma once

#include "components/common/ButtonRing.h"
#include "components/common/ToolContent.h"
#include "platform/Platform.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// What a teaching tool tells the lesson it runs in.
class TeachingToolEvents {
public:
    // The tool's buttons changed: the keyboard's stops are taken anew.
    virtual void ButtonsChanged() = 0;
    // A quiz ended with that score in percent; answers the best score the learner's records keep, nothing
    // when it could not be kept.
    virtual std::optional<int> QuizDone(int percent) = 0;
    // The learner met a phrase: it becomes an item to review.
    virtual void PhraseShown(const ToolContent::Phrase& phrase) = 0;
    // A question is on show, and the learner's first answer to it; the time between them counts in how
    // well the items it asks about are known.
    virtual void QuestionShown() = 0;
    virtual void QuestionAnswered(const ToolContent::Question& question, bool right) = 0;
    // Keeps the learner's last recording (a WAV file's bytes) in the learner's folder; answers where, or
    // nothing when it could not be kept (the reason is reported).
    virtual std::optional<std::filesystem::path> KeepRecording(std::string_view wave) = 0;

protected:
    ~TeachingToolEvents() = default;
};

// Where a tool draws: the lesson window's area between the lesson's title and its own buttons, pixels 30 to
// 610 across and 140 to 395 down.
struct ToolPlace {
    platform::Platform& Ui;
    platform::Surface& Window;
    // The course folder: "pictures", "sounds" and the components' button pictures in "components".
    std::filesystem::path Course;
    std::string ToolId;
    TeachingToolEvents& Events;
};

// One teaching tool of a lesson, on show in the lesson window; it goes when the learner moves to the next.
class TeachingTool {
public:
    virtual ~TeachingTool() = default;
    // The tool's buttons that are on, in the keyboard's order.
    virtual std::vector<ButtonRing::Stop> Stops() const = 0;
    // A button pressed by a click or by Enter.
    virtual void Press(const std::string& button) = 0;
    // A key that the tool answers itself (a digit for an answer); true when it took it.
    virtual bool TakeKey(int keyCode) {
        static_cast<void>(keyCode);
        return false;
    }
    // The keys that scroll a page or to an end move the tool's long texts.
    virtual void Scroll(platform::ScrollStep step) { static_cast<void>(step); }
};

} // namespace components
