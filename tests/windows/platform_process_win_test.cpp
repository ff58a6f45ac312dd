// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Outside programs on Windows: CreateProcessW with the whole command line, a
// console window of their own, the wait for their end and their exit status,
// the system's error number for a program that is not there, and the
// console kept open by the command interpreter when a program fails.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/program/command_window.h"
#include "core/program/errors.h"
#include "core/toolchain/compiler_messages.h"
#include "core/toolchain/process_runner.h"
#include "platform/console_code_page.h"
#include "platform/process.h"
#include "platform/utf16_win.h"
#include "platform/working_directory.h"
#include "support/child_program.h"
#include "support/watchdog.h"
#include "support/windows_files.h"

namespace {

using testsupport::ChildProgramName;
using testsupport::kChildLimitMs;
using testsupport::ScopedVariable;
using testsupport::WindowsTempDir;

// The test's folder (with a Cyrillic name), where the children are started
// while the test's own working folder stays where it is, and the child's
// record file in it.
class ChildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::CurrentDirectory();
    folder_ = dir_.folder() + "\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0";  // Папка
    ASSERT_TRUE(::CreateDirectoryW(platform::ToUtf16(folder_).c_str(), nullptr));
    recordTo_.emplace(L"CSEDIT_CHILD_RECORD", RecordPath());
  }
  void TearDown() override {
    // A child that a failed test left waiting would hold the test's output open.
    testsupport::EndChildProcesses();
    EXPECT_EQ(platform::CurrentDirectory(), previous_) << "a start changed folders";
  }

  std::string RecordPath() const { return folder_ + "\\record.txt"; }

  WindowsTempDir dir_;
  std::string folder_;
  std::string previous_;
  std::optional<ScopedVariable> recordTo_;
};

struct StartCase {
  const char* name;
  platform::ConsoleWindow console;
  int status;            // the child's exit status
  bool consoleWindow;    // whether the child has a console window
  // By its bare name the system finds the child beside the starting program;
  // the command interpreter looks only in the working directory and PATH.
  bool fullPath;
};
std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

class ProcessStart : public ChildTest, public ::testing::WithParamInterface<StartCase> {};

