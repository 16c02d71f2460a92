#pragma once

#include "host/course/IInfoRequestor.h"

#include <filesystem>
#include <optional>

namespace components {

// The course information of the demo course, read from the course folder: the disc root is the course folder
// itself (it holds the disc markers), the menu lives in "menu" with its pictures in "menu/pcx" and its
// resources in "menu/res", and the course list is the file "courselist.txt".
//
// In a lab the course may also lie on the server share: with ServerMode (-server) the course is read from
// that folder, with LocalMode (-local) from the seat's own copy; with both, or with neither, or without a
// course on the server, from the seat's own copy, as a single machine does.
class CInfoRequestor : public host::IInfoRequestor {
public:
    explicit CInfoRequestor(std::filesystem::path courseRoot,
                            std::optional<std::filesystem::path> serverCourseRoot = std::nullopt);

    // Raises core::Error 5 for an area or kind the course does not have.
    std::string GetPath(const std::string& area, const std::string& kind) override;
    std::string CDRoot() override;
    void ServerMode(bool vData) override { m_serverMode = vData; }
    void LocalMode(bool vData) override { m_localMode = vData; }
    // True when the course folder holds a course list.
    core::Variant OpenCourse(const std::string& courseId, const std::string& programFolder) override;
    void CloseCourse(const std::string& courseId) override;

    // The entries of the course list as an array of texts from index 1; raises core::Error 53 when the list
    // cannot be read.
    core::Variant MenuConfig() override;
    // The demo has no tutorial configuration.
    core::Variant TutorialConfig() override { return core::Variant::Empty(); }

    const std::string& OpenCourseId() const { return m_courseId; }
    // The folder the course is read from, as the modes stand.
    const std::filesystem::path& Root() const;

private:
    std::filesystem::path CourseListPath() const;

    std::filesystem::path m_root;
    std::optional<std::filesystem::path> m_serverRoot;
    bool m_serverMode = false;
    bool m_localMode = false;
    std::string m_courseId;
};

} // namespace components
