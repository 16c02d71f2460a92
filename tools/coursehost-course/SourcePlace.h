#pragma once

#include <filesystem>
#include <string>

namespace coursetool {

// Where something stands in a course source: a file of the source folder (relative to it), a line and a
// column, both counted from 1 as a teacher's editor shows them.
struct SourcePlace {
    std::filesystem::path File;
    int Line = 0;
    int Column = 0;
    friend bool operator==(const SourcePlace&, const SourcePlace&) = default;
};

// A text a teacher wrote, with the place it was written at, so that a fault names where to mend it.
struct SourceText {
    std::string Value;
    SourcePlace At;
    bool Empty() const { return Value.empty(); }
};

struct SourceFault {
    SourcePlace At;
    std::string Message;
    friend bool operator==(const SourceFault&, const SourceFault&) = default;
};

} // namespace coursetool
