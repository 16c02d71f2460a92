// A stand-in for the check library: answers as the test tells it through FakeCheckAnswer and records every
// call it receives, so that each error code and the order of the calls can be shown.

#include "checklib/OVChkSys.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The defaults let a script load and pass. What to answer and what was called live in one object,
// so replacing it resets both.
struct Answers {
    int32_t loads = 1;
    int32_t processes = 1;
    int32_t code = CHK_OK;
    int32_t section = -1;
    int32_t item = -1;
    std::string itemText;
    std::string calls;
};

Answers& State() {
    static Answers answers;
    return answers;
}

void Record(const std::string& call) {
    auto& calls = State().calls;
    calls += calls.empty() ? call : " " + call;
}

std::string Text(const char* text) {
    return text != nullptr ? text : "(null)";
}

} // namespace

extern "C" {

OVCHK_API void FakeCheckAnswer(int32_t loads, int32_t processes, int32_t code, int32_t section, int32_t item,
                               const char* itemText) {
    // Assigning a whole new object also empties the call record, so a test sees only the calls
    // made since its last answer. The item text must not be null, as it becomes a std::string.
    State() = Answers{loads, processes, code, section, item, itemText, {}};
}

OVCHK_API const char* FakeCheckCalls() {
    // The pointer goes stale with the next recorded call or new answer, so the caller has to copy
    // the text at once.
    return State().calls.c_str();
}

OVCHK_API int32_t LoadScriptFile(const char* path) {
    Record("LoadScriptFile(" + Text(path) + ")");
    return State().loads;
}

OVCHK_API void SetPathVar(const char* name, const char* value) {
    Record("SetPathVar(" + Text(name) + "," + Text(value) + ")");
}

OVCHK_API int32_t OVGetLastError(int32_t* section, int32_t* item) {
    Record("OVGetLastError");
    *section = State().section;
    *item = State().item;
    return State().code;
}

OVCHK_API int32_t GetNumSections() {
    return 2;
}
OVCHK_API int32_t GetSectionNumItems(int32_t) {
    return 0;
}
OVCHK_API int32_t GetSectionItemNumLines(int32_t) {
    return 0;
}

// Hands out a block with a four-byte length in front of the text and a null after it, and returns
// the address of the text. "ZVfile.dll" takes 4 + 10 + 1 = 15 bytes, and the caller gets the
// address of byte 4.
OVCHK_API char* GetSectionItemLine(int32_t section, int32_t item, int32_t line) {
    Record("GetSectionItemLine(" + std::to_string(section) + "," + std::to_string(item) + "," +
           std::to_string(line) + ")");
    const auto& text = State().itemText;
    const auto length = static_cast<uint32_t>(text.size());
    auto* block = static_cast<char*>(std::malloc(sizeof length + text.size() + 1));
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, text.c_str(), text.size() + 1);
    return block + sizeof length;
}

OVCHK_API void OVFreeString(char* text) {
    Record("OVFreeString");
    // The allocation began four bytes before the text, so only a pointer from GetSectionItemLine
    // may come here; freeing the text address itself would corrupt the heap.
    std::free(text - sizeof(uint32_t));
}

#if !defined(FAKE_CHECK_WITHOUT_PROCESS_SCRIPT)
// A build with the macro defined lacks this one export, which gives the tests a library that opens
// but has an entry point that cannot be found.
OVCHK_API int32_t ProcessScript(int32_t fixAllowed) {
    Record("ProcessScript(" + std::to_string(fixAllowed) + ")");
    return State().processes;
}
#endif

OVCHK_API int32_t ProcessSection(int32_t, int32_t) {
    return 0;
}
OVCHK_API int32_t ProcessSectionItem(int32_t, int32_t, int32_t) {
    return 0;
}

} // extern "C"
