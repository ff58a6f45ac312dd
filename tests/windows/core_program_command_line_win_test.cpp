// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments on Windows come from GetCommandLineW as one text,
// split by the program's own rule: a child is started with a known command
// line and reports the items it found.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/program/command_line.h"
#include "support/child_program.h"
#include "support/windows_files.h"

namespace {

struct LineCase {
  const char* name;
  std::string afterProgram;  // the command line after the program's quoted path
  std::vector<std::string> items;
};
std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

class CommandLineOfAChild : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineOfAChild, SplitsAsTheProgramsRuleSays) {
  const LineCase& c = GetParam();
  testsupport::WindowsTempDir dir;
  std::string record = dir.file("record.txt");
  testsupport::ScopedVariable recordTo(L"CSEDIT_CHILD_RECORD", record);
  std::string line = "\"" + testsupport::ChildProgramPath() + "\" " + c.afterProgram;
  ASSERT_EQ(testsupport::RunCommandLine(platform::ToUtf16(line)), std::optional<DWORD>(0)) << line;
  auto got = testsupport::ReadChildRecord(record);
  ASSERT_TRUE(got) << "the child wrote no record";
  EXPECT_EQ(got->commandLine, line);
  EXPECT_EQ(got->arguments, c.items);
  // The rule that split the child's line is the one the program has.
  std::vector<std::string> split = csedit::SplitCommandLine(line);
  split.erase(split.begin());
  EXPECT_EQ(split, c.items);
}

const std::string kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.cs";        // Привет.cs
const std::string kFolder = "\xD0\x9C\xD0\xBE\xD0\xB8 \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B";  // Мои программы

INSTANTIATE_TEST_SUITE_P(
    Windows, CommandLineOfAChild,
    ::testing::Values(
        LineCase{"plainName", "Hello.cs", {"Hello.cs"}},
        LineCase{"noArgument", "", {}},
        LineCase{"blanksAndTabsSeparate", "  a \t b  ", {"a", "b"}},
        LineCase{"quotedBlanks", "\"C:\\My Programs\\Hello World.cs\"", {"C:\\My Programs\\Hello World.cs"}},
        LineCase{"cyrillic", kPrivet + " \"" + kFolder + "\\" + kPrivet + "\"", {kPrivet, kFolder + "\\" + kPrivet}},
        LineCase{"emptyQuoted", "\"\" x", {"", "x"}},
        LineCase{"quotesInsideAWord", "a\"b c\"d", {"ab cd"}},
        LineCase{"pairOfQuotesAddsNothing", "\"a\"\"b c\"", {"ab c"}},
        // A backslash is an ordinary character: the C runtime's argv would
        // read \" as a quote character and give one item, C:\src" x.
        LineCase{"backslashBeforeQuote", "\"C:\\src\\\" x", {"C:\\src\\", "x"}},
        LineCase{"lastQuoteUnclosed", "\"a b", {"a b"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
