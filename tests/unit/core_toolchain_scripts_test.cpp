// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four build-and-run scripts, byte for byte, and the names they refuse.
#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolchain/scripts.h"

namespace csedit {
namespace {

// Pins the build-and-run scripts from their lines to their final bytes, then the checks on file
// names. ScriptLines makes the lines in UTF-8, ForInterpreter turns those of a Windows script into
// the console's code page or reports the character that does not fit, and ScriptBytes adds a line
// break to each. The tests follow that order, and the size tests at the start skip the middle
// step, which changes nothing for an ASCII name. The closing tests cover FirstUnsafeNameByte,
// which finds characters that a command interpreter would not take literally, and the message that
// names the one found.
std::string CrLfBytes(Mode mode, ProgramKind kind, const std::string& name) {
  return ScriptBytes(ScriptLines(mode, kind, name), LineBreak::CrLf);
}

// The two kinds differ by the compile line alone: "winexe" is three bytes longer than "exe" in the
// batch file, and "-pkg:gtk-sharp-2.0" is nine longer than "/t:winexe" in the bash script.
TEST(Scripts, HelloGivesTheKnownSizes) {
  EXPECT_EQ(CrLfBytes(Mode::Win, ProgramKind::Console, "Hello.cs").size(), 546u);
  EXPECT_EQ(CrLfBytes(Mode::Win, ProgramKind::Window, "Hello.cs").size(), 549u);
  EXPECT_EQ(CrLfBytes(Mode::Linux, ProgramKind::Console, "Hello.cs").size(), 517u);
  EXPECT_EQ(CrLfBytes(Mode::Linux, ProgramKind::Window, "Hello.cs").size(), 526u);
}

// Bytes of each line without its break; -1 marks the lines built from the name.
const std::vector<int> kBatLengths = {8, 0, 63, 69, 48, 0, -1, 65, 0, 58, 6, -1, 6, 54, 6, -1, 6, 54, 6, 5};
const std::vector<int> kShLengths = {11, 8, 8, 8, 8, 0, 54, 15, 54, 8, 59, 8, -1, 8, 54, 8, 56, -1, 8, 56, 8};

TEST(Scripts, EveryLineHasItsLength) {
  struct Case {
    Mode mode;
    ProgramKind kind;
    const std::vector<int>& lengths;
  } cases[] = {
      {Mode::Win, ProgramKind::Console, kBatLengths},
      {Mode::Win, ProgramKind::Window, kBatLengths},
      {Mode::Linux, ProgramKind::Console, kShLengths},
      {Mode::Linux, ProgramKind::Window, kShLengths},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = ScriptLines(c.mode, c.kind, "Hello.cs");
    // A different line count must stop the test here, because the loop uses the same index for
    // both vectors.
    ASSERT_EQ(lines.size(), c.lengths.size()) << ModeName(c.mode);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A batch file's compile line is skipped too, although it holds no name: it has 21 bytes for
      // a console program and 24 for a window program, while both kinds share one table.
      if (c.lengths[i] >= 0) {
        // Sizes are UTF-8 bytes, not characters. The third batch line has 46 characters, 17 of
        // them Cyrillic letters of two bytes, which makes 63.
        EXPECT_EQ(lines[i].size(), static_cast<std::size_t>(c.lengths[i])) << ModeName(c.mode) << " line " << i + 1;
      }
    }
  }
}

TEST(Scripts, BatchFileLines) {
  std::vector<std::string> console = ScriptLines(Mode::Win, ProgramKind::Console, "Hello.cs");
  std::vector<std::string> window = ScriptLines(Mode::Win, ProgramKind::Window, "Hello.cs");
  EXPECT_EQ(console[0], "echo off");
  EXPECT_EQ(console[2], "REM /target:winexe Создание программы Windows.");
  EXPECT_EQ(console[3], "REM /target:library Создание библиотеки кодов.");
  EXPECT_EQ(console[4], "REM /target:exe Создание EXE-файла.");
  EXPECT_EQ(console[6], "set mainclass=Hello.cs");
  // Single backslashes, unlike the doubled ones in the direct command line; the raw string shows
  // them as they are written to the file.
  EXPECT_EQ(console[7], R"(set path="C:\Windows\Microsoft.NET\Framework64\v4.0.30319";%path%)");
  // The blank at the end belongs to the line: 5 + 24 + 17 + 11 + 1 gives the 58 bytes in the
  // length table.
  EXPECT_EQ(console[9], "echo " + std::string(24, '-') + "compiling program" + std::string(11, '-') + " ");
  EXPECT_EQ(console[10], "echo. ");
  EXPECT_EQ(console[11], "csc -target:exe  *.cs");
  EXPECT_EQ(window[11], "csc -target:winexe  *.cs");
  EXPECT_EQ(console[13], "echo " + std::string(24, '-') + "run program" + std::string(14, '-'));
  EXPECT_EQ(console[15], "Hello.exe");
  EXPECT_EQ(console[17], "echo " + std::string(24, '-') + "end program" + std::string(14, '-'));
  EXPECT_EQ(console[19], "pause");
  // The two kinds differ in the compile line only.
  window[11] = console[11];
  // With the compile line made equal, comparing the whole vectors also covers lines that are not
  // checked one by one above, such as the empty ones.
  EXPECT_EQ(window, console);
}

TEST(Scripts, BashScriptLines) {
  std::vector<std::string> console = ScriptLines(Mode::Linux, ProgramKind::Console, "Hello.cs");
  std::vector<std::string> window = ScriptLines(Mode::Linux, ProgramKind::Window, "Hello.cs");
  const std::string blankEcho = "echo \" \"";
  // The 47 hyphens match the width of the "Mono version" heading, 24 + 12 + 11, so the rule and
  // that heading have the same length.
  const std::string rule = "echo \"" + std::string(47, '-') + "\"";
  EXPECT_EQ(console[0], "#!/bin/bash");
  // The indexes count from zero, while the failure text counts lines from one, as an editor shows
  // them.
  for (int i : {1, 2, 3, 4, 9, 11, 13, 15, 18, 20}) EXPECT_EQ(console[i], blankEcho) << "line " << i + 1;
  EXPECT_EQ(console[5], "");
  EXPECT_EQ(console[6], "echo \"" + std::string(24, '-') + "Mono version" + std::string(11, '-') + "\"");
  EXPECT_EQ(console[7], "mono --version ");
  EXPECT_EQ(console[8], rule);
  EXPECT_EQ(console[14], rule);
  EXPECT_EQ(console[10], "echo \"" + std::string(24, '-') + "compiling program" + std::string(11, '-') + "\"");
  EXPECT_EQ(console[12], "mcs /t:winexe Hello.cs");
  EXPECT_EQ(window[12], "mcs -pkg:gtk-sharp-2.0 Hello.cs");  // one blank, unlike the command line
  EXPECT_EQ(console[16], "echo \"" + std::string(24, '-') + "run program" + std::string(14, '-') + "\"");
  EXPECT_EQ(console[17], "mono Hello.exe");
  EXPECT_EQ(console[19], "echo \"" + std::string(24, '-') + "end program" + std::string(14, '-') + "\"");
  window[12] = console[12];
  EXPECT_EQ(window, console);
}

TEST(Scripts, NameLinesFollowTheName) {
  struct Case {
    const char* namePart;
    const char* batMainClass;
    const char* batRun;
    const char* shCompile;
    const char* shRun;
  } cases[] = {
      {"a.c", "set mainclass=a.c", ".exe", "mcs /t:winexe a.c", "mono .exe"},
      {"test.txt", "set mainclass=test.txt", "test..exe", "mcs /t:winexe test.txt", "mono test..exe"},
      {"My Prog.cs", "set mainclass=My Prog.cs", "My Prog.exe", "mcs /t:winexe My Prog.cs", "mono My Prog.exe"},
      {"Привет.cs", "set mainclass=Привет.cs", "Привет.exe", "mcs /t:winexe Привет.cs", "mono Привет.exe"},
  };
  // The compile and mainclass lines keep the full name, while the run lines use the stem. For
  // "a.c" the stem is empty, which leaves ".exe" and "mono .exe".
  for (const auto& c : cases) {
    std::vector<std::string> bat = ScriptLines(Mode::Win, ProgramKind::Console, c.namePart);
    std::vector<std::string> sh = ScriptLines(Mode::Linux, ProgramKind::Console, c.namePart);
    EXPECT_EQ(bat[6], c.batMainClass);
    EXPECT_EQ(bat[15], c.batRun);
    EXPECT_EQ(sh[12], c.shCompile);
    EXPECT_EQ(sh[17], c.shRun);
  }
}

TEST(Scripts, EveryLineEndsInItsBreakAndNothingElseIsAdded) {
  std::vector<std::string> lines = ScriptLines(Mode::Win, ProgramKind::Console, "Hello.cs");
  std::string joined;
  // Building the expected bytes by hand shows that ScriptBytes ends the last line as well and puts
  // nothing before the first.
  for (const auto& line : lines) joined += line + "\r\n";
  EXPECT_EQ(ScriptBytes(lines, LineBreak::CrLf), joined);  // no byte-order mark, last line ended too

  std::string bash = ScriptBytes(ScriptLines(Mode::Linux, ProgramKind::Console, "Hello.cs"), LineBreak::Lf);
  // Each of the 21 lines loses its carriage return, so 496 bytes remain.
  EXPECT_EQ(bash.size(), 517u - 21u);
  EXPECT_EQ(bash.find('\r'), std::string::npos);
  EXPECT_EQ(bash.substr(0, 12), "#!/bin/bash\n");
}

TEST(Scripts, BatchFilesAlwaysUseCrLfAndBashScriptsTheSystemsBreak) {
  for (LineBreak system : {LineBreak::CrLf, LineBreak::Lf}) {
    EXPECT_EQ(ScriptLineBreak(Mode::Win, system), LineBreak::CrLf);
    // The system's break is passed in as an argument, so both outcomes can be checked on one
    // platform.
    EXPECT_EQ(ScriptLineBreak(Mode::Linux, system), system);
  }
  EXPECT_EQ(ScriptFileName(Mode::Win), "compile_run.bat");
  EXPECT_EQ(ScriptFileName(Mode::Linux), "compile_run.sh");
}

// A stand-in for the console's code page 866 of a Russian Windows: ASCII and
// the Russian letters, nothing else (the real code page under Wine:
// tests/windows/core_toolchain_scripts_win_test.cpp).
std::optional<std::string> Cp866(std::string_view utf8) {
  // The order and the split carry the mapping: this string holds 48 letters, for bytes 0x80 to
  // 0xAF, and the next one continues at 0xE0. Moving a letter from one string to the other would
  // shift the bytes of those after it.
  const std::u32string letters = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп";
  const std::u32string more = U"рстуфхцчшщъыьэюяЁё";
  std::string bytes;
  // Going through UTF-32 gives one element for each code point. Invalid UTF-8 becomes the
  // replacement character, which is in neither string, so it ends in the refusal below.
  for (char32_t c : QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).toStdU32String()) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (auto at = letters.find(c); at != std::u32string::npos) {
      // П is at index 15, which gives 0x8F, the first byte of the word expected in the Russian
      // name test.
      bytes += static_cast<char>(0x80 + at);
    } else if (auto later = more.find(c); later != std::u32string::npos) {
      // Р in lower case is at index 0 and gives 0xE0; Ё follows the sixteen letters from р to я
      // and gives 0xF0.
      bytes += static_cast<char>(0xE0 + later);
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

// Converts a batch script that is expected to fit and returns its lines. A failed check is
// recorded but does not stop the caller, since GoogleTest's fatal assertions cannot be used in a
// function that returns a value.
std::vector<std::string> BatFor(ProgramKind kind, const std::string& name, const ConsoleEncoding& encoding) {
  InterpreterLines script = ForInterpreter(Mode::Win, ScriptLines(Mode::Win, kind, name), encoding);
  EXPECT_EQ(script.unfit, "") << name;
  return script.lines;
}

TEST(ScriptsForTheInterpreter, AnAsciiNameKeepsEveryByteOfTheTables) {
  for (ProgramKind kind : {ProgramKind::Console, ProgramKind::Window}) {
    for (const char* name : {"Hello.cs", "My Prog.cs", "a.c"}) {
      EXPECT_EQ(BatFor(kind, name, Cp866), ScriptLines(Mode::Win, kind, name)) << name;
    }
  }
  // The same totals as for the unconverted lines, although the REM lines hold Cyrillic text: those
  // must come through byte for byte.
  EXPECT_EQ(ScriptBytes(BatFor(ProgramKind::Console, "Hello.cs", Cp866), LineBreak::CrLf).size(), 546u);
  EXPECT_EQ(ScriptBytes(BatFor(ProgramKind::Window, "Hello.cs", Cp866), LineBreak::CrLf).size(), 549u);
}

// cmd reads the lines it acts on in the console's code page; it skips the REM
// lines, which keep the UTF-8 of the tables.
TEST(ScriptsForTheInterpreter, ARussianNameIsWrittenInTheConsolesCodePage) {
  const std::string privet = "\x8F\xE0\xA8\xA2\xA5\xE2";  // Привет in code page 866
  std::vector<std::string> utf8 = ScriptLines(Mode::Win, ProgramKind::Console, "Привет.cs");
  std::vector<std::string> lines = BatFor(ProgramKind::Console, "Привет.cs", Cp866);
  ASSERT_EQ(lines.size(), utf8.size());
  EXPECT_EQ(lines[6], "set mainclass=" + privet + ".cs");
  EXPECT_EQ(lines[15], privet + ".exe");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Just the mainclass line and the run line carry the name, so the rest must equal the UTF-8
    // lines exactly.
    if (i != 6 && i != 15) {  // the REM lines among them
      EXPECT_EQ(lines[i], utf8[i]) << "line " << i + 1;
    }
  }
  // One byte a letter: two more than for Hello.
  EXPECT_EQ(ScriptBytes(lines, LineBreak::CrLf).size(), 548u);
  // Ё lies outside the main run of letters in the code page, and the blank inside the name stays a
  // plain blank.
  EXPECT_EQ(BatFor(ProgramKind::Window, "Ёлка мир.cs", Cp866)[15], "\xF0\xAB\xAA\xA0 \xAC\xA8\xE0.exe");
}

TEST(ScriptsForTheInterpreter, ACharacterOutsideTheCodePageMakesTheScriptUnfit) {
  struct Case {
    const char* name;
    const char* unfit;
  } cases[] = {
      {"Café.cs", "é"},
      {"Привет€.cs", "€"},
      {"日本.cs", "日"},
      // FileStem cut inside a letter (a name not ending in .cs): no character at all.
      {"Привет.c", "\xD1"},
  };
  // The last row loses three bytes to FileStem: ".c" and the second byte of "т". The first byte,
  // 0xD1, is left alone and is reported as it stands. In "日本.cs" neither character fits, and the
  // first one is named.
  for (const auto& c : cases) {
    InterpreterLines script = ForInterpreter(Mode::Win, ScriptLines(Mode::Win, ProgramKind::Console, c.name), Cp866);
    EXPECT_EQ(script.unfit, c.unfit) << c.name;
    // No lines come back with a refusal, so there is no half-converted script that a caller could
    // write by mistake.
    EXPECT_TRUE(script.lines.empty()) << c.name;
  }
}

// A double-byte code page may put "\" or "|" into the second byte of a
// character: the interpreter could take that for syntax.
TEST(ScriptsForTheInterpreter, BytesThatWouldBeSyntaxMakeTheScriptUnfit) {
  // This encoding always reports success, so the refusal expected below has to come from looking
  // at the bytes it returned.
  auto withSyntaxByte = [](std::string_view utf8) -> std::optional<std::string> {
    std::string bytes(utf8);
    const std::string character = "表";
    // Each search starts again at the beginning; the loop ends because the two bytes put in no
    // longer contain the character.
    for (auto at = bytes.find(character); at != std::string::npos; at = bytes.find(character)) {
      bytes.replace(at, character.size(), "\x95|");
    }
    return bytes;
  };
  InterpreterLines script = ForInterpreter(Mode::Win, ScriptLines(Mode::Win, ProgramKind::Console, "表.cs"), withSyntaxByte);
  // The refusal names the character from the file name, not the converted bytes, so that a user
  // can recognize it.
  EXPECT_EQ(script.unfit, "表");
}

TEST(ScriptsForTheInterpreter, BashScriptsStayInUtf8) {
  // An encoding that refuses everything, even ASCII, shows that its answer has no effect on a bash
  // script.
  auto nothingFits = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  for (const char* name : {"Hello.cs", "Привет.cs", "Café.cs"}) {
    std::vector<std::string> utf8 = ScriptLines(Mode::Linux, ProgramKind::Console, name);
    InterpreterLines script = ForInterpreter(Mode::Linux, utf8, nothingFits);
    EXPECT_EQ(script.lines, utf8) << name;
    EXPECT_EQ(script.unfit, "") << name;
  }
}

TEST(ScriptsForTheInterpreter, TheRefusalNamesTheCharacterAndTheCodePage) {
  // The code page number in the text comes from the argument, so the message can be checked
  // without a console.
  EXPECT_EQ(UnfitScriptNameMessage("Café.cs", "é", 866),
            "No build script was written: the file name \"Café.cs\" contains \"é\", which the command interpreter "
            "cannot read in this console's code page (866), so the script could not run the program. Rename the "
            "file, or use the compile-then-run button, which takes any name.");
}

TEST(Scripts, NamesWithInterpretedCharactersAreFound) {
  const char* unsafe[] = {"a;b.cs",  "a&b.cs", "a|b.cs", "a$b.cs",  "a`b.cs", "a'b.cs", "a\"b.cs",
                          "a<b.cs",  "a>b.cs", "a(b.cs", "a)b.cs",  "a%b.cs", "a^b.cs", "a!b.cs",
                          "a\nb.cs", "a\rb.cs", "a\tb.cs", "a*b.cs", "a?b.cs", "a[b.cs", "a]b.cs",
                          "a{b.cs",  "a}b.cs", "a~b.cs", "a#b.cs",  "a\\b.cs", "a=b.cs", "a:b.cs"};
  // The character in question stands at index 1 in each of these names, so a single expected
  // position serves the whole list.
  for (const char* name : unsafe) EXPECT_EQ(FirstUnsafeNameByte(name), 1u) << name;

  // Bytes outside ASCII pass this check, since fitting into the code page is a separate question
  // that ForInterpreter answers. An empty name has nothing to find and gives npos as well.
  const char* safe[] = {"Hello.cs", "My Prog.cs", "a-b_c+d,e.cs", "Привет мир.cs", "2024.cs", ""};
  for (const char* name : safe) EXPECT_EQ(FirstUnsafeNameByte(name), std::string::npos) << name;
}

TEST(Scripts, TheRefusalNamesTheCharacter) {
  // The second argument is the byte position as FirstUnsafeNameByte returns it; here 1 points at
  // the semicolon.
  EXPECT_EQ(UnsafeScriptNameMessage("x;y.cs", 1),
            "No build script was written: the file name \"x;y.cs\" contains \";\", which the command "
            "interpreter would not take literally. Rename the file to use only letters, digits, blanks, dots, "
            "hyphens, underscores, plus signs and commas.");
  // A line break is described in words, because quoting the character itself would show nothing
  // readable.
  EXPECT_NE(UnsafeScriptNameMessage("x\ny.cs", 1).find("contains a line break"), std::string::npos);
}

}  // namespace
}  // namespace csedit
