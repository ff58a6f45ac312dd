// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compile, run and script commands below the window: each command's steps
// in order (the folder entered, the save, the caption, the status text, the
// script written, the starts of the runners with the folder each program
// starts in, their waits, the errors shown), with a window that records what
// it would show, stand-in runners that record what they are asked and end
// with the status they are told (no compiler needed), and real files in a
// folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/program/error_report.h"
#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "core/toolchain/build_commands.h"
#include "core/toolchain/process_runner.h"
#include "core/toolchain/scripts.h"
#include "support/command_steps.h"

namespace csedit {
namespace {

using platform::ConsoleWindow;
using testsupport::RecordingWindow;
using testsupport::StepLog;
using testsupport::Steps;

// How a stand-in process started with a command line goes.
struct Outcome {
  std::optional<int> startError;  // the system's error number when it cannot start
  int exitStatus = 0;
  std::string output;  // what it prints, as the runner keeps it
};
using Outcomes = std::map<std::string, Outcome>;  // by command line; others start and end with 0

// A stand-in for a runner of the system's processes: it notes what it is
// asked, and its process runs until it is waited for.
class RecordingRunner final : public ProcessRunner {
 public:
  RecordingRunner(std::string name, const Outcomes& outcomes, StepLog& log)
      : name_(std::move(name)), outcomes_(outcomes), log_(log) {}

  void Start(const std::string& commandLine, ConsoleWindow console, const std::string& folder) override {
    log_.Note("start " + name_ + (console == ConsoleWindow::None ? " without console" : "") + " in " + folder +
              ": " + commandLine + (console == ConsoleWindow::NewKeptOpenOnFailure ? " (kept open on failure)" : ""));
    auto found = outcomes_.find(commandLine);
    const Outcome outcome = found == outcomes_.end() ? Outcome{} : found->second;
    if (outcome.startError) throw EProcess(FailedToExecuteMessage(commandLine, *outcome.startError));
    started_ = commandLine;
    status_ = outcome.exitStatus;
    output_ = outcome.output;
    running_ = true;
  }
  void WaitOnExit(CommandWindow&) override {
    if (!running_) {
      log_.Note("wait " + name_ + ": none running");
      return;
    }
    running_ = false;
    log_.Note("wait " + name_ + ": " + started_ + " ended " + std::to_string(status_));
  }
  bool Running() override { return running_; }
  bool Succeeded() override { return !running_ && !started_.empty() && status_ == 0; }
  std::string Output() override { return running_ ? std::string() : output_; }

 private:
  std::string name_;
  const Outcomes& outcomes_;
  StepLog& log_;
  std::string started_;
  int status_ = 0;
  std::string output_;
  bool running_ = false;
};

// The runners' names in the steps, in RunnerId order.
const char* const kRunnerNames[] = {"console", "script", "window"};

using Command = void (*)(ProgramState&, CommandWindow&);

// What the folder holds before the command.
enum class Setup {
  Plain,                 // <root>/src with the file (when named)
  FolderGone,            // no <root>/src
  FileIsAFolder,         // <root>/src/Hello.cs is a folder: the save fails
  ScriptIsAFolder,       // <root>/src/compile_run.* is a folder: the script cannot be written
  EarlierScriptRunning,  // the script runner's process ./earlier runs until waited for
};

struct Row {
  const char* name;
  Command command;
  Mode mode;
  std::string file;  // relative to <root>; empty: no file named
  Setup setup;
  Outcomes outcomes;
  Steps steps;
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const std::string kCompile = "mcs /t:winexe Hello.cs";
const std::string kCsc = R"(C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\\csc.exe -target:exe *.cs)";
const std::string kChmod = "chmod 755 compile_run.sh";

class BuildCommandSteps : public ::testing::TestWithParam<Row> {
 protected:
  void Prepare(const Row& row) {
    if (row.setup == Setup::FolderGone) return;
    std::filesystem::create_directory(root_ + "/src");
    if (row.setup == Setup::FileIsAFolder) std::filesystem::create_directory(root_ + "/" + row.file);
    if (row.setup == Setup::ScriptIsAFolder) {
      std::filesystem::create_directory(root_ + "/src/" + ScriptFileName(row.mode));
    }
  }

