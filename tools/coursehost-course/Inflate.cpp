/*
 * Unpacks the deflate blocks inside a zlib stream into one byte vector. Zlib tests the header,
 * runs an Inflater over the rest and compares the checksum that follows the blocks. The Inflater
 * draws its input from one BitReader, builds HuffmanCode tables for compressed blocks and adds
 * output through Put, which keeps the size limit. Malformed data throws Failed from whatever depth
 * it is found at, and Zlib turns that into an empty result.
 */
#include "tools/coursehost-course/Inflate.h"

#include <array>

namespace coursetool {

namespace {

constexpr int kMostBits = 15;
// Indexed by symbol - 257, together with kLengthExtra. Symbol 266 has index 9: base 13 and one
// extra bit, so a length of 13 or 14.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Indexed by the distance symbol, together with kDistanceExtra. Symbol 4 has base 5 and one extra
// bit, so a distance of 5 or 6.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of its length code. A block that sends only
// four sets those of 16, 17, 18 and 0; the others stay 0.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

struct Failed {};

// A canonical Huffman code: how many codes there are of each length, and the symbols in code order.
struct HuffmanCode {
    std::array<std::uint16_t, kMostBits + 1> Count{};
    std::vector<std::uint16_t> Symbols;

    // Lengths must not exceed kMostBits, and 0 marks an unused symbol. Each offset is where the
    // symbols of that length begin: lengths {2, 1, 0, 2} put symbol 1 first, then 0 and 3.
    explicit HuffmanCode(std::span<const std::uint8_t> lengths) : Symbols(lengths.size()) {
        for (const std::uint8_t length : lengths)
            ++Count[length];
        std::array<std::uint16_t, kMostBits + 1> offsets{};
        for (int length = 1; length < kMostBits; ++length)
            offsets[length + 1] = static_cast<std::uint16_t>(offsets[length] + Count[length]);
        for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != 0)
                Symbols[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        }
    }
};

class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    // Takes bits from the low end: from the byte 0x05, Bits(1) gives 1 and then Bits(2) gives 2.
    // Bytes are loaded only when needed, so fewer than 8 bits stay buffered afterwards. A count of
    // 0 reads nothing and gives 0.
    unsigned Bits(int count) {
        while (m_count < count) {
            if (m_at >= m_bytes.size())
                throw Failed{};
            m_buffer |= static_cast<std::uint32_t>(m_bytes[m_at++]) << m_count;
            m_count += 8;
        }
        const unsigned value = m_buffer & ((1u << count) - 1);
        m_buffer >>= count;
        m_count -= count;
        return value;
    }
    // Drops only the rest of a byte already begun, as Bits never leaves a whole one buffered. Byte
    // goes past the buffer, so this has to come before it.
    void ToByte() {
        m_buffer = 0;
        m_count = 0;
    }
    std::uint8_t Byte() {
        if (m_at >= m_bytes.size())
            throw Failed{};
        return m_bytes[m_at++];
    }
    // A partly used byte counts as taken, so after the last block this is where the checksum
    // starts.
    size_t Position() const { return m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    size_t m_at = 0;
    std::uint32_t m_buffer = 0;
    int m_count = 0;
};

class Inflater {
public:
    Inflater(std::span<const std::uint8_t> deflate, size_t mostBytes) : m_in(deflate), m_most(mostBytes) {}

    // Moves the output away at the end, so an Inflater serves for one run.
    std::vector<std::uint8_t> Run() {
        for (bool last = false; !last;) {
            last = m_in.Bits(1) == 1;
            const unsigned type = m_in.Bits(2);
            if (type == 0)
                Stored();
            else if (type == 1)
                Fixed();
            else if (type == 2)
                Dynamic();
            else
                throw Failed{};
        }
        return std::move(m_out);
    }
    size_t End() const { return m_in.Position(); }

private:
    // Reads a code bit by bit, highest bit first. At each length, first is the lowest code of that
    // length and index the number of symbols with shorter codes. With lengths {2, 1, 0, 2}, the
    // bits 1, 1 make value 3 with first 2 and index 1, so Symbols[2], symbol 3, is returned. A
    // code that matches nothing within 15 bits fails.
    int Decode(const HuffmanCode& code) {
        int first = 0;
        int index = 0;
        int value = 0;
        for (int length = 1; length <= kMostBits; ++length) {
            value |= static_cast<int>(m_in.Bits(1));
            const int count = code.Count[length];
            if (value - count < first)
                return code.Symbols[static_cast<size_t>(index + (value - first))];
            index += count;
            first = (first + count) << 1;
            value <<= 1;
        }
        throw Failed{};
    }

    void Put(std::uint8_t byte) {
        if (m_out.size() >= m_most)
            throw Failed{};
        m_out.push_back(byte);
    }

    void Stored() {
        m_in.ToByte();
        const unsigned length = m_in.Byte() | (m_in.Byte() << 8);
        const unsigned complement = m_in.Byte() | (m_in.Byte() << 8);
        if ((length ^ 0xFFFF) != complement)
            throw Failed{};
        for (unsigned i = 0; i < length; ++i)
            Put(m_in.Byte());
    }

