#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace demo {

// Checks a course's written content as a teacher left it in the course folder: the course list, a lesson
// file for every lesson (lessons/<lesson id>.txt) with a section for every tool, each tool's content for its
// class, every picture and recording named, and the dictionary. What the checked course needs at build
// time comes out with it: the texts to speak into sounds, and the lesson files and the dictionary in the
// system code page, the way the course components read them.
class CourseCheck {
public:
    struct Fault {
        std::filesystem::path File;
        int Line = 0;
        std::string Message;
        friend bool operator==(const Fault&, const Fault&) = default;
    };
    struct Speech {
        std::string SoundFile; // inside the sounds folder
        std::string Text;      // UTF-8
        friend bool operator==(const Speech&, const Speech&) = default;
    };
    struct Output {
        std::filesystem::path File; // inside the course folder
        std::string Bytes;
    };

    // drawings: the picture names the generator draws; other pictures must be BMP files of the course's
    // pictures folder.
    CourseCheck(std::filesystem::path courseFolder, std::set<std::string> drawings);

    void Run();

    const std::vector<Fault>& Faults() const { return m_faults; }
    const std::vector<Speech>& Speeches() const { return m_speeches; }
    const std::vector<Output>& Outputs() const { return m_outputs; }

private:
    struct Tool {
        std::string Id;
        std::string Class;
        int Line = 0;
    };
    struct Lesson {
        std::string Id;
        int Line = 0;
        std::vector<Tool> Tools;
    };

    void ReadCourseList();
    void CheckLesson(const Lesson& lesson);
    void CheckTool(const std::filesystem::path& file, const Tool& tool, const std::string& section, int line);
    void CheckDictionary();
    // A fault at the line when a character of the text cannot be written in the system code page.
    void CheckEncoding(const std::filesystem::path& file, int line, const std::string& utf8);
    void Fail(const std::filesystem::path& file, int line, std::string message);

    std::filesystem::path m_root;
    std::set<std::string> m_drawings;
    std::vector<Lesson> m_lessons;
    std::vector<Fault> m_faults;
    std::vector<Speech> m_speeches;
    std::vector<Output> m_outputs;
};

} // namespace demo
