#include "core/toolchain/scripts.h"

#include "core/program/program_state.h"

namespace csedit {
namespace {

std::vector<std::string> BatLines(ProgramKind kind, std::string_view namePart) {
  return {
      "echo off",
      "",
      "REM /target:winexe Создание программы Windows.",
      "REM /target:library Создание библиотеки кодов.",
      "REM /target:exe Создание EXE-файла.",
      "",
      "set mainclass=" + std::string(namePart),
      "set path=\"C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\";%path%",
      "",
      "echo ------------------------compiling program----------- ",
      "echo. ",
      kind == ProgramKind::Console ? "csc -target:exe  *.cs" : "csc -target:winexe  *.cs",
      "echo. ",
      "echo ------------------------run program--------------",
      "echo. ",
      FileStem(namePart) + ".exe",
      "echo. ",
      "echo ------------------------end program--------------",
      "echo. ",
      "pause",
  };
}

std::vector<std::string> ShLines(ProgramKind kind, std::string_view namePart) {
  const std::string blankEcho = "echo \" \"";
  const std::string rule = "echo \"-----------------------------------------------\"";
  // Unlike the compile command line, one blank before the window program's name.
  const char* compile = kind == ProgramKind::Console ? "mcs /t:winexe " : "mcs -pkg:gtk-sharp-2.0 ";
  return {
      "#!/bin/bash",
      blankEcho,
      blankEcho,
      blankEcho,
      blankEcho,
      "",
      "echo \"------------------------Mono version-----------\"",
      "mono --version ",
      rule,
      blankEcho,
      "echo \"------------------------compiling program-----------\"",
      blankEcho,
      compile + std::string(namePart),
      blankEcho,
      rule,
      blankEcho,
      "echo \"------------------------run program--------------\"",
      "mono " + FileStem(namePart) + ".exe",
      blankEcho,
      "echo \"------------------------end program--------------\"",
      blankEcho,
  };
}

bool IsLiteralByte(unsigned char c) {
  if (c >= 0x80) return true;  // part of a non-ASCII letter
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c == ' ' || c == '.' || c == '-' || c == '_' || c == '+' || c == ',';
}

std::string Shown(unsigned char c) {
  switch (c) {
    case '\n': return "a line break";
    case '\r': return "a carriage return";
    case '\t': return "a tab";
    default: break;
  }
  if (c < 0x20 || c == 0x7f) return "a control character";
  return "\"" + std::string(1, static_cast<char>(c)) + "\"";
}

}  // namespace

std::string ScriptFileName(const std::string& mode) {
  if (IsWinMode(mode)) return "compile_run.bat";
  if (IsLinuxMode(mode)) return "compile_run.sh";
  return {};
}

std::vector<std::string> ScriptLines(const std::string& mode, ProgramKind kind, std::string_view namePart) {
  if (IsWinMode(mode)) return BatLines(kind, namePart);
  if (IsLinuxMode(mode)) return ShLines(kind, namePart);
  return {};
}

LineBreak NativeLineBreak() {
#ifdef _WIN32
  return LineBreak::CrLf;
#else
  return LineBreak::Lf;
#endif
}

LineBreak ScriptLineBreak(const std::string& mode, LineBreak systemLineBreak) {
  return IsLinuxMode(mode) ? systemLineBreak : LineBreak::CrLf;
}

std::string ScriptBytes(const std::vector<std::string>& lines, LineBreak lineBreak) {
  const char* ending = lineBreak == LineBreak::CrLf ? "\r\n" : "\n";
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += ending;
  }
  return bytes;
}

std::string_view::size_type FirstUnsafeNameByte(std::string_view namePart) {
  for (std::string_view::size_type i = 0; i < namePart.size(); ++i) {
    if (!IsLiteralByte(static_cast<unsigned char>(namePart[i]))) return i;
  }
  return std::string_view::npos;
}

std::string UnsafeScriptNameMessage(std::string_view namePart, std::string_view::size_type offset) {
  return "No build script was written: the file name \"" + std::string(namePart) + "\" contains " +
         Shown(static_cast<unsigned char>(namePart[offset])) +
         ", which the command interpreter would not take literally. Rename the file to use only "
         "letters, digits, blanks, dots, hyphens, underscores, plus signs and commas.";
}

}  // namespace csedit
