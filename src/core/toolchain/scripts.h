// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build-and-run scripts: compile_run.bat ("win" mode) and compile_run.sh
// ("linux" mode), as plain functions of the mode and the file's name part,
// built from the mode's commands (mode_commands.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolchain/command_lines.h"

namespace csedit {

// "compile_run.bat" or "compile_run.sh".
std::string ScriptFileName(Mode mode);

// The script's lines in UTF-8, without line breaks. The name part and
// FileStem go in unquoted.
std::vector<std::string> ScriptLines(Mode mode, ProgramKind kind, std::string_view namePart);

// Puts a UTF-8 text into the bytes of the console's code page; nothing when a
// character has no exact place there (platform::ToConsoleCodePage).
using ConsoleEncoding = std::function<std::optional<std::string>(std::string_view utf8)>;

// A script's lines in the bytes its interpreter reads them in.
struct InterpreterLines {
  std::vector<std::string> lines;  // empty when `unfit` is not
  // The first character (its UTF-8 bytes) that the console's code page cannot
  // carry in a line the interpreter acts on; empty when all fit.
  std::string unfit;
};

// cmd reads a batch file in the console's code page, so every line of a batch
// file that it acts on is put into that code page (an ASCII line keeps its
// bytes); the REM lines, which it skips, keep their UTF-8 bytes. A character
// that does not fit, or whose bytes there hold command syntax that the UTF-8
// line does not (a double-byte code page's second byte "\" or "|"), makes the
// script unfit. bash reads UTF-8: a bash script's lines stay as they are.
InterpreterLines ForInterpreter(Mode mode, const std::vector<std::string>& lines, const ConsoleEncoding& toConsole);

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

// The error message for a name with a character (ForInterpreter's `unfit`)
// that a batch file cannot carry in the console's code page.
std::string UnfitScriptNameMessage(std::string_view namePart, std::string_view character, unsigned codePage);

}  // namespace csedit
