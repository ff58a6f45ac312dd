// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process runner on Linux with real processes: each starts in the folder
// it is given, words reach the program as arguments without a shell, failures
// give the system's error number, waiting waits, a console program gets a
// terminal window when the desktop has one, and no ended process is left
// behind as a zombie. The test's own working folder never changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "core/program/errors.h"
#include "core/toolchain/process_runner.h"
#include "platform/process.h"
#include "platform/working_directory.h"
#include "support/recording_window.h"
#include "support/environment.h"
#include "support/process_wait.h"

namespace csedit {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteExecutable(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  ::chmod(path.c_str(), 0755);
}

// Processes whose parent is this one, ended or not.
int ChildCount() {
  int count = 0;
  DIR* proc = ::opendir("/proc");
  while (dirent* entry = ::readdir(proc)) {
    std::string stat = ReadFile(std::string("/proc/") + entry->d_name + "/stat");
    auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 1));
    char state = 0;
    int parent = 0;
    fields >> state >> parent;
    if (parent == ::getpid()) ++count;
  }
  ::closedir(proc);
  return count;
}

// Polls a condition that must become true soon; false if it did not within
// a generous limit.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 1000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

using platform::ConsoleWindow;
using testsupport::Environment;

// Each test starts its programs in a folder of its own, without a desktop
// unless it sets one.
class ProcessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    dir_ = folder_.path().toStdString();
    startFolder_ = platform::CurrentDirectory();
    environment_.Unset("DISPLAY");
    environment_.Unset("WAYLAND_DISPLAY");
    // Runs until the file "go" appears (at most ten seconds), then writes "ended".
    WriteExecutable(dir_ + "/wait-go.sh",
                    "#!/bin/sh\nn=0\nwhile [ ! -e go ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
                    "touch ended\n");
  }
  void TearDown() override { EXPECT_EQ(platform::CurrentDirectory(), startFolder_) << "a start changed folders"; }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Go() const { std::ofstream(Path("go")) << ""; }

  std::string StartError(ProcessRunner& runner, const std::string& commandLine,
                         ConsoleWindow console = ConsoleWindow::New) {
    try {
      runner.Start(commandLine, console, dir_);
    } catch (const EProcess& error) {
      return error.what();
    }
    return "started";
  }
  void WaitOnExit(ProcessRunner& runner) {
    testsupport::StepLog log(dir_, Mode::Linux);
    testsupport::RecordingWindow window("", log);
    runner.WaitOnExit(window);
  }

  QTemporaryDir folder_;
  std::string dir_;
  std::string startFolder_;
  Environment environment_;
};

TEST_F(ProcessRunnerTest, WordsReachTheProgramLiterallyWithoutAShell) {
  SystemProcessRunner runner;
  runner.Start("touch  a;b   $HOME \"q  `x` *", ConsoleWindow::New, dir_);
  ASSERT_TRUE(testsupport::EndsWithin(runner, "touch"));
  for (const char* name : {"a;b", "$HOME", "\"q", "`x`", "*"}) EXPECT_TRUE(Exists(Path(name))) << name;
}

