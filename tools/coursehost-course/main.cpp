// coursehost-course: a course without code.
//     coursehost-course check DIR        every fault of the course source in DIR, as file:line:column
//     coursehost-course build DIR OUT    the course folder the course host runs, made from DIR
//     coursehost-course new DIR          a small starter course to change
// See "man coursehost-course" and the README's "Writing a course".

#include "tools/coursehost-course/CourseCheck.h"
#include "tools/coursehost-course/CourseSourceReader.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: coursehost-course check DIR\n"
                               "       coursehost-course build DIR OUT\n"
                               "       coursehost-course new DIR\n";

void Print(const std::filesystem::path& folder, const std::vector<coursetool::SourceFault>& faults) {
    for (const coursetool::SourceFault& fault : faults)
        std::cerr << (folder / fault.At.File).string() << ':' << fault.At.Line << ':' << fault.At.Column
                  << ": " << fault.Message << '\n';
}

// The course source read and checked; its faults printed. Nothing when it has any.
std::optional<coursetool::CourseSource> Checked(const std::filesystem::path& folder) {
    coursetool::CourseSourceReader reader(folder);
    coursetool::CourseSource course = reader.Read();
    std::vector<coursetool::SourceFault> faults = reader.Faults();
    for (coursetool::SourceFault& fault : coursetool::CourseCheck(course, folder).Run())
        faults.push_back(std::move(fault));
    Print(folder, faults);
    if (!faults.empty()) {
        std::cerr << faults.size() << (faults.size() == 1 ? " fault" : " faults") << " in " << folder.string()
                  << '\n';
        return std::nullopt;
    }
    return course;
}

int Check(const std::filesystem::path& folder) {
    const std::optional<coursetool::CourseSource> course = Checked(folder);
    if (!course)
        return 1;
    size_t lessons = 0;
    for (const coursetool::CourseSource::Unit& unit : course->Units)
        lessons += unit.Lessons.size();
    std::cout << folder.string() << ": " << course->Units.size() << " units, " << lessons
              << " lessons, no faults\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "check" && argc == 3)
            return Check(argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << "coursehost-course: " << failure.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
