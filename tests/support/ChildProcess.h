#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Another process for the tests that need one: a fork running a function, or a program.
class ChildProcess {
public:
    // Forks; the child runs body and exits with its result (99 when it throws). Returns at once.
    static ChildProcess Fork(const std::function<int()>& body);
    // Runs a program found on PATH with these arguments and waits for it; its exit code, -1 when it could not
    // run or did not exit normally.
    static int Run(const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess& operator=(ChildProcess&&) = delete;
    // Kills and reaps a child that was not waited for.
    ~ChildProcess();

    // The exit code, -1 when the child did not exit normally.
    int Wait();
    void Kill();

private:
    explicit ChildProcess(pid_t pid) : m_pid(pid) {}

    pid_t m_pid = -1;
};
