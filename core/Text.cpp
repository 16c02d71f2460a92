#include "core/Text.h"

#include "core/SystemText.h"

#include <cstdint>

namespace core {

namespace {

// A byte that is not part of valid UTF-8 is kept as a unit of its own, above every code point.
constexpr char32_t kRawByteBase = 0x110000;

// The length is the number of bytes read, at least 1, so a loop that advances by it always ends.
struct Unit {
    char32_t value;
    size_t length;
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bits are the lead byte's share of the code point. The minimum is the smallest code point
// that needs this many bytes; a smaller result means an overlong form.
struct SequenceStart {
    size_t length;
    char32_t bits;
    char32_t minimum;
};

// What a lead byte says about its sequence; length 0 for a byte that cannot start one.
SequenceStart StartOf(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, char32_t{lead} & 0x1F, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, char32_t{lead} & 0x0F, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, char32_t{lead} & 0x07, 0x10000};
    }
    return {0, 0, 0};
}

// The offset must be inside the text. For the bytes C3 A9 the lead gives 3, and (3 << 6) | 0x29
// makes 0xE9, two bytes long. A malformed sequence yields its first byte alone, so decoding
// resumes at the very next byte.
Unit ReadUnit(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const Unit raw{kRawByteBase + lead, 1};
    const SequenceStart start = StartOf(lead);
    if (start.length == 0 || at + start.length > text.size()) {
        return raw;
    }
    char32_t value = start.bits;
    for (size_t i = 1; i < start.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return raw;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // Overlong E0 80 80 gives 0, below its minimum of 0x800. F4 90 80 80 would give 0x110000,
    // which must be refused because values from there on stand for raw bytes.
    if (value < start.minimum || value > 0x10FFFF || surrogate) {
        return raw;
    }
    return {value, start.length};
}

// Latin-1, the Latin extensions, IPA, Greek and Cyrillic, Latin Extended Additional and Greek Extended.
bool IsFoldedScript(char32_t value) {
    return (value >= 0xC0 && value <= 0x52F) || (value >= 0x1E00 && value <= 0x1FFF);
}

char32_t FoldUnit(char32_t value) {
    if (value >= 'A' && value <= 'Z') {
        return value + ('a' - 'A');
    }
    if (!IsFoldedScript(value)) {
        return value;
    }
    return system_text::LowerCaseLetter(value);
}

// Walks the folded units of a text.
class FoldedReader {
public:
    explicit FoldedReader(std::string_view text, size_t at = 0) : m_text(text), m_at(at) {}

    bool AtEnd() const { return m_at >= m_text.size(); }
    // Peek and Skip work on a single byte and do not check for the end. Skip keeps the reader on a
    // unit boundary only after Peek has shown an ASCII byte.
    char Peek() const { return m_text[m_at]; }
    void Skip() { ++m_at; }
    char32_t Next() {
        const Unit unit = ReadUnit(m_text, m_at);
        m_at += unit.length;
        return FoldUnit(unit.value);
    }

private:
    std::string_view m_text;
    size_t m_at;
};

void AppendUtf8(std::string& out, char32_t value) {
    // Tested first, or the raw byte 0xFF, held as 0x1100FF, would be written as a four-byte
    // sequence instead of the one byte it came from.
    if (value >= kRawByteBase) {
        out += static_cast<char>(value - kRawByteBase);
    } else if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// Negative, zero or positive as left sorts before, with or after right, both folded.
int CompareNoCase(std::string_view left, std::string_view right) {
    // The order is that of the folded code points, with invalid bytes after every character. When
    // one text runs out first it sorts first, so "ab" comes before "ABC".
    FoldedReader leftUnits(left);
    FoldedReader rightUnits(right);
    while (!leftUnits.AtEnd() && !rightUnits.AtEnd()) {
        const char32_t a = leftUnits.Next();
        const char32_t b = rightUnits.Next();
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    if (leftUnits.AtEnd() && rightUnits.AtEnd()) {
        return 0;
    }
    return leftUnits.AtEnd() ? -1 : 1;
}

bool MatchesAt(std::string_view haystack, size_t at, std::string_view needle) {
    FoldedReader haystackUnits(haystack, at);
    FoldedReader needleUnits(needle);
    while (!needleUnits.AtEnd()) {
        // The end test must come before Next, which reads without a check. An empty needle never
        // gets here and matches at any offset.
        if (haystackUnits.AtEnd() || haystackUnits.Next() != needleUnits.Next()) {
            return false;
        }
    }
    return true;
}

} // namespace

// ASCII, which course ids and most keys are, folds byte by byte.
std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    FoldedReader units(text);
    while (!units.AtEnd()) {
        const auto byte = static_cast<unsigned char>(units.Peek());
        if (byte < 0x80) {
            folded += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
            units.Skip();
            continue;
        }
        AppendUtf8(folded, units.Next());
    }
    return folded;
}

bool EqualsNoCase(std::string_view left, std::string_view right) {
    return CompareNoCase(left, right) == 0;
}

size_t FindNoCase(std::string_view haystack, std::string_view needle) {
    for (size_t at = 0; at <= haystack.size();) {
        if (MatchesAt(haystack, at, needle)) {
            return at;
        }
        // The offset equal to the size is still tried, so an empty needle is found at 0 in an
        // empty haystack, but ReadUnit must not read there.
        if (at == haystack.size()) {
            break;
        }
        // Moving by whole units keeps a match from starting inside a character. The result counts
        // bytes of the original text: "té" is found at 2 in "Été" when É is stored as two bytes.
        at += ReadUnit(haystack, at).length;
    }
    return std::string_view::npos;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    return FindNoCase(haystack, needle) != std::string_view::npos;
}

bool NoCaseLess::operator()(std::string_view left, std::string_view right) const {
    return CompareNoCase(left, right) < 0;
}

size_t NoCaseHash::operator()(std::string_view text) const {
    uint64_t hash = 14695981039346656037ull;
    FoldedReader units(text);
    while (!units.AtEnd()) {
        // Mixes in the same folded units that CompareNoCase looks at, so keys that are equal
        // without regard to case get equal hashes, as hashed containers require.
        hash = (hash ^ units.Next()) * 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

std::string TrimSpaces(std::string_view text) {
    return std::string(TrimmedSpaces(text));
}

std::string_view TrimmedSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added, so the result has one piece more than
    // there are separators: "a." gives "a" and an empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace core
