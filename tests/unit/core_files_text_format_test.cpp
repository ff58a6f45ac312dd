// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines from bytes and bytes from lines: the line-break rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "core/files/text_format.h"
#include "support/file_bytes.h"

namespace {

using Lines = std::vector<std::string>;

struct FormatCase {
  const char* name;
  std::string bytes;
  Lines lines;
  // Differs from bytes wherever a break is not CR LF or the last line has none: "a\nb" comes back
  // as "a\r\nb\r\n".
  std::string written;  // the same lines written back
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Checks two routes against the same row: a list of lines split and written back, and one joined
// string with a flag. The flag is needed because "" and "\n" both join to an empty string: the
// first has no lines and writes nothing, the second has one empty line and writes "\r\n".
TEST_P(TextFormatTest, ReadAndWriteBack) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(csedit::SplitLines(c.bytes), c.lines);
  EXPECT_EQ(testsupport::FileBytesFromLines(c.lines), c.written);
  bool hasLines = false;
  std::string joined = csedit::JoinLines(c.bytes, &hasLines);
  std::string out;
  // With no line numbers to trim, blanks at line ends must survive, as the trailingBlanksKept row
  // expects.
  csedit::WriteLinesCrLf(joined, hasLines, {}, [&](const char* d, std::size_t n) { out.append(d, n); });
  EXPECT_EQ(out, c.written);
}

// The rows with NUL bytes give explicit lengths, since a string built from the bare literal would
// stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Breaks, TextFormatTest,
    ::testing::Values(
        FormatCase{"crOnly", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
        FormatCase{"lfNoFinalBreak", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
        FormatCase{"crlf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        FormatCase{"lfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        FormatCase{"empty", "", {}, ""},
        FormatCase{"oneBreak", "\n", {""}, "\r\n"},
        FormatCase{"twoBreaks", "\r\n\r\n", {"", ""}, "\r\n\r\n"},
        FormatCase{"bomKept", "\xEF\xBB\xBFusing System;\n", {"\xEF\xBB\xBFusing System;"},
                   "\xEF\xBB\xBFusing System;\r\n"},
        FormatCase{"invalidUtf8Kept", "\xFF\xFE x\r\n", {"\xFF\xFE x"}, "\xFF\xFE x\r\n"},
        FormatCase{"nulBytesKept", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"},
                   std::string("a\0b\r\nc\r\n", 8)},
        FormatCase{"trailingBlanksKept", "x  \n\ty\t\n", {"x  ", "\ty\t"}, "x  \r\n\ty\t\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The normalizer must remember a CR that ends one piece, because an LF opening the next belongs to
// the same break. With pieces of three, the text arrives as "ab\r", then "\ncd", and still has to
// give one break there, not two.
TEST(LineBreakNormalizer, PiecesOfAnySizeGiveTheSameLines) {
  const std::string bytes = "ab\r\ncd\ref\n\rgh\r\r\n\nij\r";
  bool wholeHasLines = false;
  const std::string whole = csedit::JoinLines(bytes, &wholeHasLines);
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    csedit::LineBreakNormalizer normalizer;
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      normalizer.Feed(bytes.data() + at, std::min(piece, bytes.size() - at), out);
    }
    // Finish is handed the output too, so the text is compared only after this call.
    EXPECT_EQ(normalizer.Finish(out), wholeHasLines);
    EXPECT_EQ(out, whole) << "piece size " << piece;
  }
}

TEST(WriteLinesCrLf, EditedLinesLoseTrailingBlanksOnly) {
  std::string out;
  // Line numbers count from 0, so {1, 2} trims "b  " and "c \t" while "a  " keeps its blanks.
  csedit::WriteLinesCrLf("a  \nb  \nc \t", true, {1, 2},
                         [&](const char* d, std::size_t n) { out.append(d, n); });
  EXPECT_EQ(out, "a  \r\nb\r\nc\r\n");
}

// The file form written line by line: what the encoder must give, whatever
// the size of its pieces.
std::string FileFormLineByLine(const std::string& joined, const std::vector<int>& trimLines) {
  std::string out;
  std::size_t start = 0;
  for (int line = 0;; ++line) {
    std::size_t end = joined.find('\n', start);
    // The last line is the one with no break after it, so text ending in a break has one more,
    // empty line: "a\n" gives "a\r\n\r\n".
    const bool last = end == std::string::npos;
    if (last) end = joined.size();
    std::string text = joined.substr(start, end - start);
    if (std::find(trimLines.begin(), trimLines.end(), line) != trimLines.end()) {
      while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    }
    out += text + "\r\n";
    if (last) return out;
    start = end + 1;
  }
}

// Collects the encoder's pieces until Next returns 0, which marks the end. The buffer is reused,
// so each piece is appended before the next call.
std::string Encode(const std::string& joined, const std::vector<int>& trimLines, std::size_t room) {
  csedit::CrLfEncoder encoder(joined, true, trimLines);
  std::string out;
  std::vector<char> piece(room);
  while (std::size_t size = encoder.Next(piece.data(), room)) {
    EXPECT_LE(size, room);
    out.append(piece.data(), size);
  }
  return out;
}

// Lines longer and shorter than the encoder's steps, breaks on every side of
// a step's edge, empty lines, blank-only lines and a break at the very end.
TEST(CrLfEncoder, PiecesOfAnySizeGiveTheFileForm) {
  std::string joined;
  for (int length = 0; length < 40; ++length) {
    joined += std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26));
    joined += length % 3 == 0 ? "  \t" : "";
    joined += '\n';
  }
  joined += "   \n\n\t\n";
  const std::vector<int> trimLines = {0, 3, 15, 16, 17, 33, 40, 41, 42, 43};
  const std::vector<int> noTrim;
  const std::string expected = FileFormLineByLine(joined, trimLines);
  const std::string expectedKept = FileFormLineByLine(joined, noTrim);
  // If both forms were equal, the loop below could pass with an encoder that ignores the trim
  // list.
  ASSERT_NE(expected, expectedKept);
  // The longest line is 39 letters, three blanks and CR LF, 44 bytes in all, so the rooms run from
  // the smallest allowed to ones that hold any line whole.
  for (std::size_t room = csedit::CrLfEncoder::kMinRoom; room <= 70; ++room) {
    EXPECT_EQ(Encode(joined, trimLines, room), expected) << "room " << room;
    EXPECT_EQ(Encode(joined, noTrim, room), expectedKept) << "room " << room;
  }
  EXPECT_EQ(Encode(joined, trimLines, 1 << 16), expected);
  // The last line, with no break of its own, trimmed or kept.
  const std::string noFinalBreak = joined + "end \t";
  const std::vector<int> lastTrimmed = {44};
  EXPECT_EQ(Encode(noFinalBreak, lastTrimmed, 3), FileFormLineByLine(noFinalBreak, lastTrimmed));
  EXPECT_EQ(Encode(noFinalBreak, noTrim, 5), FileFormLineByLine(noFinalBreak, noTrim));
}

// The joined text is empty in both cases and only the flag tells them apart. Once the break is
// given, a further call must return 0, or a loop such as the one in Encode would not end.
TEST(CrLfEncoder, NoLinesGiveNothingAndAnEmptyLineABreak) {
  char piece[8];
  csedit::CrLfEncoder none("", false, {});
  EXPECT_EQ(none.Next(piece, sizeof piece), 0u);
  const std::vector<int> trimLines = {0};
  csedit::CrLfEncoder empty("", true, trimLines);
  ASSERT_EQ(empty.Next(piece, sizeof piece), 2u);
  EXPECT_EQ(std::string(piece, 2), "\r\n");
  EXPECT_EQ(empty.Next(piece, sizeof piece), 0u);
}

// A line much longer than the pieces, trimmed where its blanks span pieces.
TEST(CrLfEncoder, LongLinesSpanManyPieces) {
  const std::string joined = std::string(1000, 'x') + std::string(300, ' ') + "\n" + std::string(999, 'y') + "\t \n";
  for (const std::vector<int>& trimLines : {std::vector<int>{}, std::vector<int>{0}, std::vector<int>{1}}) {
    // Untrimmed, the file form is 1302 + 1003 + 2 = 2307 bytes, the last two for the empty line
    // after the final break. So 4096 takes it in one piece, while the other rooms cut through both
    // the letters and the 300 spaces.
    for (std::size_t room : {2u, 7u, 64u, 4096u}) {
      EXPECT_EQ(Encode(joined, trimLines, room), FileFormLineByLine(joined, trimLines)) << "room " << room;
    }
  }
}

}  // namespace
