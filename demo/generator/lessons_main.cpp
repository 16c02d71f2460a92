// Checks the demo course's written content and prepares it for the course folder:
//     demo_lessons <course sources> <course folder> <speech folder> <line ends: lf | crlf>
// Faults are printed as "file:line: message" and fail the build. Otherwise the lesson files and the
// dictionary are written into the course folder in the system code page, the lesson pictures drawn into its
// "pictures" folder, and each text to speak written alone into the speech folder as "<sound file>.txt",
// which espeak-ng then reads. With "crlf" every text file of the course folder ends its lines with CR LF.

#include "demo/generator/CourseCheck.h"
#include "demo/generator/LessonPictures.h"
#include "demo/generator/LineEnds.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <set>
#include <string_view>

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view lineEnds = argc == 5 ? argv[4] : "";
    if (lineEnds != "lf" && lineEnds != "crlf") {
        std::cerr << "usage: demo_lessons <course sources> <course folder> <speech folder> <lf | crlf>\n";
        return 2;
    }
    try {
        const std::filesystem::path sources = argv[1];
        const std::filesystem::path course = argv[2];
        const std::vector<std::string> names = demo::LessonPictures::Names();
        demo::CourseCheck check(sources, std::set<std::string>(names.begin(), names.end()));
        check.Run();
        for (const demo::CourseCheck::Fault& fault : check.Faults())
            std::cerr << (sources / fault.File).string() << ':' << fault.Line << ": " << fault.Message
                      << '\n';
        if (!check.Faults().empty())
            return 1;
        for (const demo::CourseCheck::Output& output : check.Outputs())
            WriteFile(course / output.File, output.Bytes);
        demo::LessonPictures::WriteAll(course / "pictures");
        if (lineEnds == "crlf")
            demo::LineEnds::WriteCrLf(course);
        // Texts of phrases taken out since the last build must not come back as sounds.
        const std::filesystem::path speech = argv[3];
        std::filesystem::remove_all(speech);
        for (const demo::CourseCheck::Speech& text : check.Speeches())
            WriteFile(speech / (text.SoundFile + ".txt"), text.Text);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "demo_lessons: " << failure.what() << '\n';
        return 1;
    }
}
