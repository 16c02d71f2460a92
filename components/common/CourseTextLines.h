#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace components {

// The lines of a course text file that hold something: each trimmed of blanks, tabs and CR at both ends,
// numbered from 1 as the author sees them; empty lines and "#" comments are passed over.
void ForEachContentLine(std::string_view text,
                        const std::function<void(int number, const std::string& line)>& take);

// The text trimmed as ForEachContentLine trims its lines.
std::string TrimmedCourseText(std::string_view text);

} // namespace components
