// coursehost-course: a course without code.
//     coursehost-course check DIR        every fault of the course source in DIR, as file:line:column
//     coursehost-course build DIR OUT    the course folder the course host runs, made from DIR
//     coursehost-course new DIR          a small starter course to change
// See "man coursehost-course" and the README's "Writing a course".

#include "core/CodePage.h"
#include "platform/system/FileSystem.h"
#include "platform/system/InstallLayout.h"
#include "platform/system/ProcessArguments.h"
#include "platform/system/Utf8Path.h"
#include "tools/coursehost-course/BuiltCourseCheck.h"
#include "tools/coursehost-course/CourseBuilder.h"
#include "tools/coursehost-course/CourseCheck.h"
#include "tools/coursehost-course/CourseSourceReader.h"
#include "tools/coursehost-course/StarterCourse.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

#ifdef _WIN32
// The default for line ends in ParseBuild; --crlf and --lf override it.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

constexpr const char* kUsage =
    "usage: coursehost-course check DIR\n"
    "       coursehost-course build DIR OUT [--look COURSE] [--crlf | --lf] [--espeak PROGRAM]\n"
    "                                       [--speech-folder FOLDER]\n"
    "       coursehost-course new DIR\n";

// The course whose menu and pictures a course takes unless told otherwise: the demo course beside the
// program in a build folder, else the one installed with it.
std::filesystem::path DefaultLook() {
    // A folder "course" beside the program wins whatever it holds; otherwise the installed path is
    // returned without a look at the disk.
    const std::filesystem::path program = platform::system::ProgramFolder();
    if (std::filesystem::is_directory(program / "course"))
        return program / "course";
    return platform::system::InstallLayout(program).DemoCourseFolder();
}

// A fault's file is relative to the source folder, so the folder is put before it. Faults go to
// the error stream, which leaves standard output to the results.
void Print(const std::filesystem::path& folder, const std::vector<coursetool::SourceFault>& faults) {
    for (const coursetool::SourceFault& fault : faults)
        std::cerr << (folder / fault.At.File).string() << ':' << fault.At.Line << ':' << fault.At.Column
                  << ": " << fault.Message << '\n';
}

// The course source read and checked; its faults printed. Nothing when it has any.
std::optional<coursetool::CourseSource> Checked(const std::filesystem::path& folder) {
    // Read comes before Faults, so that what it found is in the list. CourseCheck runs even when
    // the reader found faults, so one run shows both kinds, the reader's first.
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

// Returns the exit code: 1 when Checked printed faults, else 0 after a summary line.
int Check(const std::filesystem::path& folder) {
    const std::optional<coursetool::CourseSource> course = Checked(folder);
    if (!course)
        return 1;
    size_t lessons = 0;
    for (const coursetool::CourseSource::Unit& unit : course->Units)
        lessons += unit.Lessons.size();
    // Adds an "s" unless the count is 1: "1 unit", "2 lessons", "0 lessons".
    const auto counted = [](size_t count, const char* what) {
        return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
    };
    std::cout << folder.string() << ": " << counted(course->Units.size(), "unit") << ", "
              << counted(lessons, "lesson") << ", no faults\n";
    return 0;
}

struct BuildCommand {
    std::filesystem::path Source;
    std::filesystem::path Out;
    coursetool::CourseBuilder::Options Options;
};

// The words after "build": the source, the course folder, then options.
std::optional<BuildCommand> ParseBuild(const std::vector<std::string>& words) {
    using platform::system::PathFromUtf8;
    // words[0] is "build" itself, so the two folders make three words the least. Nothing returned
    // here makes main print the usage.
    if (words.size() < 3)
        return std::nullopt;
    // The defaults, which the options below replace. When an option is repeated, the last one
    // counts.
    BuildCommand command{
        PathFromUtf8(words[1]), PathFromUtf8(words[2]), {DefaultLook(), kWindows, std::nullopt, "espeak-ng"}};
    for (size_t at = 3; at < words.size(); ++at) {
        const std::string& option = words[at];
        // Whether a word follows to serve as the option's value. An option that needs one but
        // stands last falls through to the final else and is refused like an unknown one. Taking
        // the value moves at on, so the loop does not read it as an option.
        const bool valued = at + 1 < words.size();
        if (option == "--crlf" || option == "--lf")
            command.Options.CrLf = option == "--crlf";
        else if (option == "--look" && valued)
            command.Options.Look = PathFromUtf8(words[++at]);
        else if (option == "--espeak" && valued)
            command.Options.Espeak = words[++at];
        else if (option == "--speech-folder" && valued)
            command.Options.SpeechFolder = PathFromUtf8(words[++at]);
        else
            return std::nullopt;
    }
    return command;
}

// Nothing is built from a source with faults, as Checked comes first. The exit code is 1 for
// faults or a course that does not read back, else 0.
int Build(const BuildCommand& command) {
    const std::optional<coursetool::CourseSource> course = Checked(command.Source);
    if (!course)
        return 1;
    coursetool::CourseBuilder(*course, command.Source, command.Out, command.Options, std::cout).Run();
    // Reading the course back makes sense only when this system uses the course's code page. With
    // a course in 1252 on a system in 65001 the accented letters would come out differently, so
    // the check is left out, the user is told which setting to make, and the build still counts as
    // done.
    if (core::SystemCodePage() != course->CodePage) {
        std::cout << "The course is written in code page " << course->CodePage << "; this system reads "
                  << core::SystemCodePage() << ". Set COURSEHOST_ACP=" << course->CodePage
                  << " for the course host (and for this build, to have it read back).\n";
        return 0;
    }
    // The last argument is true when no --speech-folder was given.
    const std::vector<std::string> problems =
        coursetool::BuiltCourseCheck(*course, command.Out, !command.Options.SpeechFolder).Run();
    // A problem is joined to the output folder like a path, so its text has to begin with a file
    // name relative to that folder.
    for (const std::string& problem : problems)
        std::cerr << (command.Out / problem).string() << '\n';
    if (!problems.empty()) {
        std::cerr << "the built course does not read back as its source says\n";
        return 1;
    }
    // Made absolute, so that the command shown works from any folder.
    const std::string out = platform::system::Utf8FromPath(std::filesystem::absolute(command.Out));
    std::cout << "Built " << out << ": start it with COURSEHOST_COURSE=" << out << " coursehost\n";
    return 0;
}

} // namespace

// Exit codes: 0 when the command did its work, 1 for faults or a failure, 2 when the words fit no
// command and the usage is shown.
int main(int argc, char** argv) {
    const std::vector<std::string> words = platform::system::ProgramArguments(argc, argv);
    const std::string command = words.empty() ? "" : words.front();
    try {
        // The count must be exact, so "new" without a folder or with an extra word ends at the
        // usage.
        if (command == "new" && words.size() == 2) {
            coursetool::StarterCourse::Write(platform::system::PathFromUtf8(words[1]));
            std::cout << "Wrote a starter course in " << words[1]
                      << ": change it, then coursehost-course build " << words[1] << " OUT\n";
            return 0;
        }
        if (command == "check" && words.size() == 2)
            return Check(platform::system::PathFromUtf8(words[1]));
        // ParseBuild runs inside the try, since looking for the default course on the disk can
        // throw. When it returns nothing, control passes on to the usage below.
        if (const std::optional<BuildCommand> build = command == "build" ? ParseBuild(words) : std::nullopt)
            return Build(*build);
    } catch (const std::exception& failure) {
        // Exceptions end here, such as the one StarterCourse::Write throws for a folder in use:
        // the user sees one line with the reason.
        std::cerr << "coursehost-course: " << failure.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
