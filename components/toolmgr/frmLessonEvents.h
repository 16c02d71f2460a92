#pragma once

namespace components {

// What the learner asks for in the lesson window.
class frmLessonEvents {
public:
    virtual void NextTool() = 0;
    virtual void BackToMenu() = 0;

protected:
    ~frmLessonEvents() = default;
};

} // namespace components
