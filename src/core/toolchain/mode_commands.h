// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every outside command and script name of each platform mode, in one table
// per mode. The command lines (command_lines.h) and the scripts (scripts.h)
// are built from these words; the blanks between them are theirs.
#include <string_view>

#include "core/program/platform_mode.h"

namespace csedit {

struct ModeCommands {
  std::string_view compiler;            // the compiler's name
  std::string_view compilerFolder;      // where it is, empty when found on the path
  std::string_view consoleSwitch;       // the compiler's option for a console program
  std::string_view windowSwitch;        // the compiler's option for a window program
  std::string_view runtime;             // what runs a compiled program, empty: the system
  std::string_view programEnding;       // FileStem and this name the compiled program
  std::string_view scriptName;          // the build-and-run script
  std::string_view makeScriptRunnable;  // run before the script, empty: nothing
  std::string_view startScript;         // what starts the script
};

// .NET Framework 4 (64-bit) and the Windows command interpreter.
inline constexpr ModeCommands kWinCommands = {
    .compiler = "csc",
    .compilerFolder = "C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319",
    .consoleSwitch = "-target:exe",
    .windowSwitch = "-target:winexe",
    .runtime = "",
    .programEnding = ".exe",
    .scriptName = "compile_run.bat",
    .makeScriptRunnable = "",
    .startScript = "compile_run.bat",
};

// The Mono tools and bash. Owner writes, everyone reads and runs the script:
// nobody else may change what the next click runs.
inline constexpr ModeCommands kLinuxCommands = {
    .compiler = "mcs",
    .compilerFolder = "",
    .consoleSwitch = "/t:winexe",
    .windowSwitch = "-pkg:gtk-sharp-2.0",
    .runtime = "mono",
    .programEnding = ".exe",
    .scriptName = "compile_run.sh",
    .makeScriptRunnable = "chmod 755 compile_run.sh",
    .startScript = "./compile_run.sh",
};

inline const ModeCommands& CommandsOf(Mode mode) { return mode == Mode::Win ? kWinCommands : kLinuxCommands; }

}  // namespace csedit