  testsupport::CommandFolder folder_;
  const std::string& root_ = folder_.root();
};

TEST_P(BuildCommandSteps, InOrder) {
  const Row& row = GetParam();
  Prepare(row);
  StepLog log(root_, row.mode);
  ProgramState::Runners runners;
  for (std::size_t id = 0; id < runners.size(); ++id) {
    runners[id] = std::make_unique<RecordingRunner>(kRunnerNames[id], row.outcomes, log);
  }
  ProgramState state(ProgramArguments(), row.mode, std::move(runners));
  if (!row.file.empty()) state.SetCurrentFileName(root_ + "/" + row.file);
  RecordingWindow window("class Hello {}", log);
  if (row.setup == Setup::EarlierScriptRunning) {
    state.Runner(RunnerId::Script).Start("./earlier", ConsoleWindow::New, root_);
  }
  const std::size_t before = log.Finished().size();

  RunGuarded(window, [&] { row.command(state, window); });

  const Steps& all = log.Finished();
  EXPECT_EQ(Steps(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), row.steps);
}

const Row kRows[] = {
    // Compile and run.
    {"compileConsole", CompileConsoleCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "status " + kCompile,
      "start console in <root>/src: " + kCompile + " (kept open on failure)", "wait console: " + kCompile + " ended 0", "marks none"}},
    {"compileWindow", CompileWindowCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "status mcs -pkg:gtk-sharp-2.0  Hello.cs",
      "start console in <root>/src: mcs -pkg:gtk-sharp-2.0  Hello.cs (kept open on failure)",
      "wait console: mcs -pkg:gtk-sharp-2.0  Hello.cs ended 0", "marks none"}},
    {"compileConsoleWin", CompileConsoleCommand, Mode::Win, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "status " + kCsc, "start console in <root>/src: " + kCsc + " (kept open on failure)",
      "wait console: " + kCsc + " ended 0", "marks none"}},
    {"runConsole", RunProgramCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "status mono Hello.exe", "start console in <root>/src: mono Hello.exe"}},
    {"runWindowProgram", RunWindowProgramCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "status mono Hello.exe", "start window without console in <root>/src: mono Hello.exe"}},
    {"runWindowProgramWin", RunWindowProgramCommand, Mode::Win, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "status Hello.exe", "start console in <root>/src: Hello.exe"}},
    {"runWithoutAFileName", RunProgramCommand, Mode::Linux, "", Setup::Plain, {},
     {"status mono .exe", "start console in <root>/elsewhere: mono .exe"}},
    {"compileThenRun", CompileThenRunCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 0", "marks none", "status mono Hello.exe", "start console in <root>/src: mono Hello.exe"}},

    // Scripts.
    {"consoleScript", ConsoleScriptCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "caption Hello.cs", "write compile_run.sh", "wait script: none running",
      "start script without console in <root>/src: " + kChmod, "wait script: " + kChmod + " ended 0",
      "start script in <root>/src: ./compile_run.sh"}},
    {"windowScriptWin", WindowScriptCommand, Mode::Win, "src/Hello.cs", Setup::Plain, {},
     {"enter <root>/src", "save", "caption Hello.cs", "write compile_run.bat", "wait script: none running",
      "start script in <root>/src: compile_run.bat"}},
    {"scriptAfterAnEarlierOne", ConsoleScriptCommand, Mode::Linux, "src/Hello.cs", Setup::EarlierScriptRunning, {},
     {"enter <root>/src", "save", "caption Hello.cs", "write compile_run.sh", "wait script: ./earlier ended 0",
      "start script without console in <root>/src: " + kChmod, "wait script: " + kChmod + " ended 0",
      "start script in <root>/src: ./compile_run.sh"}},

    // The save fails.
    {"compileWithoutAFileName", CompileConsoleCommand, Mode::Linux, "", Setup::Plain, {},
     {"error Unable to create file \"\""}},
    {"compileWhenTheSaveFails", CompileThenRunCommand, Mode::Linux, "src/Hello.cs", Setup::FileIsAFolder, {},
     {"enter <root>/src", "error Unable to create file \"<root>/src/Hello.cs\""}},
    {"scriptWithoutAFileName", ConsoleScriptCommand, Mode::Linux, "", Setup::Plain, {},
     {"error Unable to create file \"\""}},
    {"scriptWhenTheSaveFails", ConsoleScriptCommand, Mode::Linux, "src/Hello.cs", Setup::FileIsAFolder, {},
     {"enter <root>/src", "error Unable to create file \"<root>/src/Hello.cs\""}},

    // The folder is gone.
    {"compileInAFolderGone", CompileConsoleCommand, Mode::Linux, "src/Hello.cs", Setup::FolderGone, {},
     {"error Invalid filename"}},
    {"runInAFolderGone", RunProgramCommand, Mode::Linux, "src/Hello.cs", Setup::FolderGone, {},
     {"error Invalid filename"}},
    {"scriptInAFolderGone", WindowScriptCommand, Mode::Linux, "src/Hello.cs", Setup::FolderGone, {},
     {"error Invalid filename"}},

    // The script cannot be written, or could not carry the name.
    {"scriptThatCannotBeWritten", ConsoleScriptCommand, Mode::Linux, "src/Hello.cs", Setup::ScriptIsAFolder, {},
     {"enter <root>/src", "save", "caption Hello.cs",
      "error Unable to create file \"compile_run.sh\": Is a directory"}},
    {"scriptForANameTheShellWouldRun", ConsoleScriptCommand, Mode::Linux, "src/x;touch pwned.cs", Setup::Plain, {},
     {"enter <root>/src", "error " + UnsafeScriptNameMessage("x;touch pwned.cs", 1)}},

    // The start fails.
    {"compileThatCannotStart", CompileThenRunCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kCompile, {2, 0}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "error Failed to execute " + kCompile + " : 2"}},
    {"runThatCannotStart", RunProgramCommand, Mode::Win, "src/Hello.cs", Setup::Plain, {{"Hello.exe", {2, 0}}},
     {"enter <root>/src", "status Hello.exe", "start console in <root>/src: Hello.exe", "error Failed to execute Hello.exe : 2"}},
    {"scriptThatCannotBeMadeRunnable", ConsoleScriptCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kChmod, {2, 0}}},
     {"enter <root>/src", "save", "caption Hello.cs", "write compile_run.sh", "wait script: none running",
      "start script without console in <root>/src: " + kChmod, "error Failed to execute " + kChmod + " : 2"}},

    // The compile fails: nothing is run, not even an earlier program.
    {"compileThatFails", CompileConsoleCommand, Mode::Linux, "src/Hello.cs", Setup::Plain, {{kCompile, {{}, 1}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 1", "marks none"}},
    {"compileThenRunWhenTheCompileFails", CompileThenRunCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kCompile, {{}, 1}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 1", "marks none"}},
};

// The compiler's messages about the current file are shown at their places;
// those about other files, and those without a place, stay in the console.
const std::string kMcsOutput =
    "Hello.cs(3,12): error CS1002: ; expected\n"
    "Other.cs(1,1): error CS0116: A namespace cannot directly contain members\n"
    "Hello.cs(7,5): warning CS0168: The variable `x' is declared but never used\n"
    "error CS2001: Source file `Gone.cs' could not be found\n"
    "Compilation failed: 3 error(s), 1 warnings\n";
const std::string kCscOutput =
    "HELLO.CS(2,9): error CS1002: ожидалась ;\r\n"
    "Hello.cs(4): warning CS0219: Переменной \"y\" присвоено значение, но оно не используется\r\n";

const Row kMessageRows[] = {
    {"compileWithMessages", CompileConsoleCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kCompile, {{}, 1, kMcsOutput}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 1", "marks 3:12 error 7:5 warning"}},
    {"compileThenRunWithWarningsOnly", CompileThenRunCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kCompile, {{}, 0, "Hello.cs(7,5): warning CS0168: The variable `x' is declared but never used\n"}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 0", "marks 7:5 warning", "status mono Hello.exe",
      "start console in <root>/src: mono Hello.exe"}},
    {"compileWindowWithMessages", CompileWindowCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{"mcs -pkg:gtk-sharp-2.0  Hello.cs", {{}, 1, kMcsOutput}}},
     {"enter <root>/src", "save", "status mcs -pkg:gtk-sharp-2.0  Hello.cs",
      "start console in <root>/src: mcs -pkg:gtk-sharp-2.0  Hello.cs (kept open on failure)",
      "wait console: mcs -pkg:gtk-sharp-2.0  Hello.cs ended 1", "marks 3:12 error 7:5 warning"}},
    // Case does not count on Windows, and it does on Linux.
    {"compileWinWithMessages", CompileConsoleCommand, Mode::Win, "src/Hello.cs", Setup::Plain,
     {{kCsc, {{}, 1, kCscOutput}}},
     {"enter <root>/src", "save", "status " + kCsc, "start console in <root>/src: " + kCsc + " (kept open on failure)",
      "wait console: " + kCsc + " ended 1", "marks 2:9 error 4:0 warning"}},
    {"compileLinuxCaseCounts", CompileConsoleCommand, Mode::Linux, "src/Hello.cs", Setup::Plain,
     {{kCompile, {{}, 1, kCscOutput}}},
     {"enter <root>/src", "save", "status " + kCompile, "start console in <root>/src: " + kCompile + " (kept open on failure)",
      "wait console: " + kCompile + " ended 1", "marks 4:0 warning"}},
};

INSTANTIATE_TEST_SUITE_P(Messages, BuildCommandSteps, ::testing::ValuesIn(kMessageRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Commands, BuildCommandSteps, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace csedit
