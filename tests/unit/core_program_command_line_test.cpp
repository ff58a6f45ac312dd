// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting the command line and the program's arguments.
#include <gtest/gtest.h>

#include <ostream>

#include "core/program/command_line.h"

namespace {

using Items = std::vector<std::string>;

struct SplitCase {
  const char* commandLine;
  Items items;
};

// Makes a failing row print its command line rather than the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.commandLine; }

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, Items) {
  EXPECT_EQ(csedit::SplitCommandLine(GetParam().commandLine), GetParam().items)
      << GetParam().commandLine;
}

// Blanks and the control character \x01 separate items, except between quotes. A quote only
// switches that state and is dropped, so "a b"c" d" is one item, a bc d, and a doubled quote
// inside quotes leaves no quote behind. An empty pair on its own still makes an empty item, and an
// unclosed quote runs to the end. The literals are split after \x01 because the hex escape would
// otherwise take in the b.
INSTANTIATE_TEST_SUITE_P(
    Rule, SplitCommandLineTest,
    ::testing::Values(
        SplitCase{"", {}}, SplitCase{"   \t ", {}},
        SplitCase{"csedit.exe Hello.cs", {"csedit.exe", "Hello.cs"}},
        SplitCase{"  csedit.exe \t  Hello.cs  ", {"csedit.exe", "Hello.cs"}},
        SplitCase{"csedit \"My Prog.cs\"", {"csedit", "My Prog.cs"}},
        SplitCase{"csedit My Prog.cs", {"csedit", "My", "Prog.cs"}},
        SplitCase{"csedit My\"\"Prog.cs", {"csedit", "MyProg.cs"}},
        SplitCase{"csedit \"\" Hello.cs", {"csedit", "", "Hello.cs"}},
        SplitCase{"csedit \"a b\"c\" d\"", {"csedit", "a bc d"}},
        SplitCase{"csedit Hello.cs\"", {"csedit", "Hello.cs"}},
        SplitCase{"csedit \"unterminated arg", {"csedit", "unterminated arg"}},
        SplitCase{"csedit \"in \"\" quotes\"", {"csedit", "in  quotes"}},
        SplitCase{"csedit a\x01" "b", {"csedit", "a", "b"}},
        SplitCase{"csedit \"a\x01" "b\"", {"csedit", "a\x01" "b"}},
        SplitCase{"csedit Привет.cs Второй.cs", {"csedit", "Привет.cs", "Второй.cs"}}));

// Index 0 is the program's path, which Count leaves out: two arguments give 2, with 2 as the last
// valid index. Index 3 gives an empty string instead of failing.
TEST(Argument, BeyondTheLastArgumentIsEmpty) {
  const csedit::ProgramArguments arguments("/usr/bin/csedit", {"one.cs", "two.cs"});
  EXPECT_EQ(arguments.Argument(0), "/usr/bin/csedit");
  EXPECT_EQ(arguments.Argument(1), "one.cs");
  EXPECT_EQ(arguments.Argument(2), "two.cs");
  EXPECT_EQ(arguments.Argument(3), "");
  EXPECT_EQ(arguments.Count(), 2);
}

}  // namespace
