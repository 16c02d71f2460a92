/*
 * Gives tests a folder and environment settings that last only as long as an object: the
 * constructor makes the change and the destructor undoes it.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace components::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "components-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern has to be writable and afterwards
    // holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // With an error_code, remove_all reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write to light now; the stream's destructor would hide it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value) : m_name(std::move(name)) {
    // The old value is copied before setenv can make the pointer invalid.
    if (const char* old = std::getenv(m_name.c_str()); old != nullptr) {
        m_hadValue = true;
        m_oldValue = old;
    }
    setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (m_hadValue)
        setenv(m_name.c_str(), m_oldValue.c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

} // namespace components::test
