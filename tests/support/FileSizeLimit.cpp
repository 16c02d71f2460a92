/*
 * Lowers the process's file-size limit and ignores the signal for exceeding it, keeping the
 * earlier settings for the destructor.
 */
#include "tests/support/FileSizeLimit.h"

#include <stdexcept>

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0 || sigaction(SIGXFSZ, &ignore, &m_previousAction) != 0)
        throw std::runtime_error("cannot limit the file size");
    rlimit limit = m_previous;
    // Only the soft limit changes; the hard one stays, so the destructor can raise it again
    // without privileges.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    sigaction(SIGXFSZ, &m_previousAction, nullptr);
}
