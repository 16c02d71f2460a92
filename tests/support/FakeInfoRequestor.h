/*
 * Declares an implementation of IInfoRequestor that stores no answers itself and works wholly
 * through the ComponentScript given to it.
 */
#pragma once

#include "ComponentScript.h"
#include "host/course/IInfoRequestor.h"

namespace host {

// The course-information component, answering from the script.
class FakeInfoRequestor : public IInfoRequestor {
public:
    static constexpr const char* kName = "InfoRequestor";

    explicit FakeInfoRequestor(ComponentScript& script) : m_script(script) {}
    ~FakeInfoRequestor() override;

    std::string GetPath(const std::string& area, const std::string& kind) override;
    std::string CDRoot() override;
    void ServerMode(bool vData) override;
    void LocalMode(bool vData) override;
    core::Variant OpenCourse(const std::string& courseId, const std::string& programFolder) override;
    void CloseCourse(const std::string& courseId) override;
    core::Variant MenuConfig() override;
    core::Variant TutorialConfig() override;

private:
    // Held by reference and used even by the destructor, which logs "Destroy", so the script must
    // outlive this object.
    ComponentScript& m_script;
};

} // namespace host
