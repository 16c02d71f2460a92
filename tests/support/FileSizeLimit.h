#pragma once

#include <csignal>
#include <cstddef>
#include <sys/resource.h>

// A full disk for the object's lifetime: no file of the process can grow past the limit, and a write beyond
// it fails with EFBIG instead of raising SIGXFSZ. Both are put back when it dies.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit m_previous{};
    struct sigaction m_previousAction {};
};
