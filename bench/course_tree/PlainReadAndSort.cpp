/*
 * Reads each line through a view that shrinks from the left at every cut, so the cuts must follow
 * the order of the fields. The numbers are packed into one integer, and the sort compares that
 * alone.
 */
#include "PlainReadAndSort.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace host::bench {

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text up to the separator, and the rest after it (empty when there is none).
std::string_view CutAt(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view field = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return Trimmed(field);
}

double Number(std::string_view text) {
    double value = 0;
    // Empty or non-numeric text leaves the 0 in place; in the default rounding mode 2.5 then gives
    // 2, the even neighbour.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::nearbyint(value);
}

} // namespace

std::vector<PlainLine> PlainReadAndSort(const std::vector<std::string>& lines) {
    std::vector<PlainLine> read;
    read.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string_view rest = line;
        PlainLine& entry = read.emplace_back();
        entry.key = CutAt(rest, '=');
        entry.title = CutAt(rest, '|');
        const auto indexKey = static_cast<uint32_t>(Number(CutAt(rest, '|')));
        const auto tool = static_cast<uint32_t>(std::clamp(Number(CutAt(rest, '|')), 0.0, 65535.0));
        entry.className = Trimmed(rest);
        // Unit above lesson above tool, so one comparison orders all three: index key 0x20003 with
        // tool 1 gives 0x020300000001.
        entry.order = uint64_t{(indexKey >> 16) & 0xFF} << 40 | uint64_t{indexKey & 0xFF} << 32 | tool;
    }
    // Not a stable sort: lines with equal order may change places.
    std::sort(read.begin(), read.end(),
              [](const PlainLine& a, const PlainLine& b) { return a.order < b.order; });
    return read;
}

} // namespace host::bench
