#pragma once

#include "tools/coursehost-course/CourseSource.h"
#include "tools/coursehost-course/CourseText.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace coursetool {

// Writes the course folder the course host runs from a checked course source: the course list, a lesson
// file a lesson, the dictionary, the pictures as the BMPs the lessons open, the sounds (recordings copied,
// the rest spoken by espeak-ng with the course's voice), the texts, the main menu and the components'
// pictures of the look, the disc markers. A line of progress a lesson.
class CourseBuilder {
public:
    struct Options {
        // A built course whose main menu, component pictures and resource texts the course takes where its
        // source has none of its own.
        std::filesystem::path Look;
        bool CrLf = false;
        // Where to leave each text to speak as "<sound file>.txt" (and the voice in "voice"), for a speaker
        // run later, instead of running espeak-ng.
        std::optional<std::filesystem::path> SpeechFolder;
        std::string Espeak = "espeak-ng";
    };
    // The lessons' pictures, as the Listen and Speak tools show them.
    static constexpr int kPictureWidth = 200;
    static constexpr int kPictureHeight = 150;
    static constexpr const char* kDiscMarker = "ZARVENTLEVELTWO";

    CourseBuilder(const CourseSource& course, std::filesystem::path source, std::filesystem::path out,
                  Options options, std::ostream& progress);

    // Throws std::runtime_error saying what could not be made.
    void Run();

private:
    struct Speech {
        std::string SoundFile;
        std::string Text;
    };

    void PrepareOut() const;
    void WriteLook() const;
    void WriteMenu() const;
    void WriteTexts() const;
    void WriteCourseList() const;
    void WriteLesson(const CourseSource::Unit& unit, const CourseSource::Lesson& lesson);
    void WritePicture(const SourceText& name);
    void WriteDictionary();
    void WriteStudents() const;
    void WriteMarkers() const;
    void Speak(const std::vector<Speech>& speeches) const;
    void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) const;
    void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // The source's own files of a folder, UTF-8 text written as the course's, the rest copied.
    void WriteFolder(const std::filesystem::path& from, const std::filesystem::path& to) const;

    const CourseSource& m_course;
    std::filesystem::path m_source;
    std::filesystem::path m_out;
    Options m_options;
    std::ostream& m_progress;
    CourseText m_text;
    std::vector<std::string> m_pictures;
};

} // namespace coursetool
