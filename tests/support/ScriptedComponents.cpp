/*
 * Registers a maker with the factory for each of five component names, all drawing on one script.
 * A maker logs the creation, builds the fake and passes it through AsHostMeetsIt, which gives it
 * the form the host uses on the platform. The makers hold the script by reference, so it must
 * outlive their use by the factory.
 */
#include "ScriptedComponents.h"

#include "FakeInfoRequestor.h"
#include "FakeResourceMgr.h"
#include "FakeStudentRecords.h"
#include "FakeToolMgr.h"
#include "host/course/ComponentFactory.h"

#include <functional>

#ifdef _WIN32
#include "host/course/automation/ComponentDispatch.h"
#include "host/course/automation/DispatchInfoRequestor.h"
#include "host/course/automation/DispatchResourceMgr.h"
#include "host/course/automation/DispatchStudentRecords.h"
#include "host/course/automation/DispatchToolMgr.h"
#endif

namespace host {

namespace {

// Wraps make with the logging and refusal common to all components. The uncreatable set is
// consulted at each creation, not at registration, so a test may change it after injecting. The
// name is copied into the lambda because the parameter is gone by the time the lambda runs.
void Inject(ComponentFactory& factory, ComponentScript& script, std::string progId,
            std::function<std::unique_ptr<Component>()> make) {
    factory.Inject(progId, [&script, progId, make = std::move(make)]() -> std::unique_ptr<Component> {
        if (script.uncreatable.contains(progId)) {
            // A refused creation is logged too, as the usual entry with the error at its end, and
            // make is not run.
            script.Log().Append(platform::fake::CallLog::Format("", '.', "CreateObject", progId) +
                                " -> Error 429");
            return nullptr;
        }
        script.Log().Append(platform::fake::CallLog::Format("", '.', "CreateObject", progId));
        return make();
    });
}

#ifdef _WIN32
// On Windows the host meets outside components as automation objects: each scripted component is shown
// through its member table and the host calls it through the adapter of its interface, by member name and
// with VARIANTs both ways, as it calls a component made by the system.
std::unique_ptr<Component> AsHostMeetsIt(std::unique_ptr<FakeInfoRequestor> component) {
    // Ownership of the fake moves to the object made from its member table, and the adapter is
    // built on that object.
    return std::make_unique<DispatchInfoRequestor>(InfoRequestorDispatch(std::move(component)));
}

std::unique_ptr<Component> AsHostMeetsIt(std::unique_ptr<FakeStudentRecords> component) {
    return std::make_unique<DispatchStudentRecords>(StudentRecordsDispatch(std::move(component), nullptr));
}

std::unique_ptr<Component> AsHostMeetsIt(std::unique_ptr<FakeToolMgr> component) {
    return std::make_unique<DispatchToolMgr>(ToolMgrDispatch(std::move(component), nullptr));
}

std::unique_ptr<Component> AsHostMeetsIt(std::unique_ptr<FakeResourceMgr> component) {
    return std::make_unique<DispatchResourceMgr>(ResourceMgrDispatch(std::move(component), nullptr));
}
#else
// Other platforms have no automation layer here, so the host calls the fake directly; returning it
// only converts the pointer to its base type.
template <class Fake> std::unique_ptr<Component> AsHostMeetsIt(std::unique_ptr<Fake> component) {
    return component;
}
#endif

} // namespace

void InjectScriptedComponents(ComponentFactory& factory, ComponentScript& script) {
    Inject(factory, script, IInfoRequestor::kProgId,
           [&script] { return AsHostMeetsIt(std::make_unique<FakeInfoRequestor>(script)); });
    Inject(factory, script, IStudentRecords::kProgId, [&script] {
        return AsHostMeetsIt(std::make_unique<FakeStudentRecords>(script, "StudentRecords"));
    });
    // The same class serves both kinds of student records; the string given here keeps their calls
    // apart in the log.
    Inject(factory, script, IStudentRecords::kLanProgId, [&script] {
        return AsHostMeetsIt(std::make_unique<FakeStudentRecords>(script, "StudentRecordsLan"));
    });
    Inject(factory, script, IToolMgr::kProgId,
           [&script] { return AsHostMeetsIt(std::make_unique<FakeToolMgr>(script)); });
    Inject(factory, script, IResourceMgr::kProgId,
           [&script] { return AsHostMeetsIt(std::make_unique<FakeResourceMgr>(script)); });
}

} // namespace host
