/*
 * Makes a uniquely named folder for a test and deletes it afterwards, ignoring a failed clean-up.
 */
#include "TemporaryFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::filesystem::create_directories(TEST_BINARY_DIR);
    auto pattern = (std::filesystem::path(TEST_BINARY_DIR) / "platform-system-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern itself becomes the folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder in " + std::string(TEST_BINARY_DIR));
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
