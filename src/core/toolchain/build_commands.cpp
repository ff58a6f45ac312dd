// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compile, run and script commands: saving, the working directory, the
// status bar and the process runners, in the platform mode in force.
#include "core/toolchain/build_commands.h"

#include "core/program/program_state.h"
#include "core/program/working_folder.h"
#include "core/toolchain/command_lines.h"
#include "core/toolchain/process_runner.h"
#include "core/toolchain/scripts.h"
#include "platform/console_code_page.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"

namespace csedit {
namespace {

std::string CurrentNamePart() { return platform::NamePart(CurrentFileName); }

void EnterFileDirectory() {
  std::string directory = platform::DirectoryPart(CurrentFileName);
  if (!directory.empty()) EnterDirectory(directory);
}

// Shows the command line, then starts it on the runner.
ProcessRunner& Start(BuildHost& host, RunnerId id, const std::string& commandLine,
                    ConsoleUse use = ConsoleUse::AsOptioned) {
  host.SetStatusText(commandLine);
  ProcessRunner& runner = host.Runner(id);
  runner.CommandLine = commandLine;
  runner.Execute(use);
  return runner;
}

// True when the compiler succeeded. A failed compile keeps its console open
// with the compiler's messages until the user has read them.
bool Compile(BuildHost& host, ProgramKind kind) {
  EnterFileDirectory();
  host.SaveCurrentFile();
  ProcessRunner& runner = Start(host, RunnerId::Main, CompileCommandLine(PlatformMode, kind, CurrentNamePart()),
                               ConsoleUse::KeptOpenOnFailure);
  runner.WaitOnExit();
  return runner.Succeeded();
}

void Run(BuildHost& host, RunnerId id) {
  EnterFileDirectory();
  Start(host, id, RunCommandLine(PlatformMode, CurrentNamePart()));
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

// The script's lines as its interpreter reads them. A name that the script
// cannot carry is refused: the script would run what the name holds, or
// could not name the program at all.
std::vector<std::string> LinesToWrite(ProgramKind kind, const std::string& namePart) {
  auto unsafe = FirstUnsafeNameByte(namePart);
  if (unsafe != std::string::npos) throw EUnsafeFileName(UnsafeScriptNameMessage(namePart, unsafe));
  InterpreterLines script = ForInterpreter(PlatformMode, ScriptLines(PlatformMode, kind, namePart),
                                           [](std::string_view text) { return platform::ToConsoleCodePage(text); });
  if (!script.unfit.empty()) {
    throw EUnsafeFileName(UnfitScriptNameMessage(namePart, script.unfit, platform::ConsoleCodePage()));
  }
  return script.lines;
}

void WriteScript(BuildHost& host, ProgramKind kind) {
  std::string namePart = CurrentNamePart();
  // Refused before anything is written.
  std::vector<std::string> lines = LinesToWrite(kind, namePart);
  host.SaveCurrentFile();
  EnterFileDirectory();
  host.SetCaption(namePart);
  LineBreak lineBreak = ScriptLineBreak(PlatformMode, NativeLineBreak());
  WriteScriptFile(ScriptFileName(PlatformMode), ScriptBytes(lines, lineBreak));
}

void ScriptCommand(BuildHost& host, ProgramKind kind) {
  EnterFileDirectory();
  WriteScript(host, kind);
  ProcessRunner& runner = host.Runner(RunnerId::Script);
  // An earlier script must have ended before its file is started again.
  runner.WaitOnExit();
  const std::string makeRunnable = MakeScriptRunnableCommandLine(PlatformMode);
  if (!makeRunnable.empty()) {
    runner.CommandLine = makeRunnable;
    runner.Execute(ConsoleUse::Hidden);  // a step of ours: no window of its own
    runner.WaitOnExit();
  }
  runner.CommandLine = StartScriptCommandLine(PlatformMode);
  runner.Execute();
}

// A window program runs without a console under mono; on Windows it is
// started like a console program.
RunnerId WindowProgramRunner(Mode mode) { return mode == Mode::Linux ? RunnerId::Window : RunnerId::Main; }

}  // namespace

void CompileConsoleCommand(BuildHost& host) { Compile(host, ProgramKind::Console); }
void CompileWindowCommand(BuildHost& host) { Compile(host, ProgramKind::Window); }
void RunProgramCommand(BuildHost& host) { Run(host, RunnerId::Main); }
void RunWindowProgramCommand(BuildHost& host) { Run(host, WindowProgramRunner(PlatformMode)); }

// The program is started only when the compiler succeeded: an earlier
// program left in the folder must not pass for the new code.
void CompileThenRunCommand(BuildHost& host) {
  if (Compile(host, ProgramKind::Console)) Run(host, RunnerId::Main);
}

void ConsoleScriptCommand(BuildHost& host) { ScriptCommand(host, ProgramKind::Console); }
void WindowScriptCommand(BuildHost& host) { ScriptCommand(host, ProgramKind::Window); }

}  // namespace csedit
