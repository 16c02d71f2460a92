/*
 * Tells the host where the course lies and what its list holds. The paths start from Root(), which
 * weighs the two mode flags at each call, so a change of mode shows in the next answer while paths
 * handed out earlier keep the old root. The course list is read from the disk on each request and
 * not cached.
 */
#include "components/inforequest/CInfoRequestor.h"

#include "components/common/CourseFolder.h"
#include "components/common/CourseListFile.h"
#include "core/Error.h"
#include "core/Text.h"
#include "platform/system/FileSystem.h"

#include <vector>

namespace components {

CInfoRequestor::CInfoRequestor(std::filesystem::path courseRoot,
                               std::optional<std::filesystem::path> serverCourseRoot)
    : m_root(std::move(courseRoot)), m_serverRoot(std::move(serverCourseRoot)) {}

const std::filesystem::path& CInfoRequestor::Root() const {
    if (m_serverMode && !m_localMode && m_serverRoot)
        return *m_serverRoot;
    return m_root;
}

std::string CInfoRequestor::GetPath(const std::string& area, const std::string& kind) {
    if (core::EqualsNoCase(area, "MENU")) {
        if (kind.empty())
            return CourseFolder::WithSeparator(Root() / "menu");
        if (core::EqualsNoCase(kind, "PCX"))
            return CourseFolder::WithSeparator(Root() / "menu" / "pcx");
        if (core::EqualsNoCase(kind, "RES"))
            return CourseFolder::WithSeparator(Root() / "menu" / "res");
    }
    // Reached for an unknown area, and also for MENU with an unknown kind, since that branch falls
    // through when no kind matches.
    throw core::Error(core::ErrorNumber::kInvalidProcedureCall,
                      "The course has no folder for \"" + area + "\", \"" + kind + "\"");
}

std::string CInfoRequestor::CDRoot() {
    return CourseFolder::WithSeparator(Root());
}

core::Variant CInfoRequestor::OpenCourse(const std::string& courseId, const std::string&) {
    m_courseId = courseId;
    // The id stays stored even when the answer is False.
    return core::Variant::Boolean(platform::system::IsFile(CourseListPath()));
}

void CInfoRequestor::CloseCourse(const std::string& courseId) {
    // Closing any id but the one opened last changes nothing; unlike the names in GetPath, ids are
    // compared with case.
    if (courseId == m_courseId)
        m_courseId.clear();
}

core::Variant CInfoRequestor::MenuConfig() {
    std::vector<core::Variant> entries;
    for (std::string& entry : CourseListFile::Read(CourseListPath()))
        entries.push_back(core::Variant::Text(std::move(entry)));
    return core::Variant::Array(1, std::move(entries));
}

std::filesystem::path CInfoRequestor::CourseListPath() const {
    return Root() / "courselist.txt";
}

} // namespace components
