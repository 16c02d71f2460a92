#include "ScriptedComponents.h"

#include "FakeInfoRequestor.h"
#include "FakeResourceMgr.h"
#include "FakeStudentRecords.h"
#include "FakeToolMgr.h"
#include "host/course/ComponentFactory.h"

#include <functional>

namespace host {

namespace {

void Inject(ComponentFactory& factory, ComponentScript& script, std::string progId,
            std::function<std::unique_ptr<Component>()> make) {
    factory.Inject(progId, [&script, progId, make = std::move(make)]() -> std::unique_ptr<Component> {
        if (script.uncreatable.contains(progId)) {
            script.Log().Append(platform::fake::CallLog::Format("", '.', "CreateObject", progId) +
                                " -> Error 429");
            return nullptr;
        }
        script.Log().Append(platform::fake::CallLog::Format("", '.', "CreateObject", progId));
        return make();
    });
}

} // namespace

void InjectScriptedComponents(ComponentFactory& factory, ComponentScript& script) {
    Inject(factory, script, IInfoRequestor::kProgId,
           [&script] { return std::make_unique<FakeInfoRequestor>(script); });
    Inject(factory, script, IStudentRecords::kProgId,
           [&script] { return std::make_unique<FakeStudentRecords>(script, "StudentRecords"); });
    Inject(factory, script, IStudentRecords::kLanProgId,
           [&script] { return std::make_unique<FakeStudentRecords>(script, "StudentRecordsLan"); });
    Inject(factory, script, IToolMgr::kProgId, [&script] { return std::make_unique<FakeToolMgr>(script); });
    Inject(factory, script, IResourceMgr::kProgId,
           [&script] { return std::make_unique<FakeResourceMgr>(script); });
}

} // namespace host
