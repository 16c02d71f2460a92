#pragma once

#include "ComponentScript.h"
#include "host/course/IResourceMgr.h"

namespace host {

// The resource manager; what it reports back comes from the script's reactions.
class FakeResourceMgr : public IResourceMgr {
public:
    static constexpr const char* kName = "ResourceMgr";

    explicit FakeResourceMgr(ComponentScript& script) : m_script(script) {}
    ~FakeResourceMgr() override;

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
    void CloseAll() override;
    void ResourceRequest(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;

private:
    ComponentScript& m_script;
    ICourseMgrListen* m_listener = nullptr;
};

} // namespace host
