#pragma once

#include "host/course/Component.h"

#include <cstdint>

namespace platform {
class Platform;
}

namespace host {

// What a component plugin is given when it creates a component.
struct ComponentContext {
    platform::Platform* ui = nullptr;
    // The course runs on the network student records (-lan): the learners' folders are those of the lab's
    // shared folder, where a component that writes a learner's files must write them.
    bool lanRecords = false;
};

} // namespace host

// A component plugin library exports this function. It returns a new component for a registered name it
// provides, or null; the caller owns the result. Plugins are built with the host's compiler and headers.
extern "C" {
using CreateCourseComponentFunction = host::Component*(const char* progId, host::ComponentContext* context);
}

inline constexpr const char* kCreateCourseComponentExport = "CreateCourseComponent";

#if defined(_WIN32)
#define COURSEHOST_COMPONENT_EXPORT extern "C" __declspec(dllexport)
#else
#define COURSEHOST_COMPONENT_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// DllRegisterServer and DllUnregisterServer: on Windows as the system and regsvr32 call them (an HRESULT,
// the system's calling convention), elsewhere a 32-bit status, 0 for success.
#if defined(_WIN32)
#define COURSEHOST_REGISTRATION_EXPORT COURSEHOST_COMPONENT_EXPORT long __stdcall
#else
#define COURSEHOST_REGISTRATION_EXPORT COURSEHOST_COMPONENT_EXPORT std::int32_t
#endif