TEST_F(ProcessRunnerTest, AProgramThatCannotStartGivesTheSystemsErrorNumber) {
  std::ofstream(Path("plain.txt")) << "not a program";
  SystemProcessRunner runner;
  struct Case {
    const char* commandLine;
    const char* message;
  } cases[] = {
      {"no-such-program-csedit /t:winexe My Prog.cs",
       "Failed to execute no-such-program-csedit /t:winexe My Prog.cs : 2"},
      {"./plain.txt", "Failed to execute ./plain.txt : 13"},
      {"./", "Failed to execute ./ : 13"},
      {"", "Failed to execute  : 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(StartError(runner, c.commandLine), c.message);
  EXPECT_FALSE(runner.Running());
}

TEST_F(ProcessRunnerTest, WaitingWaitsForTheLastProcessAndReturnsAtOnceWithoutOne) {
  SystemProcessRunner runner;
  WaitOnExit(runner);  // never started: returns at once
  EXPECT_FALSE(runner.Running());

  runner.Start("./wait-go.sh", ConsoleWindow::New, dir_);
  EXPECT_TRUE(runner.Running());
  Go();
  {
    testsupport::Waiting waiting("wait-go.sh, which ends within ten seconds of the file go");
    WaitOnExit(runner);
  }
  EXPECT_TRUE(Exists(Path("ended")));
  EXPECT_FALSE(runner.Running());
  WaitOnExit(runner);  // already ended: returns at once
}

TEST_F(ProcessRunnerTest, ProcessesNoLongerHeldAreStillCollected) {
  {
    platform::Process process;
    ASSERT_EQ(process.Start("./wait-go.sh", ConsoleWindow::None, dir_), 0);
    // Starting again lets the first run on by itself.
    ASSERT_EQ(process.Start("true", ConsoleWindow::None, dir_), 0);
    EXPECT_TRUE(process.WaitFor(testsupport::kProcessLimitMs)) << "true did not end";
    EXPECT_FALSE(process.Running());
    ASSERT_EQ(process.Start("./wait-go.sh", ConsoleWindow::None, dir_), 0);
  }  // dropped while it runs
  EXPECT_EQ(ChildCount(), 2);
  Go();
  EXPECT_TRUE(Eventually([] { return ChildCount() == 0; })) << "an ended process was left as a zombie";
}

// The status of the program itself, with or without a console window; a
// terminal's own status says nothing about the program inside.
struct StatusCase {
  const char* commandLine;
  std::optional<int> status;
};

const StatusCase kStatusCases[] = {
    {"true", 0},
    {"false", 1},
    {"./exit3.sh", 3},
};

void ExpectStatuses(ConsoleWindow console, const std::string& dir) {
  WriteExecutable(dir + "/exit3.sh", "#!/bin/sh\nexit 3\n");
  for (const auto& c : kStatusCases) {
    platform::Process process;
    EXPECT_EQ(process.ExitStatus(), std::nullopt) << "before a start";
    ASSERT_EQ(process.Start(c.commandLine, console, dir), 0) << c.commandLine;
    ASSERT_TRUE(process.WaitFor(testsupport::kProcessLimitMs)) << c.commandLine << " did not end";
    EXPECT_EQ(process.ExitStatus(), c.status) << c.commandLine;
  }
}

// A compiler's stand-in printing on both of its outputs and failing.
constexpr const char* kPrintingProgram =
    "#!/bin/sh\nprintf 'Компиляция Sem.cs\\n'\nprintf 'Sem.cs(1,32): error CS0103: The name `Foo'\\''\\n' >&2\n"
    "printf 'Compilation failed: 1 error(s), 0 warnings\\n'\nexit 3\n";
constexpr const char* kPrinted =
    "Компиляция Sem.cs\nSem.cs(1,32): error CS0103: The name `Foo'\nCompilation failed: 1 error(s), 0 warnings\n";

// What a program kept open on failure prints is kept, both outputs in order,
// in a file of the editor's own that is gone once it has been read; the exit
// status stays the program's. Only the kept-open start keeps it.
void ExpectOutputKept(const std::string& dir, Environment& environment) {
  WriteExecutable(dir + "/printing.sh", kPrintingProgram);
  const std::string temp = dir + "/temp";
  std::filesystem::create_directory(temp);
  environment.Set("TMPDIR", temp);
  platform::Process process;
  ASSERT_EQ(process.Start("./printing.sh", ConsoleWindow::NewKeptOpenOnFailure, dir), 0);
  ASSERT_TRUE(process.WaitFor(testsupport::kProcessLimitMs)) << "printing.sh did not end";
  EXPECT_EQ(process.ExitStatus(), 3);
  EXPECT_EQ(process.Output(), kPrinted);
  EXPECT_EQ(process.Output(), kPrinted) << "read again";
  EXPECT_TRUE(std::filesystem::is_empty(temp)) << "a temporary file was left behind";
  ASSERT_EQ(process.Start("./printing.sh", ConsoleWindow::None, dir), 0);
  ASSERT_TRUE(process.WaitFor(testsupport::kProcessLimitMs)) << "printing.sh did not end";
  EXPECT_EQ(process.ExitStatus(), 3);
  EXPECT_EQ(process.Output(), "") << "kept without being asked";
}

TEST_F(ProcessRunnerTest, TheOutputOfAProgramKeptOpenIsKeptToo) { ExpectOutputKept(dir_, environment_); }

TEST_F(ProcessRunnerTest, TheExitStatusOfTheProgramIsKept) {
  ExpectStatuses(ConsoleWindow::None, dir_);
  ExpectStatuses(ConsoleWindow::NewKeptOpenOnFailure, dir_);  // no desktop: no window to keep
}

class TerminalWindow : public ProcessRunnerTest {
 protected:
  void SetUp() override {
    ProcessRunnerTest::SetUp();
    // A stand-in emulator: records its arguments, then runs the program after "-e".
    // Keys never come: a program waiting for one reads the end of its input.
    // What the program prints goes to console.txt.
    WriteExecutable(Path("fake-term"),
                    "#!/bin/sh\nprintf '%s\\n' \"$@\" > term-args.txt\nshift\nexec \"$@\" < /dev/null > console.txt 2>&1\n");
    environment_.Set("DISPLAY", ":99");
    environment_.Set("TERMINAL", Path("fake-term"));
  }
};

TEST_F(TerminalWindow, AConsoleProgramRunsInsideTheTerminalAsSeparateArguments) {
  SystemProcessRunner runner;
  runner.Start("touch x;y  $z", ConsoleWindow::New, dir_);
  // The terminal lasts as long as the program.
  ASSERT_TRUE(testsupport::EndsWithin(runner, "the terminal running touch"));
  EXPECT_EQ(ReadFile(Path("term-args.txt")), "-e\ntouch\nx;y\n$z\n");
  EXPECT_TRUE(Exists(Path("x;y")));
  EXPECT_TRUE(Exists(Path("$z")));
}

TEST_F(TerminalWindow, TheExitStatusOfTheProgramInsideIsKept) {
  ExpectStatuses(ConsoleWindow::NewKeptOpenOnFailure, dir_);
  EXPECT_NE(ReadFile(Path("term-args.txt")).find("./exit3.sh"), std::string::npos);
}

// The terminal window still shows the whole output, then the prompt.
TEST_F(TerminalWindow, TheOutputIsShownInTheWindowAndKeptToo) {
  ExpectOutputKept(dir_, environment_);
  EXPECT_EQ(ReadFile(Path("console.txt")).substr(0, std::string(kPrinted).size()), kPrinted);
}

TEST_F(TerminalWindow, NoTerminalOnADesktopIsReported) {
  environment_.Unset("TERMINAL");
  environment_.Set("PATH", dir_);  // neither x-terminal-emulator nor any known one
  SystemProcessRunner runner;
  EXPECT_EQ(StartError(runner, "./wait-go.sh"), NoTerminalEmulatorMessage("./wait-go.sh"));
}

TEST_F(TerminalWindow, NoConsoleNeverOpensOne) {
  SystemProcessRunner runner;
  runner.Start("touch x", ConsoleWindow::None, dir_);
  ASSERT_TRUE(testsupport::EndsWithin(runner, "touch"));
  EXPECT_TRUE(Exists(Path("x")));
  EXPECT_FALSE(Exists(Path("term-args.txt")));
}

TEST_F(TerminalWindow, AMissingProgramIsReportedInsteadOfOpeningAnEmptyTerminal) {
  SystemProcessRunner runner;
  EXPECT_EQ(StartError(runner, "no-such-program-csedit Hello.cs"),
            "Failed to execute no-such-program-csedit Hello.cs : 2");
  EXPECT_FALSE(Exists(Path("term-args.txt")));
}

}  // namespace
}  // namespace csedit
