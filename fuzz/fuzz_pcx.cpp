// The PCX reader on random files. Nothing may crash or read outside the file, and a picture that decodes must
// hold exactly width x height pixels.
#include "platform/common/PcxReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    platform::common::PcxReader::Recognises(file);
    const std::optional<platform::common::PcxImage> image = platform::common::PcxReader::Decode(file);
    if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
        std::abort();
    return 0;
}
