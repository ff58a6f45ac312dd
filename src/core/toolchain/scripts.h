// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build-and-run scripts: compile_run.bat ("win" mode) and compile_run.sh
// ("linux" mode), as plain functions of the mode and the file's name part,
// built from the mode's commands (mode_commands.h).
#include <string>
#include <string_view>
#include <vector>

#include "core/toolchain/command_lines.h"

namespace csedit {

// "compile_run.bat" or "compile_run.sh".
std::string ScriptFileName(Mode mode);

// The script's lines, without line breaks. The name part and FileStem go in
// unquoted.
std::vector<std::string> ScriptLines(Mode mode, ProgramKind kind, std::string_view namePart);

enum class LineBreak {
  CrLf,
  Lf,
};

// The line break of the system this program runs on.
LineBreak NativeLineBreak();

// The line break a script is written with: CR LF for batch files; for bash
// scripts the line break of the system, since where that is LF a bash script
// with CR LF cannot run ("#!/bin/bash" followed by CR names no interpreter,
// and every command would get a CR at the end of its last word).
LineBreak ScriptLineBreak(Mode mode, LineBreak systemLineBreak);

// The file's bytes: every line followed by the line break, the last one
// included; no byte-order mark.
std::string ScriptBytes(const std::vector<std::string>& lines, LineBreak lineBreak);

// The names are written unquoted, so a name may only hold what bash and cmd
// take literally: letters of any script, digits, blanks and . - _ + ,
// Returns the offset of the first other byte, or npos.
std::string_view::size_type FirstUnsafeNameByte(std::string_view namePart);

// The error message for a name refused for that reason.
std::string UnsafeScriptNameMessage(std::string_view namePart, std::string_view::size_type offset);

}  // namespace csedit
