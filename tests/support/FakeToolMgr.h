#pragma once

#include "ComponentScript.h"
#include "host/course/IToolMgr.h"

namespace host {

// The tool manager of one lesson; what it reports back comes from the script's reactions.
class FakeToolMgr : public IToolMgr {
public:
    static constexpr const char* kName = "ToolMgr";

    explicit FakeToolMgr(ComponentScript& script) : m_script(script) {}
    ~FakeToolMgr() override;

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
    core::Variant LoadTool(const std::string& toolClass, const std::string& toolId) override;
    void RunLesson(const std::string& firstToolId) override;
    void CloseLesson() override;
    void ClientResized(float& Width, float& Height) override;

private:
    ComponentScript& m_script;
    ICourseMgrListen* m_listener = nullptr;
};

} // namespace host
