// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The compile, run and script command lines of both platform modes.
#include "core/toolchain/command_lines.h"

#include "core/toolchain/mode_commands.h"

namespace csedit {
namespace {

std::string_view SwitchOf(const ModeCommands& commands, ProgramKind kind) {
  return kind == ProgramKind::Console ? commands.consoleSwitch : commands.windowSwitch;
}

// The csc.exe command line has every backslash of its path doubled.
std::string DoubledBackslashes(std::string_view text) {
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '\\') doubled += c;
  }
  return doubled;
}

}  // namespace

std::string FileStem(std::string_view namePart) {
  constexpr std::size_t kCut = 3;
  if (namePart.size() <= kCut) return {};
  return std::string(namePart.substr(0, namePart.size() - kCut));
}

std::string ProgramFileName(Mode mode, std::string_view namePart) {
  return FileStem(namePart) + std::string(CommandsOf(mode).programEnding);
}

std::string CompileCommandLine(Mode mode, ProgramKind kind, std::string_view namePart) {
  const ModeCommands& commands = CommandsOf(mode);
  const std::string option(SwitchOf(commands, kind));
  if (mode == Mode::Win) {
    // The compiler by its full path on every *.cs file of the folder; the
    // edited file's name plays no part.
    const std::string path = std::string(commands.compilerFolder) + "\\" + std::string(commands.compiler) + ".exe";
    return DoubledBackslashes(path) + " " + option + " *.cs";
  }
  // Two blanks before the name of a window program.
  const char* gap = kind == ProgramKind::Console ? " " : "  ";
  return std::string(commands.compiler) + " " + option + gap + std::string(namePart);
}

std::string RunCommandLine(Mode mode, std::string_view namePart) {
  const std::string_view runtime = CommandsOf(mode).runtime;
  const std::string program = ProgramFileName(mode, namePart);
  return runtime.empty() ? program : std::string(runtime) + " " + program;
}

std::string MakeScriptRunnableCommandLine(Mode mode) { return std::string(CommandsOf(mode).makeScriptRunnable); }

std::string StartScriptCommandLine(Mode mode) { return std::string(CommandsOf(mode).startScript); }

}  // namespace csedit
