/*
 * Ties script, variables and last error to one processor and forwards the calls to it. Loading
 * fills the script that the Process calls then work on, so it comes first; variables may be set
 * before or after it.
 */
#include "checklib/CheckLibrary.h"

#include "checklib/BuiltinFolders.h"
#include "checklib/CodePageText.h"
#include "checklib/ScriptLoader.h"

namespace checklib {

CheckLibrary& CheckLibrary::Instance() {
    // Built on the first call, which is also when the built-in folders are looked up.
    static CheckLibrary library;
    return library;
}

PathVariables CheckLibrary::BuiltinVariables() {
    PathVariables variables;
    variables.Set("windows", BuiltinFolders::Windows());
    variables.Set("system", BuiltinFolders::System());
    return variables;
}

// The processor is declared last in the class, so the three members it is given are already
// constructed.
CheckLibrary::CheckLibrary()
    : m_variables(BuiltinVariables()), m_processor(m_script, m_variables, m_lastError) {}

bool CheckLibrary::LoadScriptFile(std::string_view path) {
    // An error left from earlier work must not outlast a new load.
    m_lastError.Clear();
    return ScriptLoader(m_script, m_lastError).LoadFile(CodePageText::ToPath(path));
}

void CheckLibrary::SetPathVar(std::string_view name, std::string_view value) {
    m_variables.Set(name, value);
}

bool CheckLibrary::ProcessScript(bool fix) {
    return m_processor.ProcessScript(fix);
}

bool CheckLibrary::ProcessSection(int32_t section, bool fix) {
    return m_processor.ProcessSection(section, fix);
}

bool CheckLibrary::ProcessSectionItem(int32_t section, int32_t item, bool fix) {
    return m_processor.ProcessSectionItem(section, item, fix);
}

} // namespace checklib
