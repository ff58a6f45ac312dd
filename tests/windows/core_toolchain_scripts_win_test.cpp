// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// compile_run.bat on a Russian Windows (console code page 866, which the
// tests check in platform_native_rules_win_test.cpp): a Russian name is
// written in the console's code page, and the command interpreter runs the
// file through to the program, in a Cyrillic folder with a blank in its name.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/toolchain/scripts.h"
#include "platform/console_code_page.h"
#include "platform/utf16_win.h"
#include "platform/working_directory.h"
#include "support/child_program.h"
#include "support/watchdog.h"
#include "support/windows_files.h"
#include "support/working_folder.h"

namespace {

using testsupport::ScopedVariable;
using testsupport::WindowsTempDir;

struct Conversion {
  const char* name;
  const char* utf8;
  std::optional<std::string> bytes;  // in code page 866; nothing when it does not fit
};
std::ostream& operator<<(std::ostream& out, const Conversion& c) { return out << c.name; }

class ConsoleCodePage : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConsoleCodePage, HoldsExactlyItsOwnCharacters) {
  EXPECT_EQ(platform::ToConsoleCodePage(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Russian, ConsoleCodePage,
    ::testing::Values(Conversion{"ascii", "Hello.cs", "Hello.cs"}, Conversion{"empty", "", ""},
                      Conversion{"russian", "Привет мир.cs", "\x8F\xE0\xA8\xA2\xA5\xE2 \xAC\xA8\xE0.cs"},
                      Conversion{"yoAndSigns", "Ёё№", "\xF0\xF1\xFC"},
                      // Windows would put "e" and "A" for them (best fit).
                      Conversion{"accented", "Café.cs", std::nullopt},
                      Conversion{"umlaut", "Äpfel.cs", std::nullopt}, Conversion{"euro", "€", std::nullopt},
                      Conversion{"notUtf8", "\xD1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScriptRun {
  const char* name;
  const char* namePart;
  csedit::ProgramKind kind;
  const char* program;  // what the script runs
  std::size_t size;     // of the script
};
std::ostream& operator<<(std::ostream& out, const ScriptRun& c) { return out << c.name; }

// The script the script buttons write, in a Cyrillic folder with a blank in
// its name, with the test child in the place of the compiled program.
class BatchFile : public ::testing::TestWithParam<ScriptRun> {
 protected:
  void SetUp() override {
    folder_ = dir_.folder() + "\\Проект Привет";
    ASSERT_TRUE(::CreateDirectoryW(platform::ToUtf16(folder_).c_str(), nullptr));
    ASSERT_EQ(platform::ChangeDirectory(folder_), 0);  // where cmd looks for the script
  }
  void TearDown() override { testsupport::EndChildProcesses(); }

  WindowsTempDir dir_;
  std::string folder_;
  testsupport::WorkingFolderGuard workingFolder_;  // last: the folder is left before it goes
};

// No compiler runs here: the script's csc line fails and cmd goes on to the
// program's line, which must name the program as the file system does.
TEST_P(BatchFile, TheCommandInterpreterRunsTheProgram) {
  const ScriptRun& c = GetParam();
  const std::string program = folder_ + "\\" + c.program;
  ASSERT_TRUE(::CopyFileW(platform::ToUtf16(testsupport::ChildProgramPath()).c_str(),
                          platform::ToUtf16(program).c_str(), TRUE));
  csedit::InterpreterLines script =
      csedit::ForInterpreter(csedit::Mode::Win, csedit::ScriptLines(csedit::Mode::Win, c.kind, c.namePart),
                             [](std::string_view text) { return platform::ToConsoleCodePage(text); });
  ASSERT_EQ(script.unfit, "");
  const std::string bytes = csedit::ScriptBytes(script.lines, csedit::LineBreak::CrLf);
  EXPECT_EQ(bytes.size(), c.size);
  testsupport::WriteFileBytes(folder_ + "\\compile_run.bat", bytes);

  const std::string record = folder_ + "\\record.txt";
  ScopedVariable recordTo(L"CSEDIT_CHILD_RECORD", record);
  {
    testsupport::Waiting waiting("cmd to run compile_run.bat");
    // Its pause reads the end of NUL and returns.
    ASSERT_TRUE(testsupport::RunCommandLine(L"cmd /c compile_run.bat <nul"))
        << "cmd did not end within " << testsupport::kChildLimitMs << " ms";
  }
  auto ran = testsupport::ReadChildRecord(record);
  ASSERT_TRUE(ran) << "the script did not run " << c.program;
  EXPECT_EQ(ran->commandLine, c.program);
  EXPECT_EQ(ran->workingDirectory, folder_);
}

INSTANTIATE_TEST_SUITE_P(
    Russian, BatchFile,
    ::testing::Values(ScriptRun{"asciiName", "Hello.cs", csedit::ProgramKind::Console, "Hello.exe", 546},
                      ScriptRun{"russianConsole", "Привет.cs", csedit::ProgramKind::Console, "Привет.exe", 548},
                      ScriptRun{"russianWindow", "Ёлка.cs", csedit::ProgramKind::Window, "Ёлка.exe", 547}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
