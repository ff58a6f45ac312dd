// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler's message lines, from real mcs output (Mono 6.8 on broken
// files) and from csc.exe's documented shape, in English and in Russian.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolchain/compiler_messages.h"

namespace csedit {
namespace {

// Feeds compiler output to ParseCompilerOutput and checks which lines become messages and what
// place each one gives. Lines that must be accepted sit in one table and run as separate
// parameterized tests, while lines that must be rejected share a single loop. A further test
// parses several lines at once, with line breaks and colour codes around them. The last test
// builds messages by hand and passes them to MessagesInFile, so the choice by file name is checked
// independently of the parsing.
constexpr auto E = MessageSeverity::Error;
constexpr auto W = MessageSeverity::Warning;

// One accepted line with the fields expected from it. The line itself also serves as the expected
// message text, and the name becomes part of the test's name.
struct Case {
  const char* name;
  std::string_view line;
  MessageSeverity severity;
  std::string_view file;
  // Zero in the line field means that the message names no line, as in "error CS2001: ...", where
  // the file is empty too.
  int lineNumber;
  // Zero covers two cases: no column was printed, as in "(7)", or the compiler printed column 0
  // itself, as in "(7,0)".
  int column;
};

const Case kMessages[] = {
    {"mcs syntax", "Hello.cs(5,4): error CS1525: Unexpected symbol `Console', expecting `,', `;', or `='", E,
     "Hello.cs", 5, 4},
    {"mcs warning", "Warn.cs(1,36): warning CS0168: The variable `a' is declared but never used", W, "Warn.cs",
     1, 36},
    {"mcs full path", "/tmp/p/Sem.cs(1,50): error CS0029: Cannot implicitly convert type `int' to `string'", E,
     "/tmp/p/Sem.cs", 1, 50},
    {"mcs Cyrillic folder", "/tmp/Проект Привет/Привет.cs(1,32): error CS0103: The name `Foo' does not exist", E,
     "/tmp/Проект Привет/Привет.cs", 1, 32},
    {"mcs no place", "error CS2001: Source file `Missing.cs' could not be found", E, "", 0, 0},
    {"csc", "Hello.cs(7,26): error CS1002: ; expected", E, "Hello.cs", 7, 26},
    {"csc full path", R"(C:\Users\Ученик\Мой проект\Привет.cs(12,9): warning CS0219: The variable 'x' is assigned but its value is never used)",
     W, R"(C:\Users\Ученик\Мой проект\Привет.cs)", 12, 9},
    {"csc Russian", "Привет.cs(7,26): error CS1002: Требуется \";\"", E, "Привет.cs", 7, 26},
    {"csc Russian warning", "Привет.cs(3,13): warning CS0168: Переменная \"a\" объявлена, но ни разу не использована",
     W, "Привет.cs", 3, 13},
    {"csc tool name", "CSC : error CS2001: Source file 'Missing.cs' could not be found.", E, "", 0, 0},
    {"csc tool name Russian", "CSC : error CS2001: Не удалось найти исходный файл \"Missing.cs\".", E, "", 0, 0},
    {"line only", "Hello.cs(7): error CS1002: ; expected", E, "Hello.cs", 7, 0},
    {"mcs column 0", "cs1010.cs(7,0): error CS1010: Newline in constant", E, "cs1010.cs", 7, 0},
    {"end location", "Hello.cs(7,26,7,30): error CS0103: The name 'Foo' does not exist", E, "Hello.cs", 7, 26},
    {"file with brackets", "Copy (2).cs(4,1): error CS1022: Type or namespace definition expected", E,
     "Copy (2).cs", 4, 1},
};

// The fixture has no state of its own; it exists to give the test its parameter type.
class CompilerMessageLine : public testing::TestWithParam<Case> {};

TEST_P(CompilerMessageLine, GivesItsPlaceAndKeepsTheLine) {
  const Case& c = GetParam();
  const std::vector<CompilerMessage> messages = ParseCompilerOutput(c.line);
  // This check must stop the test on failure, because the lines below index the first message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].severity, c.severity);
  EXPECT_EQ(messages[0].file, c.file);
  EXPECT_EQ(messages[0].line, c.lineNumber);
  EXPECT_EQ(messages[0].column, c.column);
  // The text is the whole line, place and code included, not just the words after the code.
  EXPECT_EQ(messages[0].text, c.line);
}

// GoogleTest accepts only letters, digits and underscores in a parameterized test's name, so other
// characters are replaced: "mcs full path" becomes "mcs_full_path". Two rows must not end up with
// the same name after this replacement, or the suite is refused at registration.
INSTANTIATE_TEST_SUITE_P(RealAndDocumented, CompilerMessageLine, testing::ValuesIn(kMessages),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast is needed because std::isalnum is undefined for negative
                             // values, which a plain char can hold for bytes outside ASCII.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(CompilerOutput, PassesOverLinesThatAreNotMessages) {
  const std::string_view lines[] = {
      "Compilation failed: 2 error(s), 0 warnings",
      "Compilation succeeded - 1 warning(s)",
      "Microsoft (R) Visual C# Compiler version 4.8.4161.0",
      "Console.WriteLine(\"error CS1002: in a string\");",
      "Hello.cs(7,26): error CS: no number",
      "Hello.cs(7,26): error CS1002 no colon",
      "Hello.cs(7,x): error CS1002: ; expected",
      "Hello.cs(7,26,7): error CS1002: ; expected",
      "Hello.cs(0,5): error CS1002: ; expected",
      "(7,26): error CS1002: ; expected",
      "Hello.cs(7,26): Error CS1002: ; expected",
      "",
  };
  for (std::string_view line : lines) EXPECT_TRUE(ParseCompilerOutput(line).empty()) << line;
}

TEST(CompilerOutput, ReadsEveryMessageOfAWholeOutput) {
  // mcs's standard error and standard output together, with CR LF as a
  // console gives them, and colour codes as a terminal-aware build may add.
  const std::string output =
      "Sem.cs(1,32): error CS0103: The name `Foo' does not exist in the current context\r\n"
      "\x1b[1;31mSem.cs(1,50): error CS0029: Cannot implicitly convert type `int' to `string'\x1b[0m\r\n"
      "Sem.cs(2,5): warning CS0168: The variable `a' is declared but never used\r\n"
      "Compilation failed: 2 error(s), 1 warnings";
  const std::vector<CompilerMessage> messages = ParseCompilerOutput(output);
  // Four lines go in and three messages come out, since the closing summary is passed over. The
  // messages keep the order of the output, which the indexes below rely on.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].column, 32);
  // Neither the colour codes around the line nor its carriage return may reach the text. The
  // leading code would otherwise also become part of the file name.
  EXPECT_EQ(messages[1].text, "Sem.cs(1,50): error CS0029: Cannot implicitly convert type `int' to `string'");
  EXPECT_EQ(messages[2].severity, MessageSeverity::Warning);
  EXPECT_EQ(messages[2].line, 2);
}

// Which messages are about the current file: a bare name against its name
// part, a name with a folder against the whole name; on Windows without case
// and with either slash, on Linux exactly. Those without a place never are.
struct FileCase {
  const char* printed;
  const char* currentFile;
  Mode mode;
  bool about;
};

// The row "ПРИВЕТ.cs" requires that case is ignored for Cyrillic letters as well, not just for
// ASCII. The "D:" row has the right name part but another drive, so a full path must not match by
// its last part alone.
const FileCase kFileCases[] = {
    {"Hello.cs", "/home/u/src/Hello.cs", Mode::Linux, true},
    {"hello.cs", "/home/u/src/Hello.cs", Mode::Linux, false},
    {"/home/u/src/Hello.cs", "/home/u/src/Hello.cs", Mode::Linux, true},
    {"/home/u/other/Hello.cs", "/home/u/src/Hello.cs", Mode::Linux, false},
    {"Other.cs", "/home/u/src/Hello.cs", Mode::Linux, false},
    {"Привет.cs", "/home/u/Мои программы/Привет.cs", Mode::Linux, true},
    {"HELLO.CS", "C:\\Users\\u\\Hello.cs", Mode::Win, true},
    {"c:\\users\\U\\hello.cs", "C:\\Users\\u\\Hello.cs", Mode::Win, true},
    {"C:/Users/u/Hello.cs", "C:\\Users\\u\\Hello.cs", Mode::Win, true},
    {"ПРИВЕТ.cs", "C:\\Мои программы\\Привет.cs", Mode::Win, true},
    {"D:\\Users\\u\\Hello.cs", "C:\\Users\\u\\Hello.cs", Mode::Win, false},
    {"Other.cs", "C:\\Users\\u\\Hello.cs", Mode::Win, false},
};

TEST(CompilerOutput, KeepsTheMessagesAboutTheCurrentFile) {
  for (const FileCase& c : kFileCases) {
    CompilerMessage message;
    message.file = c.printed;
    // Some line number is needed, because a message without one is left out whatever its file is.
    message.line = 3;
    EXPECT_EQ(MessagesInFile({message}, c.currentFile, c.mode).size(), c.about ? 1u : 0u)
        << c.printed << " against " << c.currentFile;
  }
  // The file name matches the current file here, so the line number that was never set is the one
  // reason left for dropping the message.
  CompilerMessage placeless;
  placeless.file = "Hello.cs";
  EXPECT_TRUE(MessagesInFile({placeless}, "/home/u/Hello.cs", Mode::Linux).empty()) << "a message without a line";
}

}  // namespace
}  // namespace csedit
