/*
 * Creates a uniquely named folder, writes files below it on request and removes the tree at
 * destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "coursehost-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder in " +
                                 std::filesystem::temp_directory_path().string());
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings out a failed open or write, which the stream's destructor
    // would pass over in silence.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    return file;
}
