#include "platform/system/FileDescriptor.h"

#include <unistd.h>
#include <utility>

namespace platform::system {

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    if (m_descriptor < 0) {
        return true;
    }
    // On Linux the descriptor is released even when close reports an error, so it is never retried.
    return ::close(std::exchange(m_descriptor, -1)) == 0;
}

} // namespace platform::system
