#pragma once

#include "core/Variant.h"
#include "host/course/Component.h"

#include <cstdint>
#include <string>

namespace host {

class ICourseMgrListen;

// The resource manager, "ResourceMgr.CResourceMgr": help, dictionary, notes, progress report, tutorial and
// the loading progress bar. Action 2 opens a resource with msg as its argument; action 1 sends it a further
// value.
class IResourceMgr : public Component {
public:
    static constexpr const char* kProgId = "ResourceMgr.CResourceMgr";

    virtual core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) = 0;
    virtual void CloseAll() = 0;
    virtual void ResourceRequest(const std::string& resalias, std::int32_t action,
                                 const core::Variant& msg) = 0;
};

} // namespace host
