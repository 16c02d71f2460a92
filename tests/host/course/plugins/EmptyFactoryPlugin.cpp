// A component library whose factory makes nothing, whatever it is asked for.
#include "host/course/ComponentPlugin.h"

COURSEHOST_COMPONENT_EXPORT host::Component* CreateCourseComponent(const char*, host::ComponentContext*) {
    return nullptr;
}
