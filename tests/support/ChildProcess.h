#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Another process for the tests that need one: a program started with arguments, or, on POSIX only, a fork
// running a function.
class ChildProcess {
public:
    // Starts a program (a path, or a name found on PATH) with these arguments and returns at once; throws
    // when it cannot be started.
    static ChildProcess Start(const std::vector<std::string>& arguments);
    // Starts it and waits: its exit code, -1 when it could not run or did not exit normally.
    static int Run(const std::vector<std::string>& arguments);
    struct Output {
        int status; // as Run gives it
        std::string text;
    };
    // Runs it in that folder and waits, taking what it writes to its standard output and error together.
    static Output Capture(const std::vector<std::string>& arguments, const std::filesystem::path& folder);
    // POSIX only. Forks; the child runs body and exits with its result (99 when it throws). Returns at once.
    static ChildProcess Fork(const std::function<int()>& body);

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
    explicit ChildProcess(std::intptr_t process) : m_process(process) {}

    // The process id on POSIX, the process handle on Windows; 0 when there is none.
    std::intptr_t m_process = 0;
};
