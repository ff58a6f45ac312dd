// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the build-and-run scripts and the names they refuse.
#include "core/toolchain/scripts.h"

#include "core/editing/utf8_bytes.h"
#include "core/toolchain/mode_commands.h"
#include "platform/path_parts.h"

namespace csedit {
namespace {

// Builds the build-and-run script as UTF-8 lines and turns them into a file's bytes. The name part
// goes into the lines unquoted, so FirstUnsafeNameByte has to pass it first. ScriptLines then
// picks the batch or bash lines, ForInterpreter puts them in the interpreter's encoding or names
// the character that stops it, and ScriptBytes adds the line break that ScriptLineBreak chose. No
// state is kept between the calls and no file is written here: a refusal comes back as a value,
// and the caller words it with one of the two message functions.
std::string Words(std::string_view first, std::string_view second) {
  return std::string(first) + " " + std::string(second);
}

std::string_view SwitchOf(const ModeCommands& commands, ProgramKind kind) {
  return kind == ProgramKind::Console ? commands.consoleSwitch : commands.windowSwitch;
}

// A batch file's comment: cmd skips the rest of the line unread.
constexpr std::string_view kBatComment = "REM ";

std::string BatComment(std::string_view text) { return std::string(kBatComment) + std::string(text); }

// A line shorter than the prefix is simply no match, since substr stops at the line's end.
bool IsBatComment(std::string_view line) { return line.substr(0, kBatComment.size()) == kBatComment; }

// The compiler takes every .cs file of the folder; the name part only sets mainclass and names the
// program to run. For a console program the compile line becomes "csc -target:exe  *.cs". The
// closing pause keeps the window open until a key is pressed.
std::vector<std::string> BatLines(ProgramKind kind, std::string_view namePart) {
  const ModeCommands& commands = kWinCommands;
  return {
      "echo off",
      "",
      BatComment("/target:winexe Создание программы Windows."),
      BatComment("/target:library Создание библиотеки кодов."),
      BatComment("/target:exe Создание EXE-файла."),
      "",
      "set mainclass=" + std::string(namePart),
      "set path=\"" + std::string(commands.compilerFolder) + "\";%path%",
      "",
      "echo ------------------------compiling program----------- ",
      "echo. ",
      Words(commands.compiler, SwitchOf(commands, kind)) + "  *.cs",
      "echo. ",
      "echo ------------------------run program--------------",
      "echo. ",
      ProgramFileName(Mode::Win, namePart),
      "echo. ",
      "echo ------------------------end program--------------",
      "echo. ",
      "pause",
  };
}

// Here the compiler gets the one named file, not the whole folder: a window program Prog.cs gives
// "mcs -pkg:gtk-sharp-2.0 Prog.cs".
std::vector<std::string> ShLines(ProgramKind kind, std::string_view namePart) {
  const ModeCommands& commands = kLinuxCommands;
  const std::string blankEcho = "echo \" \"";
  const std::string rule = "echo \"-----------------------------------------------\"";
  // Unlike the compile command line, one blank before the window program's name.
  const std::string compile = Words(Words(commands.compiler, SwitchOf(commands, kind)), namePart);
  return {
      "#!/bin/bash",
      blankEcho,
      blankEcho,
      blankEcho,
      blankEcho,
      "",
      "echo \"------------------------Mono version-----------\"",
      Words(commands.runtime, "--version "),
      rule,
      blankEcho,
      "echo \"------------------------compiling program-----------\"",
      blankEcho,
      compile,
      blankEcho,
      rule,
      blankEcho,
      "echo \"------------------------run program--------------\"",
      Words(commands.runtime, ProgramFileName(Mode::Linux, namePart)),
      blankEcho,
      "echo \"------------------------end program--------------\"",
      blankEcho,
  };
}

// A list of what is allowed, so a byte nobody thought of is refused: "&", "%", "$", quotes and
// line breaks all fall through to false. Whether a non-ASCII letter also fits the console's code
// page is left to ForInterpreter.
bool IsLiteralByte(unsigned char c) {
  if (c >= 0x80) return true;  // part of a non-ASCII letter
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c == ' ' || c == '.' || c == '-' || c == '_' || c == '+' || c == ',';
}

// The ASCII bytes of a text, in order: all that cmd can take for syntax.
std::string AsciiBytes(std::string_view text) {
  std::string ascii;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) ascii += c;
  }
  return ascii;
}

// The text in the console's code page, when every character has its place
// there and the bytes hold no syntax that the text itself does not.
std::optional<std::string> InConsoleCodePage(std::string_view text, const ConsoleEncoding& toConsole) {
  std::optional<std::string> bytes = toConsole(text);
  // A two-byte character stored as 0x95 0x5C shows why the ASCII bytes are compared: the UTF-8
  // text has none, but the converted bytes hold 0x5C, a backslash, so the text is refused although
  // the conversion worked.
  if (!bytes || AsciiBytes(*bytes) != AsciiBytes(text)) return std::nullopt;
  return bytes;
}

