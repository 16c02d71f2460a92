/*
 * Pins the progress and score layouts from two sides. ProgressWriter's output is compared with
 * bytes written out by hand, and a written record is then taken through ProgressFile's decoding
 * and encoding, which must give the same bytes again.
 */
#include "ProgressWriter.h"

#include "host/course_tree/ProgressFile.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace host::test {
namespace {

std::string Hex(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        char pair[4];
        // The cast keeps a byte such as FE from being widened as a negative number and printed as
        // fffffffe. Two digits, a blank and the closing null fill the four characters.
        std::snprintf(pair, sizeof pair, "%02x ", static_cast<unsigned char>(c));
        text += pair;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

// Joins the copies with single blanks and none at the end, as Hex does: three times "00" gives "00
// 00 00".
std::string Repeat(const std::string& hexByte, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? " " : "") + hexByte;
    }
    return text;
}

// The file layout, written out by hand: header (LastRecord 2, Changed 2, -2, then zeros) and one
// record.
TEST(ProgressWriterTest, WritesTheFileLayoutByteForByte) {
    ProgressWriter writer;
    writer.Header(2, {2, -2}).Add({"1.2.3.4.5", 'Y', ' ', 36526.5, 90.0});

    // Two of the 27 changed slots are used, which leaves 25 zero slots or 50 bytes. The
    // nine-character key needs 29 blanks to reach 38.
    const std::string expected = "02 00 02 00 fe ff " + Repeat("00", 50) + " " +
                                 "31 2e 32 2e 33 2e 34 2e 35 " + Repeat("20", 29) + " " + "59 20 " +
                                 "00 00 00 00 d0 d5 e1 40 " + "00 00 00 00 00 80 56 40";
    EXPECT_EQ(Hex(writer.Bytes()), expected);
    EXPECT_EQ(writer.Bytes().size(), 2u * 56u);
}

TEST(ProgressWriterTest, WritesScoreRecordsOfTenBytes) {
    EXPECT_EQ(Hex(ProgressWriter::ScoreBytes({{80, 36526.5}, {-2, 90.0}})),
              "50 00 00 00 00 00 d0 d5 e1 40 fe ff 00 00 00 00 00 80 56 40");
}

// The reader decodes what the writer wrote, and encodes a record back to the same bytes.
TEST(ProgressWriterTest, ReaderAndWriterAgreeOnTheLayout) {
    ProgressWriter writer;
    writer.Header(2).Add({"1.2.3.4.5", 'Y', 'Y', 36527.25, 61.5});
    const std::string bytes = writer.Bytes();
    // The first 56 bytes are the header, so the record begins at offset 56.
    const std::span<const char> record(bytes.data() + 56, 56);

    const ProgressRecord decoded = ProgressFile::DecodeRecord(record);
    EXPECT_EQ(decoded.Key(), "1.2.3.4.5");
    EXPECT_EQ(decoded.StoredKey().size(), 38u);
    EXPECT_EQ(decoded.HasScores, 'Y');
    EXPECT_EQ(decoded.ScoresChanged, 'Y');
    EXPECT_EQ(decoded.LastDate, 36527.25);
    EXPECT_EQ(decoded.TotalSeconds, 61.5);
    const std::vector<char> encoded = ProgressFile::EncodeRecord(decoded);
    EXPECT_EQ(std::string(encoded.begin(), encoded.end()), std::string(record.begin(), record.end()));
    EXPECT_EQ(ProgressFile::DecodeHeader(std::span<const char>(bytes.data(), 56)).LastRecord, 2);
}

} // namespace
} // namespace host::test
