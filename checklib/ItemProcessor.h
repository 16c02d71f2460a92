#pragma once

#include "checklib/CheckScript.h"
#include "checklib/ItemLocator.h"
#include "checklib/LastError.h"
#include "checklib/PathVariables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace checklib {

// Runs the checks of the loaded script: registered components (section 0) must be registered, present and
// of the required version; program files (section 1) must be found along their search path and be of the
// required version. With fixing allowed a failing component registers itself from its search path. The
// first failure ends processing and stays in the last error.
class ItemProcessor {
public:
    ItemProcessor(const CheckScript& script, const PathVariables& variables, LastError& lastError);

    bool ProcessScript(bool fix);
    bool ProcessSection(int32_t section, bool fix);
    bool ProcessSectionItem(int32_t section, int32_t item, bool fix);

private:
    bool SectionLoop(int32_t section, bool fix);
    bool ItemStep(int32_t section, int32_t item, bool fix);
    bool CheckComponentItem(int32_t item);
    bool CheckFileItem(int32_t item);
    bool FixComponentItem(int32_t item);

    bool CheckVersion(int32_t section, int32_t item, const std::string& path, std::string_view requirement);
    bool Fail(int32_t code, int32_t section, int32_t item);

    const CheckScript& m_script;
    ItemLocator m_locator;
    LastError& m_lastError;
};

} // namespace checklib
