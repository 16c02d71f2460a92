#pragma once

#include "host/course/Component.h"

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
