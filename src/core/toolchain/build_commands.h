#pragma once
// The compile and run procedures and the build-and-run script commands.
// Each one first enters the directory part of CurrentFileName (left as it is
// when that is empty) and stays there; the programs started inherit it.
#include <string>

#include "core/program/errors.h"
#include "core/toolchain/build_host.h"

namespace csedit {

// Compile: save, show the compiler's command line, start it on runner 1 and
// wait for its end.
void CompileConsoleWin(BuildHost& host);
void CompileWindowWin(BuildHost& host);
void CompileConsoleMono(BuildHost& host);
void CompileWindowMono(BuildHost& host);
// Run: show the program's command line and start it without waiting (runner 1;
// runner 3, with no console, for a window program under mono).
void RunProgramWin(BuildHost& host);
void RunProgramMono(BuildHost& host);
void RunWindowProgramMono(BuildHost& host);

// Script writers: save, enter the directory again, set the caption to the name
// part, write compile_run.bat or compile_run.sh into the working directory.
void WriteConsoleBat(BuildHost& host);
void WriteWindowBat(BuildHost& host);
void WriteConsoleSh(BuildHost& host);
void WriteWindowSh(BuildHost& host);

// The toolbar commands; each picks the procedure of PlatformMode.
void CompileConsoleCommand(BuildHost& host);     // SpeedButton1
void CompileWindowCommand(BuildHost& host);      // SpeedButton10
void RunProgramCommand(BuildHost& host);         // SpeedButton2
void RunWindowProgramCommand(BuildHost& host);   // SpeedButton11
void CompileThenRunCommand(BuildHost& host);     // SpeedButton7
void ConsoleScriptCommand(BuildHost& host);      // SpeedButton8
void WindowScriptCommand(BuildHost& host);       // SpeedButton9

// A file name that a script cannot carry unquoted without the command
// interpreter acting on it; raised before anything is saved or written.
class EUnsafeFileName : public EError {
 public:
  explicit EUnsafeFileName(const std::string& message) : EError("EUnsafeFileName", message) {}
};

}  // namespace csedit
