/*
 * Holds the parts of ChildProcess that need no system call of their own and rest on Start, Wait
 * and Kill.
 */
#include "tests/support/ChildProcess.h"

#include <stdexcept>
#include <utility>

int ChildProcess::Run(const std::vector<std::string>& arguments) {
    try {
        return Start(arguments).Wait();
    } catch (const std::runtime_error&) {
        return -1;
    }
}

// Leaves 0 in the source, so that its destructor finds nothing to kill.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : m_process(std::exchange(other.m_process, 0)) {}

ChildProcess::~ChildProcess() {
    Kill();
}
