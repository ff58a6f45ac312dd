// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state every command works on, in one object that main builds
// once: the platform mode, the arguments, the current file and the three
// process runners. Tests build one with runners of their own.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/program/command_line.h"
#include "core/program/platform_mode.h"
#include "core/toolchain/process_runner.h"

namespace csedit {

// The three process runners.
enum class RunnerId {
  Console,  // the compiler and the programs, in a console of their own
  Script,   // the build-and-run scripts
  Window,   // a window program under mono, with no console
};

class ProgramState {
 public:
  // By RunnerId.
  using Runners = std::array<std::unique_ptr<ProcessRunner>, 3>;
  // Three runners of the system's processes.
  static Runners SystemRunners();

  explicit ProgramState(ProgramArguments arguments, Mode mode = BuiltPlatformMode(),
                        Runners runners = SystemRunners());
  ~ProgramState();
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  // Which outside commands and scripts the commands use.
  Mode PlatformMode() const { return mode_; }
  // "\" in "win" mode, "/" in "linux" mode.
  std::string_view PathSeparator() const { return PathSeparatorOf(mode_); }
  const ProgramArguments& Arguments() const { return arguments_; }
  // Full path of the running executable (argument 0); used only to find key_c#.ini.
  std::string ProgramPath() const { return arguments_.Argument(0); }

  // The C# file being edited; empty when no file has been named.
  const std::string& CurrentFileName() const { return currentFileName_; }
  void SetCurrentFileName(std::string fileName) { currentFileName_ = std::move(fileName); }

  ProcessRunner& Runner(RunnerId id) { return *runners_[static_cast<std::size_t>(id)]; }

 private:
  ProgramArguments arguments_;
  Mode mode_;
  std::string currentFileName_;
  Runners runners_;
};

}  // namespace csedit
