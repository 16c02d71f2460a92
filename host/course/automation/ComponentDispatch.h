#pragma once

#include "host/course/automation/DispatchCourseMgrListen.h"
#include "platform/system/automation/ComPointer.h"

#include <memory>

namespace host {

class IInfoRequestor;
class IStudentRecords;
class IToolMgr;
class IResourceMgr;

// A component of ours shown to an automation host: its members by name, as the host's adapters call them.
// The listener handed to Attach is wrapped for the component and kept as long as the component.
platform::system::ComPointer<IDispatch> InfoRequestorDispatch(std::unique_ptr<IInfoRequestor> component);
platform::system::ComPointer<IDispatch>
StudentRecordsDispatch(std::unique_ptr<IStudentRecords> component,
                       DispatchCourseMgrListen::FrameOfHandle frameOfHandle);
platform::system::ComPointer<IDispatch> ToolMgrDispatch(std::unique_ptr<IToolMgr> component,
                                                        DispatchCourseMgrListen::FrameOfHandle frameOfHandle);
platform::system::ComPointer<IDispatch>
ResourceMgrDispatch(std::unique_ptr<IResourceMgr> component,
                    DispatchCourseMgrListen::FrameOfHandle frameOfHandle);

} // namespace host
