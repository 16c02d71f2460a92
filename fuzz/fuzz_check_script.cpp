// Check script loader, path expansion and version requirements: whatever the bytes, loading keeps only
// complete, trimmed items or reports the incomplete one, and expanding a line always ends.
#include "checklib/CheckScript.h"
#include "checklib/LastError.h"
#include "checklib/OVChkSys.h"
#include "checklib/PathVariables.h"
#include "checklib/ScriptLoader.h"
#include "checklib/VersionRequirement.h"
#include "checklib/WhiteSpace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Unlike assert, this also stops builds with NDEBUG, and the fuzzer records the abort as a crash.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Besides plain values, the set holds one that refers to others, one that refers to itself and a
// pair that refer to each other, so Expand must cope with endless references.
checklib::PathVariables Variables() {
    checklib::PathVariables variables;
    variables.Set("shared", "/opt/orvane/shared");
    variables.Set("system", "/usr/lib");
    variables.Set("nested", "$shared$sub$system$");
    variables.Set("loop", "a$loop$b");
    variables.Set("ping", "$pong$");
    variables.Set("pong", "x$ping$");
    return variables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and reused for later ones.
    static const auto variables = Variables();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checklib::CheckScript script;
    checklib::LastError error;
    const bool loaded = checklib::ScriptLoader(script, error).LoadText(text);

    Require(loaded == (error.Code() == CHK_OK));
    if (!loaded) {
        Require(error.Code() == CHK_BAD_SCRIPT_ITEM && checklib::CheckScript::IsSection(error.Section()));
        // The faulty item's index equals the number of complete items kept in its section, so the
        // incomplete one was not stored.
        Require(error.Item() == script.NumItems(error.Section()));
        // A fault outside section 1 is accepted only while section 1 is still empty.
        Require(error.Section() == 1 || script.NumItems(1) == 0);
    }
    for (int32_t section = 0; section < checklib::CheckScript::kNumSections; ++section) {
        for (int32_t item = 0; item < script.NumItems(section); ++item) {
            for (int32_t line = 0; line < checklib::CheckScript::LinesPerItem(section); ++line) {
                const auto kept = script.Line(section, item, line);
                // The emptiness test comes first because front() on an empty text is undefined.
                // The two calls after it only have to return; their results are dropped.
                Require(!kept.empty() && kept.front() != '#' && checklib::WhiteSpace::Trim(kept) == kept);
                (void)variables.Expand(kept);
                (void)checklib::VersionRequirement(kept).IsMetBy({1, 2, 3, 4});
            }
        }
    }
    return 0;
}
