// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compile and run commands and the build-and-run script commands, in the
// program state's platform mode. Each one first enters the directory part of
// the current file's name (left as it is when that is empty) and stays there;
// the programs started inherit it.
#include <string>

#include "core/program/command_window.h"
#include "core/program/errors.h"
#include "core/program/program_state.h"

namespace csedit {

// Compile: save, show the compiler's command line, start it on the console
// runner and wait for its end. Every program starts in the folder entered.
void CompileConsoleCommand(ProgramState& state, CommandWindow& window);   // compileConsoleButton
void CompileWindowCommand(ProgramState& state, CommandWindow& window);    // compileWindowButton
// Run: show the program's command line and start it without waiting (the
// console runner; the window runner, with no console, for a window program
// under mono).
void RunProgramCommand(ProgramState& state, CommandWindow& window);       // runConsoleButton
void RunWindowProgramCommand(ProgramState& state, CommandWindow& window); // runWindowButton
// Compile, then run only when the compiler succeeded.
void CompileThenRunCommand(ProgramState& state, CommandWindow& window);   // compileThenRunButton
// Scripts: save, enter the directory again, set the caption to the name part,
// write compile_run.bat or compile_run.sh into the working directory and
// start it on the script runner.
void ConsoleScriptCommand(ProgramState& state, CommandWindow& window);    // consoleScriptButton
void WindowScriptCommand(ProgramState& state, CommandWindow& window);     // windowScriptButton

// A file name that a script cannot carry: unquoted, the command interpreter
// would act on it, or a batch file cannot hold it in the console's code page;
// raised before anything is saved or written.
class EUnsafeFileName : public EError {
 public:
  explicit EUnsafeFileName(const std::string& message) : EError("EUnsafeFileName", message) {}
};

}  // namespace csedit