// Found by its bare name beside the starting program (Windows looks in the
// starting program's own folder first), started in the working directory,
// waited for, and its status reported.
TEST_P(ProcessStart, RunsWaitsAndReportsItsStatus) {
  const StartCase& c = GetParam();
  ScopedVariable status(L"CSEDIT_CHILD_STATUS", std::to_string(c.status));
  platform::Process process;
  std::string program = c.fullPath ? testsupport::ChildProgramPath() : ChildProgramName();
  ASSERT_EQ(process.Start(program + " Hello.cs  x", c.console, folder_), 0);
  {
    testsupport::Waiting waiting("the child program to end");
    ASSERT_TRUE(process.WaitFor(kChildLimitMs)) << "the child did not end within " << kChildLimitMs << " ms";
  }
  EXPECT_FALSE(process.Running());
  EXPECT_EQ(process.ExitStatus(), std::optional<int>(c.status));
  auto record = testsupport::ReadChildRecord(RecordPath());
  ASSERT_TRUE(record) << "the child wrote no record";
  EXPECT_EQ(record->workingDirectory, folder_);
  EXPECT_EQ(record->hadConsoleWindow, c.consoleWindow);
  // Exactly the line given, also through the command interpreter.
  EXPECT_EQ(record->commandLine, program + " Hello.cs  x");
  EXPECT_EQ(record->arguments, (std::vector<std::string>{"Hello.cs", "x"}));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ProcessStart,
    ::testing::Values(StartCase{"newConsole", platform::ConsoleWindow::New, 0, true, false},
                      StartCase{"newConsoleFailing", platform::ConsoleWindow::New, 7, true, false},
                      StartCase{"noConsole", platform::ConsoleWindow::None, 0, false, false},
                      StartCase{"keptOpenSucceeding", platform::ConsoleWindow::NewKeptOpenOnFailure, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChildTest, NothingStartedIsNotRunningAndHasNoStatus) {
  platform::Process process;
  EXPECT_FALSE(process.Running());
  EXPECT_TRUE(process.WaitFor(0));
  EXPECT_EQ(process.ExitStatus(), std::nullopt);
}

// Presses Enter in the console of another process, as its user would.
bool PressEnterIn(DWORD process) {
  ::FreeConsole();
  if (!::AttachConsole(process)) return false;
  HANDLE input = ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  bool pressed = false;
  if (input != INVALID_HANDLE_VALUE) {
    INPUT_RECORD keys[2]{};
    for (int i = 0; i < 2; ++i) {
      keys[i].EventType = KEY_EVENT;
      keys[i].Event.KeyEvent.bKeyDown = i == 0;
      keys[i].Event.KeyEvent.wRepeatCount = 1;
      keys[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
      keys[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
    }
    DWORD written = 0;
    pressed = ::WriteConsoleInputW(input, keys, 2, &written) && written == 2;
    ::CloseHandle(input);
  }
  ::FreeConsole();
  return pressed;
}

// A failing program's console stays open (the interpreter pauses) until a
// key is pressed; then the whole start reports a failure. Negative statuses
// (a crash: 0xC0000005) count as failures too.
class KeptOpenConsole : public ChildTest, public ::testing::WithParamInterface<int> {};

// csc's lines as a Russian .NET prints them, in UTF-8.
const std::string kCscLines =
    "Hello.cs(3,28): error CS0103: \xD0\x98\xD0\xBC\xD1\x8F \"Foo\" \xD0\xBD\xD0\xB5 \xD1\x81\xD1\x83\xD1\x89"
    "\xD0\xB5\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD0\xB5\xD1\x82\r\n"  // Имя "Foo" не существует
    "Hello.cs(4,13): warning CS0168: \xD0\x9F\xD0\xB5\xD1\x80\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xBD\xD0\xB0"
    "\xD1\x8F \"x\"\r\n";  // Переменная "x"

// The child prints csc's lines in the console's code page (866 on a Russian
// Windows), as csc does: the output file gets those bytes.
void PrintCscLines(const std::string& folder, std::optional<ScopedVariable>& print) {
  std::optional<std::string> bytes = platform::ToConsoleCodePage(kCscLines);
  ASSERT_TRUE(bytes) << "the console's code page " << platform::ConsoleCodePage() << " has no Cyrillic letters";
  const std::string file = folder + "\\csc-lines.txt";
  std::ofstream(std::filesystem::path(platform::ToUtf16(file)), std::ios::binary) << *bytes;
  print.emplace(L"CSEDIT_CHILD_PRINT", file);
}

// What a program kept open prints is kept too, in UTF-8, whatever its status;
// a compile's messages are read from it with their places and Russian text.
TEST_F(ChildTest, TheOutputOfAProgramKeptOpenIsKeptInUtf8) {
  std::optional<ScopedVariable> print;
  PrintCscLines(folder_, print);
  platform::Process process;
  ASSERT_EQ(process.Start(testsupport::ChildProgramPath() + " Hello.cs", platform::ConsoleWindow::NewKeptOpenOnFailure,
                          folder_),
            0);
  {
    testsupport::Waiting waiting("the child program to end");
    ASSERT_TRUE(process.WaitFor(kChildLimitMs)) << "the child did not end within " << kChildLimitMs << " ms";
  }
  EXPECT_EQ(process.ExitStatus(), std::optional<int>(0));
  EXPECT_EQ(process.Output(), kCscLines);
  const std::vector<csedit::CompilerMessage> messages = csedit::ParseCompilerOutput(process.Output());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].severity, csedit::MessageSeverity::Error);
  EXPECT_EQ(messages[0].line, 3);
  EXPECT_EQ(messages[0].column, 28);
  EXPECT_EQ(messages[0].text, kCscLines.substr(0, kCscLines.find('\r')));
  EXPECT_EQ(messages[1].severity, csedit::MessageSeverity::Warning);
}

TEST_P(KeptOpenConsole, StaysOpenAfterAFailureUntilAKey) {
  ScopedVariable status(L"CSEDIT_CHILD_STATUS", std::to_string(GetParam()));
  std::optional<ScopedVariable> print;
  PrintCscLines(folder_, print);
  platform::Process process;
  ASSERT_EQ(process.Start(testsupport::ChildProgramPath() + " Hello.cs", platform::ConsoleWindow::NewKeptOpenOnFailure,
                          folder_),
            0);
  ASSERT_TRUE(testsupport::RecordComes(RecordPath())) << "the child did not run within " << kChildLimitMs << " ms";
  std::vector<DWORD> interpreters = testsupport::ChildProcesses(L"cmd.exe");
  ASSERT_EQ(interpreters.size(), 1u) << "no command interpreter runs the child";
  // The child has ended; the console waits for the user.
  EXPECT_FALSE(process.WaitFor(2000)) << "the console closed without a key";
  ASSERT_TRUE(PressEnterIn(interpreters.front()))
      << "could not press a key in the console of process " << interpreters.front();
  {
    testsupport::Waiting waiting("the command interpreter to end after the key");
    ASSERT_TRUE(process.WaitFor(kChildLimitMs)) << "the console stayed open after the key";
  }
  EXPECT_EQ(process.ExitStatus(), std::optional<int>(1));
  EXPECT_EQ(process.Output(), kCscLines);
}

INSTANTIATE_TEST_SUITE_P(Windows, KeptOpenConsole, ::testing::Values(5, static_cast<int>(0xC0000005u)),
                         [](const auto& info) { return info.param > 0 ? "failed" : "crashed"; });

struct MissingCase {
  const char* name;
  std::string commandLine;
  platform::ConsoleWindow console;
  std::vector<int> errors;  // the numbers Windows versions (and Wine) give
};
std::ostream& operator<<(std::ostream& out, const MissingCase& c) { return out << c.name; }

class MissingProgram : public ChildTest, public ::testing::WithParamInterface<MissingCase> {};

// "Failed to execute %s : %d" with the whole line and the system's number;
// also when the command interpreter would have started in its place.
TEST_P(MissingProgram, FailsToExecuteWithTheSystemsNumber) {
  const MissingCase& c = GetParam();
  csedit::SystemProcessRunner runner;
  try {
    runner.Start(c.commandLine, c.console, folder_);
    ADD_FAILURE() << "no error";
  } catch (const csedit::EProcess& e) {
    std::string message = e.what();
    bool expected = false;
    for (int error : c.errors) expected |= message == "Failed to execute " + c.commandLine + " : " + std::to_string(error);
    EXPECT_TRUE(expected) << message;
  }
  EXPECT_FALSE(runner.Running());
  EXPECT_FALSE(runner.Succeeded());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MissingProgram,
    ::testing::Values(
        MissingCase{"missingProgram", "csedit_no_such_program.exe Hello.cs", platform::ConsoleWindow::New,
                    {ERROR_FILE_NOT_FOUND}},
        MissingCase{"missingProgramKeptOpen", "csedit_no_such_program.exe Hello.cs",
                    platform::ConsoleWindow::NewKeptOpenOnFailure, {ERROR_FILE_NOT_FOUND}},
        MissingCase{"missingFolder", "C:\\csedit_no_such_folder\\csc.exe -target:exe *.cs",
                    platform::ConsoleWindow::New, {ERROR_PATH_NOT_FOUND, ERROR_FILE_NOT_FOUND}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window whose waits are bounded, and that has nothing else to show.
class BoundedWaitWindow final : public csedit::CommandWindow {
 public:
  std::optional<std::string> ChooseFile(csedit::FileDialogKind) override { return std::nullopt; }
  void ShowError(const std::string& message) override { ADD_FAILURE() << message; }
  void SetCaption(const std::string&) override {}
  void SetStatusText(const std::string&) override {}
  csedit::EditorText& Text() override { throw std::logic_error("no editor here"); }
  void ShowCompilerMessages(const std::vector<csedit::CompilerMessage>&) override {}
  std::unique_ptr<csedit::Progress> StartLongWork() override { return std::make_unique<csedit::NoProgress>(); }
  void WaitWhile(const std::function<bool()>& running) override {
    testsupport::Waiting waiting("the runner's program to end");
    auto deadline = ::GetTickCount64() + kChildLimitMs;
    while (running() && ::GetTickCount64() < deadline) ::Sleep(20);
  }
};

// The runner as the compile command drives it: started, waited for with a
// bounded wait, and its success known from the status.
TEST_F(ChildTest, RunnerWaitsAndKnowsSuccess) {
  BoundedWaitWindow window;
  for (int status : {0, 3}) {
    ScopedVariable exitWith(L"CSEDIT_CHILD_STATUS", std::to_string(status));
    csedit::SystemProcessRunner runner;
    runner.Start(ChildProgramName() + " Hello.cs", platform::ConsoleWindow::New, folder_);
    runner.WaitOnExit(window);
    ASSERT_FALSE(runner.Running()) << "the child did not end within " << kChildLimitMs << " ms";
    EXPECT_EQ(runner.Succeeded(), status == 0) << "status " << status;
  }
}

}  // namespace
