// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lines from bytes and bytes from lines: the line-break rules.
#include <gtest/gtest.h>

#include <ostream>

#include "core/files/text_format.h"
#include "support/file_bytes.h"

namespace {

using Lines = std::vector<std::string>;

struct FormatCase {
  const char* name;
  std::string bytes;
  Lines lines;
  std::string written;  // the same lines written back
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatTest, ReadAndWriteBack) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(csedit::SplitLines(c.bytes), c.lines);
  EXPECT_EQ(testsupport::FileBytesFromLines(c.lines), c.written);
  bool hasLines = false;
  std::string joined = csedit::JoinLines(c.bytes, &hasLines);
  std::string out;
  csedit::WriteLinesCrLf(joined, hasLines, {}, [&](const char* d, std::size_t n) { out.append(d, n); });
  EXPECT_EQ(out, c.written);
}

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
    EXPECT_EQ(normalizer.Finish(out), wholeHasLines);
    EXPECT_EQ(out, whole) << "piece size " << piece;
  }
}

TEST(WriteLinesCrLf, EditedLinesLoseTrailingBlanksOnly) {
  std::string out;
  csedit::WriteLinesCrLf("a  \nb  \nc \t", true, {1, 2},
                         [&](const char* d, std::size_t n) { out.append(d, n); });
  EXPECT_EQ(out, "a  \r\nb\r\nc\r\n");
}

}  // namespace
