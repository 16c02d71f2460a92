/*
 * Presents an automation object as an IInfoRequestor, so callers use typed methods and need not
 * know that the component is reached by member name.
 */
#pragma once

#include "host/course/IInfoRequestor.h"
#include "host/course/automation/RemoteComponent.h"

namespace host {

// A course-information component reached through automation.
class DispatchInfoRequestor final : public IInfoRequestor {
public:
    explicit DispatchInfoRequestor(platform::system::ComPointer<IDispatch> dispatch);

    std::string GetPath(const std::string& area, const std::string& kind) override;
    std::string CDRoot() override;
    void ServerMode(bool vData) override;
    void LocalMode(bool vData) override;
    core::Variant OpenCourse(const std::string& courseId, const std::string& programFolder) override;
    void CloseCourse(const std::string& courseId) override;
    core::Variant MenuConfig() override;
    core::Variant TutorialConfig() override;

private:
    // The adapter's one piece of state. There is no Attach here, so the listener connection inside
    // it stays empty.
    RemoteComponent m_remote;
};

} // namespace host