// The first character of the line that does not go into the console's code
// page; the whole line when only the characters together fail.
std::string FirstUnfitCharacter(std::string_view line, const ConsoleEncoding& toConsole) {
  // Walks the line by whole UTF-8 characters, a lead byte with its continuation bytes, and tries
  // each one alone. In "aЖ" (61 D0 96) the steps are bytes 0 to 1 and 1 to 3, so a refused "Ж"
  // comes back as both its bytes.
  std::string_view::size_type start = 0;
  while (start < line.size()) {
    auto end = start + 1;
    while (end < line.size() && IsUtf8ContinuationByte(static_cast<unsigned char>(line[end]))) ++end;
    std::string_view character = line.substr(start, end - start);
    if (!InConsoleCodePage(character, toConsole)) return std::string(character);
    start = end;
  }
  return std::string(line);
}

// Meant for the ASCII bytes that IsLiteralByte refuses; a byte from 0x80 up would be only a piece
// of a character and could not be shown alone.
std::string Shown(unsigned char c) {
  switch (c) {
    case '\n': return "a line break";
    case '\r': return "a carriage return";
    case '\t': return "a tab";
    default: break;
  }
  // Comes after the switch because the line break, carriage return and tab are below 0x20 too.
  if (c < 0x20 || c == 0x7f) return "a control character";
  return "\"" + std::string(1, static_cast<char>(c)) + "\"";
}

}  // namespace

std::string ScriptFileName(Mode mode) { return std::string(CommandsOf(mode).scriptName); }

std::vector<std::string> ScriptLines(Mode mode, ProgramKind kind, std::string_view namePart) {
  return mode == Mode::Win ? BatLines(kind, namePart) : ShLines(kind, namePart);
}

InterpreterLines ForInterpreter(Mode mode, const std::vector<std::string>& lines, const ConsoleEncoding& toConsole) {
  // A bash script is never unfit, and toConsole is not called for it.
  if (mode == Mode::Linux) return {lines, {}};
  InterpreterLines result;
  for (const auto& line : lines) {
    // The REM lines hold Cyrillic text, which a code page such as 437 lacks; converting them would
    // refuse every script there, whatever the file's name.
    if (IsBatComment(line)) {
      result.lines.push_back(line);
      continue;
    }
    std::optional<std::string> bytes = InConsoleCodePage(line, toConsole);
    // One unfit line discards those already converted, so the caller gets either all the lines or
    // none.
    if (!bytes) return {{}, FirstUnfitCharacter(line, toConsole)};
    result.lines.push_back(std::move(*bytes));
  }
  return result;
}

LineBreak NativeLineBreak() {
  // Text files follow the system whose path rules this program runs under.
  return platform::NativePathRules() == platform::PathRules::Windows ? LineBreak::CrLf : LineBreak::Lf;
}

// Only the bash script depends on the system's line break; a batch file gets CR LF everywhere.
LineBreak ScriptLineBreak(Mode mode, LineBreak systemLineBreak) {
  return mode == Mode::Linux ? systemLineBreak : LineBreak::CrLf;
}

// The lines "a" and "b" with LF give "a\nb\n"; no lines give no bytes.
std::string ScriptBytes(const std::vector<std::string>& lines, LineBreak lineBreak) {
  const char* ending = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += ending;
  }
  return bytes;
}

// The result is a byte offset, not a count of characters: "a&b.cs" gives 1. An empty name gives
// npos and so passes.
std::string_view::size_type FirstUnsafeNameByte(std::string_view namePart) {
  for (std::string_view::size_type i = 0; i < namePart.size(); ++i) {
    if (!IsLiteralByte(static_cast<unsigned char>(namePart[i]))) return i;
  }
  return std::string_view::npos;
}

// The offset must be one that FirstUnsafeNameByte found, never npos, because it indexes the name
// directly.
std::string UnsafeScriptNameMessage(std::string_view namePart, std::string_view::size_type offset) {
  return "No build script was written: the file name \"" + std::string(namePart) + "\" contains " +
         Shown(static_cast<unsigned char>(namePart[offset])) +
         ", which the command interpreter would not take literally. Rename the file to use only "
         "letters, digits, blanks, dots, hyphens, underscores, plus signs and commas.";
}

std::string UnfitScriptNameMessage(std::string_view namePart, std::string_view character, unsigned codePage) {
  return "No build script was written: the file name \"" + std::string(namePart) + "\" contains \"" +
         std::string(character) + "\", which the command interpreter cannot read in this console's code page (" +
         std::to_string(codePage) +
         "), so the script could not run the program. Rename the file, or use the compile-then-run button, which "
         "takes any name.";
}

}  // namespace csedit
