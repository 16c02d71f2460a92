/*
 * Answers the host's questions about its process from what the scenario set: the public flags
 * decide whether the single-instance claim and the system check succeed. Each of these two calls
 * is logged with its result, so the transcript shows that the host asked and what it was told.
 */
#include "tests/scenarios/ScenarioEnvironment.h"

#include "platform/system/RegistryStore.h"

namespace host {

ScenarioEnvironment::ScenarioEnvironment(platform::fake::FakePlatform& ui, const std::filesystem::path& root)
    : m_ui(ui), m_programFolder(root / "program"),
      m_components(platform::system::RegistryStore(root / "no-registry.reg"), ComponentContext{&ui}) {}

bool ScenarioEnvironment::ClaimSingleInstance() {
    m_ui.Log().Append(std::string("ClaimSingleInstance() -> ") + (anotherCopyRuns ? "false" : "true"));
    return !anotherCopyRuns;
}

bool ScenarioEnvironment::RunSystemCheck(const std::filesystem::path& scriptPath, bool debug, bool skipFix) {
    m_ui.Log().Append(platform::fake::CallLog::Format("", '.', "RunSystemCheck", scriptPath, debug, skipFix) +
                      " -> " + (checkPasses ? "true" : "false"));
    return checkPasses;
}

} // namespace host
