#pragma once

#include "checklib/CheckScript.h"
#include "checklib/ItemProcessor.h"
#include "checklib/LastError.h"
#include "checklib/PathVariables.h"

#include <cstdint>
#include <string_view>

namespace checklib {

// The library's one state per process: the loaded script, the path variables and the last error. Every
// export works on Instance(). Texts are in the system code page.
class CheckLibrary {
public:
    static CheckLibrary& Instance();
    // The variables every library starts with: "windows" and "system".
    static PathVariables BuiltinVariables();

    CheckLibrary();
    CheckLibrary(const CheckLibrary&) = delete;
    CheckLibrary& operator=(const CheckLibrary&) = delete;

    bool LoadScriptFile(std::string_view path);
    void SetPathVar(std::string_view name, std::string_view value);

    bool ProcessScript(bool fix);
    bool ProcessSection(int32_t section, bool fix);
    bool ProcessSectionItem(int32_t section, int32_t item, bool fix);

    const CheckScript& Script() const { return m_script; }
    const LastError& Error() const { return m_lastError; }

private:
    CheckScript m_script;
    PathVariables m_variables;
    LastError m_lastError;
    ItemProcessor m_processor;
};

} // namespace checklib
