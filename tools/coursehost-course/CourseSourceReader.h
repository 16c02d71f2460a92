#pragma once

#include "tools/coursehost-course/CourseSource.h"
#include "tools/coursehost-course/TomlFields.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace coursetool {

// Reads a course source folder: "course.toml" and the lesson files its units list. What cannot be read is
// a fault at its place and is left out; the rest is read on, so that one run names every fault.
class CourseSourceReader {
public:
    static constexpr const char* kCourseFile = "course.toml";

    explicit CourseSourceReader(std::filesystem::path folder);

    CourseSource Read();
    const std::vector<SourceFault>& Faults() const { return m_faults; }

private:
    std::optional<toml::table> Parse(const std::filesystem::path& file);
    void ReadUnit(const toml::table& table, size_t position, CourseSource& course);
    std::optional<CourseSource::Lesson> ReadLesson(const SourceText& name);
    std::vector<CourseSource::Item> ReadItems(TomlFields& fields, std::string_view key, bool withPicture,
                                              bool withSpeaker, const std::filesystem::path& file);
    std::vector<CourseSource::Question> ReadQuiz(TomlFields& fields, const std::filesystem::path& file);

    std::filesystem::path m_folder;
    std::vector<SourceFault> m_faults;
};

} // namespace coursetool
