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

using platform::ConsoleWindow;

// What one build command works with: the program state, the window, and the
// folder it entered, where its programs start.
struct BuildContext {
  ProgramState& state;
  CommandWindow& window;
  std::string folder;

  BuildContext(ProgramState& state, CommandWindow& window)
      : state(state), window(window), folder(EnterFileFolder(state, FileFolder::DirectoryPart)) {}

  Mode mode() const { return state.PlatformMode(); }
  std::string NamePart() const { return platform::NamePart(state.CurrentFileName()); }
  void SaveFile() const { SaveCurrentFile(state, window); }
};

// Shows the command line, then starts it on the runner.
ProcessRunner& Start(const BuildContext& build, RunnerId id, const std::string& commandLine,
                     ConsoleWindow console) {
  build.window.SetStatusText(commandLine);
  ProcessRunner& runner = build.state.Runner(id);
  runner.Start(commandLine, console, build.folder);
  return runner;
}

// True when the compiler succeeded. A failed compile keeps its console open
// with the compiler's messages until the user has read them; those about the
// current file are shown at their places too (none after a clean compile).
bool Compile(const BuildContext& build, ProgramKind kind) {
  build.SaveFile();
  const std::string commandLine = CompileCommandLine(build.mode(), kind, build.NamePart());
  ProcessRunner& runner = Start(build, RunnerId::Console, commandLine, ConsoleWindow::NewKeptOpenOnFailure);
  runner.WaitOnExit(build.window);
  build.window.ShowCompilerMessages(
      MessagesInFile(ParseCompilerOutput(runner.Output()), build.state.CurrentFileName(), build.mode()));
  return runner.Succeeded();
}

// A window program runs without a console under mono; on Windows it is
// started like a console program.
void Run(const BuildContext& build, ProgramKind kind) {
  const bool windowOfItsOwn = kind == ProgramKind::Window && build.mode() == Mode::Linux;
  Start(build, windowOfItsOwn ? RunnerId::Window : RunnerId::Console, RunCommandLine(build.mode(), build.NamePart()),
        windowOfItsOwn ? ConsoleWindow::None : ConsoleWindow::New);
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

// The script is written into the folder entered, which is entered once more
// after the save, as every step that reaches the file's folder does.
void WriteScript(BuildContext& build, ProgramKind kind) {
  std::string namePart = build.NamePart();
  // Refused before anything is written.
  std::vector<std::string> lines = LinesToWrite(build.mode(), kind, namePart);
  build.SaveFile();
  build.folder = EnterFileFolder(build.state, FileFolder::DirectoryPart);
  build.window.SetCaption(namePart);
  LineBreak lineBreak = ScriptLineBreak(build.mode(), NativeLineBreak());
  WriteScriptFile(ScriptFileName(build.mode()), ScriptBytes(lines, lineBreak));
}

void ScriptCommand(BuildContext build, ProgramKind kind) {
  WriteScript(build, kind);
  ProcessRunner& runner = build.state.Runner(RunnerId::Script);
  // An earlier script must have ended before its file is started again.
  runner.WaitOnExit(build.window);
  const std::string makeRunnable = MakeScriptRunnableCommandLine(build.mode());
  if (!makeRunnable.empty()) {
    runner.Start(makeRunnable, ConsoleWindow::None, build.folder);  // a step of ours: no window of its own
    runner.WaitOnExit(build.window);
  }
  runner.Start(StartScriptCommandLine(build.mode()), ConsoleWindow::New, build.folder);
}

}  // namespace

void CompileConsoleCommand(ProgramState& state, CommandWindow& window) {
  Compile({state, window}, ProgramKind::Console);
}
void CompileWindowCommand(ProgramState& state, CommandWindow& window) {
  Compile({state, window}, ProgramKind::Window);
}
void RunProgramCommand(ProgramState& state, CommandWindow& window) { Run({state, window}, ProgramKind::Console); }
void RunWindowProgramCommand(ProgramState& state, CommandWindow& window) {
  Run({state, window}, ProgramKind::Window);
}

// The program is started only when the compiler succeeded: an earlier
// program left in the folder must not pass for the new code. Each step
// enters the file's folder, as each command does alone.
void CompileThenRunCommand(ProgramState& state, CommandWindow& window) {
  if (Compile({state, window}, ProgramKind::Console)) Run({state, window}, ProgramKind::Console);
}

void ConsoleScriptCommand(ProgramState& state, CommandWindow& window) {
  ScriptCommand({state, window}, ProgramKind::Console);
}
void WindowScriptCommand(ProgramState& state, CommandWindow& window) {
  ScriptCommand({state, window}, ProgramKind::Window);
}

}  // namespace csedit
