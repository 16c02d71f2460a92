// The library's C boundary: nothing but integers and single-byte strings cross it, and no exception does.

#include "checklib/CheckLibrary.h"
#include "checklib/CountedText.h"
#include "checklib/OVChkSys.h"
#include "platform/system/FileVersionStamp.h"

#include <string_view>
#include <utility>

// The library is itself a checked component: it carries its own file version.
COURSEHOST_STAMP_FILE_VERSION(OVCHKSYS_VERSION_MAJOR, OVCHKSYS_VERSION_MINOR, OVCHKSYS_VERSION_PATCH, 0);

namespace {

checklib::CheckLibrary& Library() {
    return checklib::CheckLibrary::Instance();
}

std::string_view Text(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

int32_t Boolean(bool value) {
    return value ? 1 : 0;
}

// Runs call and answers failure when it throws (out of memory and the like).
template <class Call> auto Guarded(decltype(std::declval<Call>()()) failure, Call call) noexcept {
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

} // namespace

extern "C" {

OVCHK_API int32_t OVCHK_CALL LoadScriptFile(const char* path) {
    return Guarded(0, [&] { return Boolean(Library().LoadScriptFile(Text(path))); });
}

OVCHK_API void OVCHK_CALL SetPathVar(const char* name, const char* value) {
    try {
        Library().SetPathVar(Text(name), Text(value));
    } catch (...) {
        // Out of memory leaves the variable as it was.
    }
}

OVCHK_API int32_t OVCHK_CALL OVGetLastError(int32_t* section, int32_t* item) {
    return Guarded(0, [&] {
        const auto& error = Library().Error();
        if (section != nullptr) {
            *section = error.Section();
        }
        if (item != nullptr) {
            *item = error.Item();
        }
        return error.Code();
    });
}

OVCHK_API int32_t OVCHK_CALL GetNumSections(void) {
    return checklib::CheckScript::kNumSections;
}

OVCHK_API int32_t OVCHK_CALL GetSectionNumItems(int32_t section) {
    return Guarded(0, [&] { return Library().Script().NumItems(section); });
}

OVCHK_API int32_t OVCHK_CALL GetSectionItemNumLines(int32_t section) {
    return checklib::CheckScript::LinesPerItem(section);
}

OVCHK_API char* OVCHK_CALL GetSectionItemLine(int32_t section, int32_t item, int32_t line) {
    return Guarded(static_cast<char*>(nullptr), [&] {
        return checklib::CountedText::Allocate(Library().Script().Line(section, item, line));
    });
}

OVCHK_API void OVCHK_CALL OVFreeString(char* text) {
    checklib::CountedText::Free(text);
}

OVCHK_API int32_t OVCHK_CALL ProcessScript(int32_t fixAllowed) {
    return Guarded(0, [&] { return Boolean(Library().ProcessScript(fixAllowed != 0)); });
}

OVCHK_API int32_t OVCHK_CALL ProcessSection(int32_t section, int32_t fixAllowed) {
    return Guarded(0, [&] { return Boolean(Library().ProcessSection(section, fixAllowed != 0)); });
}

OVCHK_API int32_t OVCHK_CALL ProcessSectionItem(int32_t section, int32_t item, int32_t fixAllowed) {
    return Guarded(0, [&] { return Boolean(Library().ProcessSectionItem(section, item, fixAllowed != 0)); });
}

} // extern "C"
