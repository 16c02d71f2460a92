#pragma once

#include <string>
#include <vector>

namespace host {

// Events of the course tree, in their declaration order; the menu implements them.
class CourseTreeEvents {
public:
    // The handler puts the full path of the learner's progress file into filename.
    virtual void GetProgressFileName(std::string& filename) = 0;
    // A lesson was chosen: its id and, in the lesson's tool order, the ToolId and ClassName of each tool
    // (never empty, equal lengths).
    virtual void LessonClick(const std::string& LessonID, const std::vector<std::string>& ToolId,
                             const std::vector<std::string>& ToolClass) = 0;

protected:
    ~CourseTreeEvents() = default;
};

} // namespace host
