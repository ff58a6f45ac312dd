// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compile, run and script commands: saving, the working directory, the
// status bar and the process runners, in the program state's platform mode.
#include "core/toolchain/build_commands.h"

#include "core/program/working_folder.h"
#include "core/files/file_commands.h"
#include "core/toolchain/command_lines.h"
#include "core/toolchain/compiler_messages.h"
#include "core/toolchain/process_runner.h"
#include "core/toolchain/scripts.h"
#include "platform/console_code_page.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"

namespace csedit {
namespace {

// One command's program state and window.
struct Command {
  ProgramState& state;
  BuildHost& host;

  Mode mode() const { return state.PlatformMode(); }
  std::string NamePart() const { return platform::NamePart(state.CurrentFileName()); }
  void SaveFile() const { SaveCurrentFile(state, host.Lines()); }
};

void EnterFileDirectory(const Command& command) {
  std::string directory = platform::DirectoryPart(command.state.CurrentFileName());
  if (!directory.empty()) EnterDirectory(directory);
}

// Shows the command line, then starts it on the runner.
ProcessRunner& Start(const Command& command, RunnerId id, const std::string& commandLine,
                     ConsoleUse use = ConsoleUse::AsOptioned) {
  command.host.SetStatusText(commandLine);
  ProcessRunner& runner = command.state.Runner(id);
  runner.CommandLine = commandLine;
  runner.Execute(use);
  return runner;
}

// True when the compiler succeeded. A failed compile keeps its console open
// with the compiler's messages until the user has read them; those about the
// current file are shown at their places too (none after a clean compile).
bool Compile(const Command& command, ProgramKind kind) {
  EnterFileDirectory(command);
  command.SaveFile();
  const std::string commandLine = CompileCommandLine(command.mode(), kind, command.NamePart());
  ProcessRunner& runner = Start(command, RunnerId::Console, commandLine, ConsoleUse::KeptOpenOnFailure);
  runner.WaitOnExit();
  command.host.ShowCompilerMessages(
      MessagesInFile(ParseCompilerOutput(runner.Output()), command.state.CurrentFileName(), command.mode()));
  return runner.Succeeded();
}

void Run(const Command& command, RunnerId id) {
  EnterFileDirectory(command);
  Start(command, id, RunCommandLine(command.mode(), command.NamePart()));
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
std::vector<std::string> LinesToWrite(Mode mode, ProgramKind kind, const std::string& namePart) {
  auto unsafe = FirstUnsafeNameByte(namePart);
  if (unsafe != std::string::npos) throw EUnsafeFileName(UnsafeScriptNameMessage(namePart, unsafe));
  InterpreterLines script = ForInterpreter(mode, ScriptLines(mode, kind, namePart),
                                           [](std::string_view text) { return platform::ToConsoleCodePage(text); });
  if (!script.unfit.empty()) {
    throw EUnsafeFileName(UnfitScriptNameMessage(namePart, script.unfit, platform::ConsoleCodePage()));
  }
  return script.lines;
}

void WriteScript(const Command& command, ProgramKind kind) {
  std::string namePart = command.NamePart();
  // Refused before anything is written.
  std::vector<std::string> lines = LinesToWrite(command.mode(), kind, namePart);
  command.SaveFile();
  EnterFileDirectory(command);
  command.host.SetCaption(namePart);
  LineBreak lineBreak = ScriptLineBreak(command.mode(), NativeLineBreak());
  WriteScriptFile(ScriptFileName(command.mode()), ScriptBytes(lines, lineBreak));
}

void ScriptCommand(const Command& command, ProgramKind kind) {
  EnterFileDirectory(command);
  WriteScript(command, kind);
  ProcessRunner& runner = command.state.Runner(RunnerId::Script);
  // An earlier script must have ended before its file is started again.
  runner.WaitOnExit();
  const std::string makeRunnable = MakeScriptRunnableCommandLine(command.mode());
  if (!makeRunnable.empty()) {
    runner.CommandLine = makeRunnable;
    runner.Execute(ConsoleUse::Hidden);  // a step of ours: no window of its own
    runner.WaitOnExit();
  }
  runner.CommandLine = StartScriptCommandLine(command.mode());
  runner.Execute();
}

// A window program runs without a console under mono; on Windows it is
// started like a console program.
RunnerId WindowProgramRunner(Mode mode) { return mode == Mode::Linux ? RunnerId::Window : RunnerId::Console; }

}  // namespace

void CompileConsoleCommand(ProgramState& state, BuildHost& host) { Compile({state, host}, ProgramKind::Console); }
void CompileWindowCommand(ProgramState& state, BuildHost& host) { Compile({state, host}, ProgramKind::Window); }
void RunProgramCommand(ProgramState& state, BuildHost& host) { Run({state, host}, RunnerId::Console); }
void RunWindowProgramCommand(ProgramState& state, BuildHost& host) {
  Run({state, host}, WindowProgramRunner(state.PlatformMode()));
}

// The program is started only when the compiler succeeded: an earlier
// program left in the folder must not pass for the new code.
void CompileThenRunCommand(ProgramState& state, BuildHost& host) {
  if (Compile({state, host}, ProgramKind::Console)) Run({state, host}, RunnerId::Console);
}

void ConsoleScriptCommand(ProgramState& state, BuildHost& host) { ScriptCommand({state, host}, ProgramKind::Console); }
void WindowScriptCommand(ProgramState& state, BuildHost& host) { ScriptCommand({state, host}, ProgramKind::Window); }

}  // namespace csedit
