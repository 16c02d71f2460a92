#include "host/course_tree/ProgressRecord.h"

#include "core/CodePage.h"

#include <string_view>

namespace host {

namespace {

std::string_view WithoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

std::string ProgressRecord::StoredKey() const {
    return core::DecodeCodePage(StoredBytes(), core::SystemCodePage());
}

std::string ProgressRecord::Key() const {
    return Key(core::SystemCodePage());
}

// Bytes that decode as they stand lose their blanks first, so that a short key is never copied whole.
std::string ProgressRecord::Key(int codePage) const {
    if (core::DecodesUnchanged(StoredBytes(), codePage)) {
        return std::string(WithoutTrailingBlanks(StoredBytes()));
    }
    return std::string(WithoutTrailingBlanks(core::DecodeCodePage(StoredBytes(), codePage)));
}

std::string_view ProgressRecord::StoredBytes() const {
    return std::string_view(KeyBytes.data(), KeyBytes.size());
}

} // namespace host