    void Fixed() {
        std::array<std::uint8_t, 288> literals{};
        for (size_t symbol = 0; symbol < literals.size(); ++symbol)
            literals[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        std::array<std::uint8_t, 30> distances{};
        distances.fill(5);
        Codes(HuffmanCode(literals), HuffmanCode(distances));
    }

    void Dynamic() {
        const unsigned literalCount = m_in.Bits(5) + 257;
        const unsigned distanceCount = m_in.Bits(5) + 1;
        const unsigned lengthCodeCount = m_in.Bits(4) + 4;
        if (literalCount > 286 || distanceCount > 30)
            throw Failed{};
        std::array<std::uint8_t, 19> lengthLengths{};
        for (unsigned i = 0; i < lengthCodeCount; ++i)
            lengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(m_in.Bits(3));
        const HuffmanCode lengthCode(lengthLengths);
        std::vector<std::uint8_t> lengths;
        // The literal and distance lengths are read as one run, because a repeat may cross from
        // the first set into the second. They are split only afterwards.
        while (lengths.size() < literalCount + distanceCount) {
            const int symbol = Decode(lengthCode);
            if (symbol < 16) {
                lengths.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 16 && lengths.empty())
                throw Failed{};
            // Symbol 16 repeats the length before it, so it cannot come first; 17 and 18 add
            // zeros. Symbol 17 with extra bits of value 2 adds 3 + 2 = 5 of them.
            const std::uint8_t repeated = symbol == 16 ? lengths.back() : 0;
            const unsigned times = symbol == 16   ? 3 + m_in.Bits(2)
                                   : symbol == 17 ? 3 + m_in.Bits(3)
                                                  : 11 + m_in.Bits(7);
            if (lengths.size() + times > literalCount + distanceCount)
                throw Failed{};
            lengths.insert(lengths.end(), times, repeated);
        }
        // Symbol 256 ends a block, so without a code for it Codes could not finish. The index
        // exists, as literalCount is at least 257.
        if (lengths[256] == 0)
            throw Failed{};
        const std::span<const std::uint8_t> all(lengths);
        Codes(HuffmanCode(all.first(literalCount)), HuffmanCode(all.subspan(literalCount)));
    }

    void Codes(const HuffmanCode& literals, const HuffmanCode& distances) {
        for (;;) {
            const int symbol = Decode(literals);
            if (symbol < 256) {
                Put(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256)
                return;
            const size_t lengthIndex = static_cast<size_t>(symbol - 257);
            // The fixed code also has symbols 286 and 287, which lie past the end of the length
            // tables.
            if (lengthIndex >= kLengthBase.size())
                throw Failed{};
            const unsigned length = kLengthBase[lengthIndex] + m_in.Bits(kLengthExtra[lengthIndex]);
            const size_t distanceIndex = static_cast<size_t>(Decode(distances));
            if (distanceIndex >= kDistanceBase.size())
                throw Failed{};
            const size_t distance = kDistanceBase[distanceIndex] + m_in.Bits(kDistanceExtra[distanceIndex]);
            if (distance > m_out.size())
                throw Failed{};
            // Copies byte by byte because the source may overlap what is being written: distance 1
            // and length 5 after "a" add five more "a". The index moves on as m_out grows.
            for (unsigned i = 0; i < length; ++i)
                Put(m_out[m_out.size() - distance]);
        }
    }

    BitReader m_in;
    size_t m_most;
    std::vector<std::uint8_t> m_out;
};

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Taking the remainder at each byte keeps both sums within 32 bits. The single byte 97
        // makes a and b both 98.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Inflate::Zlib(std::span<const std::uint8_t> stream,
                                                       size_t mostBytes) {
    // The header: deflate with a window of at most 32 KiB, no preset dictionary, its check bits right.
    if (stream.size() < 6 || (stream[0] & 0x0F) != 8 || (stream[0] >> 4) > 7 || (stream[1] & 0x20) != 0 ||
        ((stream[0] << 8) | stream[1]) % 31 != 0)
        return std::nullopt;
    try {
        Inflater inflater(stream.subspan(2), mostBytes);
        std::vector<std::uint8_t> bytes = inflater.Run();
        // The Inflater counts from behind the two header bytes, so they are added back. Bytes
        // after the checksum are ignored.
        const size_t end = 2 + inflater.End();
        if (end + 4 > stream.size())
            return std::nullopt;
        // The checksum is stored high byte first. The cast keeps the shift by 24 out of the sign
        // bit of an int.
        const std::uint32_t sum = (static_cast<std::uint32_t>(stream[end]) << 24) | (stream[end + 1] << 16) |
                                  (stream[end + 2] << 8) | stream[end + 3];
        if (sum != Adler32(bytes))
            return std::nullopt;
        return bytes;
    } catch (const Failed&) {
        return std::nullopt;
    }
}

} // namespace coursetool
