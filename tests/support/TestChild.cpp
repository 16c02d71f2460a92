// A program that tests start as another process, told by its arguments what to do:
//   record FILE ARGUMENT...                 writes the number of arguments and each on a line of its own
//   try-file-lock LOCK HOST PID ANSWER      tries the file lock as that holder and writes to ANSWER who
//                                           refused it ("HOST|PID"), nothing when it got it
//   hold-file-lock LOCK HOST PID READY      takes the file lock, writes "y" to READY ("n" when refused) and
//                                           keeps it until it is killed
//   try-single-instance NAME                exits with 0 when it got the single-instance lock, else 1
//   hold-single-instance NAME READY         takes that lock, writes "y" to READY ("n" when refused) and
//                                           keeps it until it is killed
// Every answer file is written beside its place and renamed, so that it appears complete or not at all.

#include "platform/system/FileLock.h"
#include "platform/system/SingleInstanceLock.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::system::FileLock;
using platform::system::LockHolder;
using platform::system::SingleInstanceLock;

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << text;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return !error;
}

int Record(const std::filesystem::path& file, const std::vector<std::string>& arguments) {
    std::string text = std::to_string(arguments.size()) + "\n";
    for (const auto& argument : arguments) {
        text += argument + "\n";
    }
    return WriteWhole(file, text) ? 0 : 2;
}

int TryFileLock(const std::vector<std::string>& arguments) {
    const auto taken = FileLock::Take(arguments[1], LockHolder{arguments[2], std::stoll(arguments[3])});
    const auto* refused = std::get_if<LockHolder>(&taken);
    const std::string text =
        refused == nullptr ? "" : refused->HostName + "|" + std::to_string(refused->ProcessId);
    return WriteWhole(arguments[4], text) ? 0 : 2;
}

[[noreturn]] void WaitToBeKilled() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

int HoldFileLock(const std::vector<std::string>& arguments) {
    const auto taken = FileLock::Take(arguments[1], LockHolder{arguments[2], std::stoll(arguments[3])});
    if (!WriteWhole(arguments[4], std::holds_alternative<FileLock>(taken) ? "y" : "n")) {
        return 2;
    }
    WaitToBeKilled();
}

int HoldSingleInstance(const std::vector<std::string>& arguments) {
    const auto lock = SingleInstanceLock::Acquire(arguments[1]);
    if (!WriteWhole(arguments[2], lock ? "y" : "n")) {
        return 2;
    }
    WaitToBeKilled();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() >= 2 && arguments[0] == "record") {
            return Record(arguments[1], {arguments.begin() + 2, arguments.end()});
        }
        if (arguments.size() == 5 && arguments[0] == "try-file-lock") {
            return TryFileLock(arguments);
        }
        if (arguments.size() == 5 && arguments[0] == "hold-file-lock") {
            return HoldFileLock(arguments);
        }
        if (arguments.size() == 2 && arguments[0] == "try-single-instance") {
            return SingleInstanceLock::Acquire(arguments[1]) ? 0 : 1;
        }
        if (arguments.size() == 3 && arguments[0] == "hold-single-instance") {
            return HoldSingleInstance(arguments);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "test_child: %s\n", error.what());
        return 3;
    }
    std::fprintf(stderr, "usage: test_child record FILE ARGUMENT... | try-file-lock LOCK HOST PID ANSWER |\n"
                         "                  hold-file-lock LOCK HOST PID READY | try-single-instance NAME |\n"
                         "                  hold-single-instance NAME READY\n");
    return 64;
}
