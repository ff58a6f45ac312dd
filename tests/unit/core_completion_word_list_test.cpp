// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word list file key_c#.ini: its format and reading it from disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/program/errors.h"
#include "support/temp_dir.h"
#include "core/completion/word_list.h"

namespace {

using csedit::ParseWordList;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Entries = std::vector<std::string>;

// The same text as UTF-16 with a byte-order mark.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  // The mark is U+FEFF in the chosen byte order. Neither form holds a zero byte, so a plain
  // literal can start the string.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Goes by UTF-16 unit, not by character: U+1D400 is the pair D835 DC00 and comes out
  // little-endian as 35 D8 00 DC.
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xFF);
    // The braces build a string of exactly two chars, zero bytes included. 'C' is 00 43 in
    // big-endian order and would be lost if it were appended as a C string.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

struct FormatCase {
  const char* name;
  // A std::string because the UTF-16 rows contain zero bytes, where a const char* would seem to
  // end.
  std::string bytes;
  Entries entries;
};

class WordListFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WordListFormat, Entries) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(ParseWordList(c.bytes), c.entries);
}

// A break ends an entry and does not open another: "a\n\nb\n" has three entries and a lone break
// has one empty entry, whereas empty input or a bare byte-order mark has none. Entries come out as
// UTF-8 even from UTF-16 input, and unmarked bytes that are not valid UTF-8 pass through
// unchanged. In the odd-byte row the bytes after the mark are 61 00 62 00 63; the final 63 is half
// a unit and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordListFormat,
    ::testing::Values(
        FormatCase{"empty", "", {}},
        FormatCase{"crLf", "Console\r\nclass\r\n", {"Console", "class"}},
        FormatCase{"lf", "Console\nclass\n", {"Console", "class"}},
        FormatCase{"cr", "Console\rclass\r", {"Console", "class"}},
        FormatCase{"noFinalBreak", "Console\nclass", {"Console", "class"}},
        FormatCase{"mixedBreaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        FormatCase{"onlyLineEmpty", "\r\n", {""}},
        FormatCase{"emptyLineInMiddle", "a\n\nb\n", {"a", "", "b"}},
        FormatCase{"blanksKept", "  using \n\tx\n", {"  using ", "\tx"}},
        FormatCase{"noSyntax", "[section]\nkey=value\n;comment\n", {"[section]", "key=value", ";comment"}},
        FormatCase{"utf8Mark", "\xEF\xBB\xBFКласс\nx\n", {"Класс", "x"}},
        FormatCase{"utf8MarkOnly", "\xEF\xBB\xBF", {}},
        FormatCase{"utf8Unmarked", "Класс\n", {"Класс"}},
        FormatCase{"utf16LittleEndian", Utf16(u"Console\r\nкласс\r\n", false), {"Console", "класс"}},
        FormatCase{"utf16BigEndian", Utf16(u"Console\r\nкласс\r\n", true), {"Console", "класс"}},
        FormatCase{"utf16OutsideBasicPlane", Utf16(u"\U0001D400x\n", false), {"\xF0\x9D\x90\x80x"}},
        FormatCase{"utf16OddLastByteDropped", Utf16(u"ab", false) + "c", {"ab"}},
        FormatCase{"utf16MarkOnly", "\xFF\xFE", {}},
        FormatCase{"invalidUtf8KeptAsBytes", "a\xFF" "b\n", {"a\xFF" "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's directory and the file name are joined without tidying the result, hence the
// double slash for a program in the root. A bare program name gives a path with one slash.
TEST(WordListPath, BesideTheExecutable) {
  EXPECT_EQ(csedit::WordListPath("/opt/csedit/bin/csedit", "/"), "/opt/csedit/bin/key_c#.ini");
  EXPECT_EQ(csedit::WordListPath("/csedit", "/"), "//key_c#.ini");
  EXPECT_EQ(csedit::WordListPath("csedit", "/"), "/key_c#.ini");
}

// gtest builds a new fixture object for each test, so each test works in a TempDir of its own.
class WordListFile : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(WordListFile, WhatCountsAsAFile) {
  WriteBytes(dir.file("plain.ini"), "a\n");
  std::filesystem::create_directory(dir.file("folder.ini"));
  std::filesystem::create_symlink(dir.file("plain.ini"), dir.file("link.ini"));
  std::filesystem::create_symlink(dir.file("folder.ini"), dir.file("folderLink.ini"));
  // A symlink can be created without its target, so this call succeeds although nothing is at
  // missing.ini.
  std::filesystem::create_symlink(dir.file("missing.ini"), dir.file("broken.ini"));
  // Links are followed and the target decides: a link to a regular file counts, a link to a folder
  // or to nothing does not.
  EXPECT_TRUE(csedit::WordListFileExists(dir.file("plain.ini")));
  EXPECT_TRUE(csedit::WordListFileExists(dir.file("link.ini")));
  EXPECT_FALSE(csedit::WordListFileExists(dir.file("folder.ini")));
  EXPECT_FALSE(csedit::WordListFileExists(dir.file("folderLink.ini")));
  EXPECT_FALSE(csedit::WordListFileExists(dir.file("broken.ini")));
  EXPECT_FALSE(csedit::WordListFileExists(dir.file("missing.ini")));
}

TEST_F(WordListFile, ReadsUtf16AndUtf8Alike) {
  WriteBytes(dir.file("utf8.ini"), "Console\r\nкласс\r\n");
  WriteBytes(dir.file("le.ini"), Utf16(u"Console\r\nкласс\r\n", false));
  // Differs from the other two files in its breaks and in having no final one, and must still give
  // the same entries.
  WriteBytes(dir.file("be.ini"), Utf16(u"Console\nкласс", true));
  Entries utf8 = csedit::ReadWordListFile(dir.file("utf8.ini"));
  EXPECT_EQ(utf8, (Entries{"Console", "класс"}));
  EXPECT_EQ(csedit::ReadWordListFile(dir.file("le.ini")), utf8);
  EXPECT_EQ(csedit::ReadWordListFile(dir.file("be.ini")), utf8);
}

TEST_F(WordListFile, LargeFileReadWhole) {
  std::string bytes;
  Entries expected;
  // The loop builds 228,890 bytes, so a reader that stopped after one small buffer would return
  // too few entries.
  for (int i = 0; i < 20000; ++i) {
    expected.push_back("entry" + std::to_string(i));
    bytes += expected.back() + "\r\n";
  }
  WriteBytes(dir.file("large.ini"), bytes);
  EXPECT_EQ(csedit::ReadWordListFile(dir.file("large.ini")), expected);
}

// The message a failed open must give for a path.
std::string OpenFailure(const std::string& path) {
  // The entries are dropped, as the exception is what matters here. One of another type is not
  // caught and fails the calling test.
  try {
    csedit::ReadWordListFile(path);
  } catch (const csedit::EFOpenError& error) {
    return error.what();
  }
  // Reached when the read succeeds. The text equals none of the expected messages, so the caller's
  // comparison fails and shows why.
  return "(no error)";
}

TEST_F(WordListFile, UnopenableFileNamesPathAndSystemReason) {
  std::string fifo = dir.file("fifo.ini");
  // ASSERT ends the test if no FIFO was made, since the next check would then meet a different
  // error. A blocking open of a FIFO for reading waits for a writer, and none comes here, so the
  // expected refusal also shows that the read does not hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenFailure(fifo), "Unable to open file \"" + fifo + "\": Invalid argument");
  EXPECT_EQ(OpenFailure(dir.file("missing.ini")),
            "Unable to open file \"" + dir.file("missing.ini") + "\": No such file or directory");
}

TEST_F(WordListFile, LockedFileRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not lock files for root";
  std::string locked = dir.file("locked.ini");
  // Written while the mode still allows it; the chmod to 0 that follows takes read permission from
  // the owner too.
  WriteBytes(locked, "a\n");
  ::chmod(locked.c_str(), 0);
  EXPECT_EQ(OpenFailure(locked), "Unable to open file \"" + locked + "\": Permission denied");
}

}  // namespace
