// The picture-button control's button definitions and description texts on random text. Malformed input must
// end as core::Error and nothing else.
#include "core/Error.h"
#include "platform/common/ButtonDescription.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        platform::common::ButtonDescription::ParseText(text);
    } catch (const core::Error&) {
    }
    try {
        platform::common::ButtonDescription::ParseDefinition("Button", text);
    } catch (const core::Error&) {
    }
    return 0;
}
