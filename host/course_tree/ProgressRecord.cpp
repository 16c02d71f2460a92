#include "host/course_tree/ProgressRecord.h"

#include "core/CodePage.h"

#include <string_view>

namespace host {

std::string ProgressRecord::StoredKey() const {
    return core::DecodeCodePage(std::string_view(KeyBytes.data(), KeyBytes.size()), core::SystemCodePage());
}

std::string ProgressRecord::Key() const {
    std::string key = StoredKey();
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

} // namespace host
