#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace demo {

// The line ends of a course's text files on the system the course is built for: Windows text files end their
// lines with CR LF, as the editors and readers there expect.
class LineEnds {
public:
    // The text with every line feed ended as CR LF; a CR LF stays as it is.
    static std::string WithCrLf(std::string_view text);
    // Rewrites the text files of a course folder (.txt, .def, .cfg, in any folder of it) with CR LF;
    // pictures, sounds and movies are left alone.
    static void WriteCrLf(const std::filesystem::path& courseFolder);
};

} // namespace demo
