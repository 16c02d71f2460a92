/*
 * Starts, captures, waits for and kills child processes through fork, posix_spawnp and waitpid.
 * Fork and Start hand the new pid to a ChildProcess, while Capture keeps it local and waits for it
 * itself. Every wait ends in WaitFor, which reaps the child. Wait and Kill set m_process to 0 as
 * they pass the pid on, so a pid is reaped once and a number the system may have reused is not
 * signalled later.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitFor(std::intptr_t process) {
    const auto pid = static_cast<pid_t>(process);
    // To waitpid, 0 or a negative pid would mean a group of children or any child, so an object
    // without a process stops here.
    if (pid <= 0) {
        return -1;
    }
    int status = 0;
    // A signal handler can interrupt the wait with EINTR while the child still runs; only other
    // errors end it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return ExitCodeOf(status);
}

} // namespace

ChildProcess ChildProcess::Fork(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        int result = 99;
        try {
            result = body();
        } catch (...) {
        }
        // _exit: the child must not run the parent's exit handlers or flush its copied output buffers.
        _exit(result);
    }
    return ChildProcess(pid);
}

ChildProcess ChildProcess::Start(const std::vector<std::string>& arguments) {
    // posix_spawnp takes non-const char pointers, so argv points into copies that must outlive the
    // call.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (auto& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // With no arguments argv holds just the closing null, so argv[0] is null and the call throws
    // without spawning.
    if (argv[0] == nullptr || posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + (arguments.empty() ? std::string() : arguments[0]));
    }
    return ChildProcess(pid);
}

ChildProcess::Output ChildProcess::Capture(const std::vector<std::string>& arguments,
                                           const std::filesystem::path& folder) {
    int output[2];
    if (arguments.empty() || pipe(output) != 0) {
        return {-1, ""};
    }
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (auto& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before the loop below: while it is open, read never
    // reports the end of the output. If the spawn failed, this also lets read return 0 at once.
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(count));
    }
    // The output is drained before the wait, because a child blocked on a full pipe would never
    // exit.
    close(output[0]);
    return {started ? WaitFor(pid) : -1, text};
}

int ChildProcess::Wait() {
    return WaitFor(std::exchange(m_process, 0));
}

void ChildProcess::Kill() {
    if (m_process > 0) {
        kill(static_cast<pid_t>(m_process), SIGKILL);
        // SIGKILL only ends the child; the wait removes its zombie.
        WaitFor(std::exchange(m_process, 0));
    }
}
