// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compile and run command lines of both platform modes, FileStem, and how
// the Linux runner takes a command line apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/toolchain/command_lines.h"
#include "platform/process_arguments.h"

namespace csedit {
namespace {

// Pins the exact text of the compile, run and script command lines, and the way such a line is
// split into words. The expected strings are written out as literals, so one blank more or less
// fails a test. The stem cases come first because the run lines expected further down are the stem
// plus ".exe", which is how a name of three bytes or fewer ends up as "mono .exe". The last test
// splits lines of the same shape, where a file name with a blank comes apart into two words
// because nothing quotes it.
TEST(FileStem, CutsTheLastThreeBytesWhateverTheEnding) {
  struct Case {
    const char* namePart;
    const char* stem;
  } cases[] = {
      {"Hello.cs", "Hello"},
      {"My Prog.cs", "My Prog"},
      {"test.txt", "test."},
      {"prog.c", "pro"},
      {"Привет.cs", "Привет"},
      {"abcд", "ab"},  // bytes, not characters: "д" is two bytes
      {"abcd", "a"},
      {"a.c", ""},
      {"ab", ""},
      {"", ""},
  };
  // The cut counts bytes and never looks for a dot: "abcд" is five bytes long, so two remain. A
  // name of three bytes or fewer gives an empty stem instead of an error.
  for (const auto& c : cases) EXPECT_EQ(FileStem(c.namePart), c.stem) << c.namePart;
}

TEST(CommandLines, CscLinesHaveDoubledBackslashesAndNameThePattern) {
  const std::string console = CompileCommandLine(Mode::Win, ProgramKind::Console, "Hello.cs");
  const std::string window = CompileCommandLine(Mode::Win, ProgramKind::Window, "Hello.cs");
  // These are raw strings, so each doubled backslash stands for two real characters in the command
  // line. There are five such pairs; with single backslashes the console line would have 72 bytes,
  // not 77.
  EXPECT_EQ(console, R"(C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\\csc.exe -target:exe *.cs)");
  EXPECT_EQ(window, R"(C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\\csc.exe -target:winexe *.cs)");
  EXPECT_EQ(console.size(), 77u);
  // Three more than the console line, the difference between "winexe" and "exe".
  EXPECT_EQ(window.size(), 80u);
  // The edited file's name plays no part.
  EXPECT_EQ(CompileCommandLine(Mode::Win, ProgramKind::Console, "Other Name.cs"), console);
}

TEST(CommandLines, ByModeAndName) {
  struct Case {
    Mode mode;
    const char* namePart;
    const char* compileConsole;
    const char* compileWindow;
    const char* run;
  } cases[] = {
      {Mode::Linux, "Hello.cs", "mcs /t:winexe Hello.cs", "mcs -pkg:gtk-sharp-2.0  Hello.cs", "mono Hello.exe"},
      {Mode::Linux, "My Prog.cs", "mcs /t:winexe My Prog.cs", "mcs -pkg:gtk-sharp-2.0  My Prog.cs", "mono My Prog.exe"},
      {Mode::Linux, "a.c", "mcs /t:winexe a.c", "mcs -pkg:gtk-sharp-2.0  a.c", "mono .exe"},
      {Mode::Linux, "", "mcs /t:winexe ", "mcs -pkg:gtk-sharp-2.0  ", "mono .exe"},
      {Mode::Linux, "test.txt", "mcs /t:winexe test.txt", "mcs -pkg:gtk-sharp-2.0  test.txt", "mono test..exe"},
      {Mode::Linux, "x;rm -rf ~.cs", "mcs /t:winexe x;rm -rf ~.cs", "mcs -pkg:gtk-sharp-2.0  x;rm -rf ~.cs",
       "mono x;rm -rf ~.exe"},
      {Mode::Win, "Hello.cs", nullptr, nullptr, "Hello.exe"},
      {Mode::Win, "My Prog.cs", nullptr, nullptr, "My Prog.exe"},
      {Mode::Win, "prog.c", nullptr, nullptr, "pro.exe"},
      {Mode::Win, "a.c", nullptr, nullptr, ".exe"},
      {Mode::Win, "", nullptr, nullptr, ".exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + " " + c.namePart);
    // The Windows rows leave both compile fields null, since those lines do not depend on the name
    // and the test above covers them. Comparing against a null pointer here would not be a valid
    // string comparison.
    if (c.compileConsole != nullptr) {
      EXPECT_EQ(CompileCommandLine(c.mode, ProgramKind::Console, c.namePart), c.compileConsole);
      EXPECT_EQ(CompileCommandLine(c.mode, ProgramKind::Window, c.namePart), c.compileWindow);
    }
    // The run line is built on the stem, not the full name: "test.txt" loses "txt" but keeps its
    // dot, so adding ".exe" gives "test..exe".
    EXPECT_EQ(RunCommandLine(c.mode, c.namePart), c.run);
  }
}

// An empty name leaves just the fixed part of each line, so its size shows a lost or added
// trailing blank that is hard to see in a literal.
TEST(CommandLines, PrefixesAreExact) {
  // 14 characters ending in one blank, and 24 ending in two.
  EXPECT_EQ(CompileCommandLine(Mode::Linux, ProgramKind::Console, "").size(), 14u);
  EXPECT_EQ(CompileCommandLine(Mode::Linux, ProgramKind::Window, "").size(), 24u);
  EXPECT_EQ(RunCommandLine(Mode::Linux, "").size(), std::string("mono .exe").size());
}

TEST(CommandLines, ScriptCommandsMakeTheScriptRunnableWithoutWorldWrite) {
  EXPECT_EQ(MakeScriptRunnableCommandLine(Mode::Linux), "chmod 755 compile_run.sh");
  EXPECT_EQ(StartScriptCommandLine(Mode::Linux), "./compile_run.sh");
  // An empty string means that this mode has no permission step to run before the script is
  // started.
  EXPECT_EQ(MakeScriptRunnableCommandLine(Mode::Win), "");
  EXPECT_EQ(StartScriptCommandLine(Mode::Win), "compile_run.bat");
}

TEST(SplitAtBlanks, GivesTheProgramAndArgumentsOfUnquotedLines) {
  using Words = std::vector<std::string>;
  struct Case {
    const char* commandLine;
    Words words;
  } cases[] = {
      {"mcs /t:winexe Hello.cs", {"mcs", "/t:winexe", "Hello.cs"}},
      {"mcs -pkg:gtk-sharp-2.0  Hello.cs", {"mcs", "-pkg:gtk-sharp-2.0", "Hello.cs"}},
      {"mcs /t:winexe My Prog.cs", {"mcs", "/t:winexe", "My", "Prog.cs"}},
      {"mono My Prog.exe", {"mono", "My", "Prog.exe"}},
      {"mono .exe", {"mono", ".exe"}},
      {"chmod 755 compile_run.sh", {"chmod", "755", "compile_run.sh"}},
      {"./compile_run.sh", {"./compile_run.sh"}},
      // Nothing is quoted or interpreted: shell characters stay in their words.
      {"mono \"a b\";$x.exe", {"mono", "\"a", "b\";$x.exe"}},
      {"  a\t\tb  ", {"a", "b"}},
      {"", {}},
      {"   ", {}},
  };
  // A run of blanks or tabs counts as one separator, and those at either end produce no empty
  // words, so a line of blanks alone gives an empty list.
  for (const auto& c : cases) EXPECT_EQ(platform::SplitAtBlanks(c.commandLine), c.words) << c.commandLine;
}

}  // namespace
}  // namespace csedit
