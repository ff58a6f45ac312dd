#include "core/toolchain/build_commands.h"

#include "core/program/program_state.h"
#include "core/toolchain/command_lines.h"
#include "core/toolchain/process_runner.h"
#include "core/toolchain/scripts.h"
#include "core/program/working_folder.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"

namespace csedit {
namespace {

constexpr int kMainRunner = 1;    // ProcessUTF8_1
constexpr int kScriptRunner = 2;  // ProcessUTF8_2
constexpr int kWindowRunner = 3;  // ProcessUTF8_3

std::string CurrentNamePart() { return platform::NamePart(CurrentFileName); }

void EnterFileDirectory() {
  std::string directory = platform::DirectoryPart(CurrentFileName);
  if (!directory.empty()) EnterDirectory(directory);
}

// Shows the command line, then starts it on the runner.
TProcessUTF8& Start(BuildHost& host, int runnerNumber, const std::string& commandLine,
                    ConsoleUse use = ConsoleUse::AsOptioned) {
  host.SetStatusText(commandLine);
  TProcessUTF8& runner = host.Runner(runnerNumber);
  runner.CommandLine = commandLine;
  runner.Execute(use);
  return runner;
}

// True when the compiler succeeded. A failed compile keeps its console open
// with the compiler's messages until the user has read them.
bool Compile(BuildHost& host, const std::string& mode, ProgramKind kind) {
  EnterFileDirectory();
  host.SaveCurrentFile();
  TProcessUTF8& runner =
      Start(host, kMainRunner, CompileCommandLine(mode, kind, CurrentNamePart()), ConsoleUse::KeptOpenOnFailure);
  runner.WaitOnExit();
  return runner.Succeeded();
}

void Run(BuildHost& host, const std::string& mode, int runnerNumber) {
  EnterFileDirectory();
  Start(host, runnerNumber, RunCommandLine(mode, CurrentNamePart()));
}

void WriteScriptFile(const std::string& fileName, const std::string& bytes) {
  platform::ReplacingOutputFile file;
  if (!file.Create(fileName)) {
    throw EFCreateError(UnableToCreateMessage(fileName) + ": " + platform::LastErrorDescription());
  }
  if (!file.Write(bytes.data(), bytes.size())) {
    file.Abort();
    throw EWriteError(StreamWriteErrorMessage());
  }
  if (!file.Commit()) throw EWriteError(StreamWriteErrorMessage());
}

void WriteScript(BuildHost& host, const std::string& mode, ProgramKind kind) {
  std::string namePart = CurrentNamePart();
  // Refused before anything is written: the script would run what the name holds.
  auto unsafe = FirstUnsafeNameByte(namePart);
  if (unsafe != std::string::npos) throw EUnsafeFileName(UnsafeScriptNameMessage(namePart, unsafe));
  host.SaveCurrentFile();
  EnterFileDirectory();
  host.SetCaption(namePart);
  LineBreak lineBreak = ScriptLineBreak(mode, NativeLineBreak());
  WriteScriptFile(ScriptFileName(mode), ScriptBytes(ScriptLines(mode, kind, namePart), lineBreak));
}

void ScriptCommand(BuildHost& host, ProgramKind kind) {
  EnterFileDirectory();
  const std::string& mode = PlatformMode;
  if (!IsLinuxMode(mode) && !IsWinMode(mode)) return;
  WriteScript(host, mode, kind);
  TProcessUTF8& runner = host.Runner(kScriptRunner);
  // An earlier script must have ended before its file is started again.
  runner.WaitOnExit();
  if (IsLinuxMode(mode)) {
    // Owner writes, everyone reads and runs: nobody else may change what the
    // next click runs.
    runner.CommandLine = kMakeShScriptRunnable;
    runner.Execute(ConsoleUse::Hidden);  // a step of ours: no window of its own
    runner.WaitOnExit();
    runner.CommandLine = kStartShScript;
  } else {
    runner.CommandLine = kStartBatScript;
  }
  runner.Execute();
}

}  // namespace

void CompileConsoleWin(BuildHost& host) { Compile(host, "win", ProgramKind::Console); }
void CompileWindowWin(BuildHost& host) { Compile(host, "win", ProgramKind::Window); }
void CompileConsoleMono(BuildHost& host) { Compile(host, "linux", ProgramKind::Console); }
void CompileWindowMono(BuildHost& host) { Compile(host, "linux", ProgramKind::Window); }
void RunProgramWin(BuildHost& host) { Run(host, "win", kMainRunner); }
void RunProgramMono(BuildHost& host) { Run(host, "linux", kMainRunner); }
void RunWindowProgramMono(BuildHost& host) { Run(host, "linux", kWindowRunner); }

void WriteConsoleBat(BuildHost& host) { WriteScript(host, "win", ProgramKind::Console); }
void WriteWindowBat(BuildHost& host) { WriteScript(host, "win", ProgramKind::Window); }
void WriteConsoleSh(BuildHost& host) { WriteScript(host, "linux", ProgramKind::Console); }
void WriteWindowSh(BuildHost& host) { WriteScript(host, "linux", ProgramKind::Window); }

namespace {

using Procedure = void (*)(BuildHost&);

// Runs the procedure of the platform mode in force.
void ForMode(BuildHost& host, Procedure linuxProcedure, Procedure winProcedure) {
  if (IsLinuxMode(PlatformMode)) {
    linuxProcedure(host);
  } else if (IsWinMode(PlatformMode)) {
    winProcedure(host);
  }
}

}  // namespace

void CompileConsoleCommand(BuildHost& host) { ForMode(host, CompileConsoleMono, CompileConsoleWin); }
void CompileWindowCommand(BuildHost& host) { ForMode(host, CompileWindowMono, CompileWindowWin); }
void RunProgramCommand(BuildHost& host) { ForMode(host, RunProgramMono, RunProgramWin); }
void RunWindowProgramCommand(BuildHost& host) { ForMode(host, RunWindowProgramMono, RunProgramWin); }

// The program is started only when the compiler succeeded: an earlier
// program left in the folder must not pass for the new code.
void CompileThenRunCommand(BuildHost& host) {
  ForMode(
      host,
      [](BuildHost& h) {
        if (Compile(h, "linux", ProgramKind::Console)) RunProgramMono(h);
      },
      [](BuildHost& h) {
        if (Compile(h, "win", ProgramKind::Console)) RunProgramWin(h);
      });
}

void ConsoleScriptCommand(BuildHost& host) { ScriptCommand(host, ProgramKind::Console); }
void WindowScriptCommand(BuildHost& host) { ScriptCommand(host, ProgramKind::Window); }

}  // namespace csedit
