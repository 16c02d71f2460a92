#pragma once

#include <filesystem>

namespace coursetool {

// The small course "coursehost-course new" writes for a teacher to change: a course file, two lessons that
// use every kind of part, a picture, and the resource texts, each file commented.
class StarterCourse {
public:
    // Throws std::runtime_error when the folder holds anything already, or a file cannot be written.
    static void Write(const std::filesystem::path& folder);
};

} // namespace coursetool
