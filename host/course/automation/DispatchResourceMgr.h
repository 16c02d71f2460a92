/*
 * Presents an automation object as an IResourceMgr.
 */
#pragma once

#include "host/course/IResourceMgr.h"
#include "host/course/automation/RemoteComponent.h"

namespace host {

// A resource manager reached through automation.
class DispatchResourceMgr final : public IResourceMgr {
public:
    explicit DispatchResourceMgr(platform::system::ComPointer<IDispatch> dispatch);

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
    void CloseAll() override;
    void ResourceRequest(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;

private:
    // Holds both the component and the listener connection made by Attach, so the connection lasts
    // no longer than this adapter.
    RemoteComponent m_remote;
};

} // namespace host
