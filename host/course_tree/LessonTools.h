#pragma once

#include <string>
#include <vector>

namespace host {

// The ToolId and ClassName of each tool of a lesson, in the lesson's tool order; equal lengths.
struct LessonTools {
    std::vector<std::string> ToolIds;
    std::vector<std::string> ToolClasses;
};

} // namespace host
