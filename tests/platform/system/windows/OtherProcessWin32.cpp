// The other processes of the lock tests, as the test child, which answers through files beside the lock.

#include "../OtherProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform::system {
namespace {

const std::filesystem::path kChild =
    std::filesystem::path(TEST_BINARY_DIR).make_preferred() / "test_child.exe";

// The child takes its arguments by position: the command, the lock file, the host name, the
// process id and last the file to answer in.
std::vector<std::string> Arguments(const char* command, const std::filesystem::path& file,
                                   const LockHolder& holder, const std::filesystem::path& answer) {
    return {kChild.string(), command, file.string(), holder.HostName, std::to_string(holder.ProcessId),
            answer.string()};
}

// A file that does not exist gives an empty text and no error, which the callers below rely on.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child once it has written "y" to the ready file, which it does when it holds its lock.
ChildProcess Ready(ChildProcess child, const std::filesystem::path& ready) {
    // Waits for at most 1000 rounds of 10 ms, about ten seconds. A file that never appeared reads
    // as empty and so ends in the exception, as does any answer other than "y".
    for (int attempt = 0; attempt < 1000 && !std::filesystem::exists(ready); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (Text(ready) != "y")
        throw std::runtime_error("the holder could not take the lock");
    return child;
}

} // namespace

// The exit code tells only whether the child did its work; what it found is in the answer file. An
// empty answer means that it got the lock, otherwise the file names the holder as host|process id.
std::optional<LockHolder> TryInAnotherProcess(const std::filesystem::path& file, const LockHolder& holder) {
    const auto answer = file.parent_path() / "answer.txt";
    // An answer left by an earlier call in the same folder must not be taken for this one's.
    std::filesystem::remove(answer);
    if (ChildProcess::Run(Arguments("try-file-lock", file, holder, answer)) != 0)
        throw std::runtime_error("the other process failed");
    const std::string text = Text(answer);
    if (text.empty())
        return std::nullopt;
    // For "lab-pc-11|1234" the bar is at 9, so the host is the first 9 characters and the number
    // starts at 10.
    const size_t bar = text.find('|');
    return LockHolder{text.substr(0, bar), std::stoll(text.substr(bar + 1))};
}

ChildProcess HolderProcess(const std::filesystem::path& file, const LockHolder& holder) {
    const auto ready = file.parent_path() / "ready.txt";
    // An old ready file would end the wait before the new child holds anything.
    std::filesystem::remove(ready);
    return Ready(ChildProcess::Start(Arguments("hold-file-lock", file, holder, ready)), ready);
}

int AcquireInAnotherProcess(const std::string& name) {
    return ChildProcess::Run({kChild.string(), "try-single-instance", name});
}

ChildProcess SingleInstanceHolder(const std::string& name) {
    // The folder is needed only for the handshake: Ready has read the file by the time the folder
    // is removed on return, while the child runs on.
    const TemporaryFolder folder;
    const auto ready = folder / "ready.txt";
    return Ready(ChildProcess::Start({kChild.string(), "hold-single-instance", name, ready.string()}), ready);
}

} // namespace platform::system
