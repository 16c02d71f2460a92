#pragma once

#include "core/Variant.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

class ComponentScript;

// A small course on disk for the tests, under one root folder:
//   disc/            the course disc: marker ZARVENTLEVELTWO and the unit disc markers CD1 and CD5
//   menu/            the catalogue's first Product.cfg, naming product 1
//   menu/pcx/        every picture menu.cfg names, the presentations' backgrounds and movies, and in
//                    Product/1/ a catalogue of two pages with previous, next and return buttons
//   menu/res/        a complete menu.cfg and the toolbar description
//   students/        one folder per student
// Units 1 "Greetings" (lesson 2.1.1.1 with two tools) and 5 "Travel" (lesson 2.5.1.3 with three tools).
class TestCourse {
public:
    explicit TestCourse(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    std::string DiscRoot() const { return Folder("disc"); }
    std::string MenuPath() const { return Folder("menu"); }
    std::string PicturePath() const { return Folder("menu/pcx"); }
    std::string ResourcePath() const { return Folder("menu/res"); }
    std::string StudentsFolder() const { return Folder("students"); }

    static std::vector<std::string> CourseEntries();
    static core::Variant CourseList();

    // Answers of the course-information and student-records components that point at this course.
    void ScriptInto(ComponentScript& script) const;

    // A file with this content, its folders made as needed.
    static void WriteFile(const std::filesystem::path& file, const std::string& content);
    // A progress file whose record 1 names record lastRecord as the one worked in last; records from 2 on,
    // one for each key, as entered with a date and a time spent.
    static void WriteProgress(const std::filesystem::path& file, int lastRecord,
                              const std::vector<std::string>& keys);

private:
    std::string Folder(const char* relative) const;

    std::filesystem::path m_root;
};

} // namespace host
