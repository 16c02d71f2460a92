/*
 * Presents an automation object as an IToolMgr.
 */
#pragma once

#include "host/course/IToolMgr.h"
#include "host/course/automation/RemoteComponent.h"

namespace host {

// A tool manager reached through automation.
class DispatchToolMgr final : public IToolMgr {
public:
    explicit DispatchToolMgr(platform::system::ComPointer<IDispatch> dispatch);

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
    core::Variant LoadTool(const std::string& toolClass, const std::string& toolId) override;
    void RunLesson(const std::string& firstToolId) override;
    void CloseLesson() override;
    void ClientResized(float& Width, float& Height) override;

private:
    // Attach stores the listener connection in here. Destroying the adapter therefore also cuts
    // the component's way back to the course manager.
    RemoteComponent m_remote;
};

} // namespace host
