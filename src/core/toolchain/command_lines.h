// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command lines of the compile, run and script commands, as plain
// functions of the platform mode and the file's name part, built from the
// mode's commands (mode_commands.h). Nothing in them is quoted: a name with
// blanks gives several words.
#include <string>
#include <string_view>

#include "core/program/platform_mode.h"

namespace csedit {

enum class ProgramKind {
  Console,
  Window,
};

// The name part without its last three bytes ("Hello.cs" gives "Hello");
// empty for a name part of three bytes or fewer. The ending is not checked.
std::string FileStem(std::string_view namePart);

// The compiled program's file name: FileStem and ".exe".
std::string ProgramFileName(Mode mode, std::string_view namePart);

// The compiler's command line. "win": csc.exe of .NET Framework 4 on every
// *.cs file of the folder; "linux": mcs on the file.
std::string CompileCommandLine(Mode mode, ProgramKind kind, std::string_view namePart);

// The command line that runs the compiled program, under mono in "linux" mode.
std::string RunCommandLine(Mode mode, std::string_view namePart);

// What makes a written script runnable (empty: nothing to do), and what
// starts it.
std::string MakeScriptRunnableCommandLine(Mode mode);
std::string StartScriptCommandLine(Mode mode);

}  // namespace csedit
