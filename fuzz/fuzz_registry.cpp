// Registry file parser: any input is either refused with core::Error or read into a document that writes
// out and reads back to the very same text.
#include "core/Error.h"
#include "platform/system/RegistryDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::system::RegistryDocument document;
    try {
        document = platform::system::RegistryDocument::Parse(text, "fuzz.reg");
    } catch (const core::Error&) {
        return 0;
    }
    const auto written = document.Serialise();
    const auto reread = platform::system::RegistryDocument::Parse(written, "rewritten.reg");
    if (reread.Serialise() != written) {
        std::abort();
    }
    return 0;
}
