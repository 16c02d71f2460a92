#pragma once

#include "host/course/IInfoRequestor.h"

#include <filesystem>

namespace components {

// The course information of the demo course, read from the course folder: the disc root is the course folder
// itself (it holds the disc markers), the menu lives in "menu" with its pictures in "menu/pcx" and its
// resources in "menu/res", and the course list is the file "courselist.txt".
class CInfoRequestor : public host::IInfoRequestor {
public:
    explicit CInfoRequestor(std::filesystem::path courseRoot);

    // Raises core::Error 5 for an area or kind the course does not have.
    std::string GetPath(const std::string& area, const std::string& kind) override;
    std::string CDRoot() override;
    // The demo course lies in one folder, the same whether the course runs from a server or locally.
    void ServerMode(bool) override {}
    void LocalMode(bool) override {}
    // True when the course folder holds a course list.
    core::Variant OpenCourse(const std::string& courseId, const std::string& programFolder) override;
    void CloseCourse(const std::string& courseId) override;

    // The entries of the course list as an array of texts from index 1; raises core::Error 53 when the list
    // cannot be read.
    core::Variant MenuConfig() override;
    // The demo has no tutorial configuration.
    core::Variant TutorialConfig() override { return core::Variant::Empty(); }

    const std::string& OpenCourseId() const { return m_courseId; }

private:
    std::filesystem::path CourseListPath() const;

    std::filesystem::path m_root;
    std::string m_courseId;
};

} // namespace components
