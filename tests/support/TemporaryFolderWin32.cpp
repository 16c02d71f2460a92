/*
 * Makes a folder for one object, writes files below it on request and removes the whole tree at
 * destruction. The constructor either stores a folder it has created itself or throws.
 */
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <windows.h>

TemporaryFolder::TemporaryFolder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // A name from the process id and a counter, tried until one is free: CreateDirectory fails on a taken
    // one.
    static unsigned counter = 0;
    // The counter is static and goes on across objects and attempts: in process 42, a taken
    // coursehost-test-42-1 is followed by coursehost-test-42-2.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path candidate =
            base /
            ("coursehost-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
        if (CreateDirectoryW(candidate.c_str(), nullptr)) {
            m_path = candidate;
            return;
        }
        // Only a taken name is worth another try; a missing parent or denied access would fail for
        // the next name as well.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + base.string());
}

TemporaryFolder::~TemporaryFolder() {
    // Removal errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, because the stream then stays in its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    return file;
}
