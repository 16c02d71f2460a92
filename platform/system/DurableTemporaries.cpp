#include "platform/system/DurableTemporaries.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::system {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kMark = ".tmp-";
constexpr size_t kSuffixLength = 8;

// When this copy of the writer was loaded: a temporary older than it belongs to a writer that came before.
const std::filesystem::file_time_type kWriterStart = std::filesystem::file_time_type::clock::now();

// Names as the system spells them (UTF-16 on Windows), so that no name is read in a code page.
using NativeName = std::basic_string_view<std::filesystem::path::value_type>;

bool IsTemporaryOf(NativeName file, NativeName candidate) {
    if (candidate.size() != file.size() + kMark.size() + kSuffixLength || !candidate.starts_with(file))
        return false;
    candidate.remove_prefix(file.size());
    if (!std::ranges::equal(candidate.substr(0, kMark.size()), kMark))
        return false;
    candidate.remove_prefix(kMark.size());
    return std::ranges::all_of(candidate, [](auto c) {
        return c < 0x80 && kLetters.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

} // namespace

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string suffix(kMark);
    for (size_t letter = 0; letter < kSuffixLength; ++letter)
        suffix += kLetters[pick(generator)];
    std::filesystem::path name = file;
    name += suffix;
    return name;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::filesystem::path name = file.filename();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code entryError;
        if (!IsTemporaryOf(name.native(), entry.path().filename().native()) ||
            entry.symlink_status(entryError).type() != std::filesystem::file_type::regular)
            continue;
        const auto written = std::filesystem::last_write_time(entry.path(), entryError);
        if (!entryError && written < kWriterStart)
            std::filesystem::remove(entry.path(), entryError);
    }
}

} // namespace platform::system
