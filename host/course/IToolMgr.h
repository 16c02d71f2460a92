#pragma once

#include "core/Variant.h"
#include "host/course/Component.h"

#include <string>

namespace host {

class ICourseMgrListen;

// The tool manager, "ToolMgr.CToolMgr": runs one lesson's teaching tools inside the main window.
class IToolMgr : public Component {
public:
    static constexpr const char* kProgId = "ToolMgr.CToolMgr";

    virtual core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) = 0;
    virtual core::Variant LoadTool(const std::string& toolClass, const std::string& toolId) = 0;
    virtual void RunLesson(const std::string& firstToolId) = 0;
    virtual void CloseLesson() = 0;
    virtual void ClientResized(float& Width, float& Height) = 0;
};

} // namespace host
