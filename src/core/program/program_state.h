// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state every command works on, in one object that main builds
// once: the platform mode, the arguments, the current file, the three process
// runners, and the services given to it (how errors are shown, how a wait for
// an outside program is spent, the file dialogs, how the window shows long
// file work). Tests build one with services of their own.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/long_work.h"
#include "core/program/command_line.h"
#include "core/program/error_report.h"
#include "core/program/platform_mode.h"
#include "core/toolchain/process_runner.h"

namespace csedit {

// The three process runners.
enum class RunnerId {
  Console,  // the compiler and the programs, in a console of their own
  Script,   // the build-and-run scripts
  Window,   // a window program under mono, with no console
};

enum class FileDialogKind { Open, Save };

// Asks the user for a file: the chosen full path, or nothing when cancelled.
using FileChooser = std::function<std::optional<std::string>(FileDialogKind kind)>;

// Makes one of the three runners with the console option it has.
using RunnerMaker = std::function<std::unique_ptr<ProcessRunner>(RunnerId id, ProcessOption option)>;

// What the program state is given by whoever builds it; any may be empty.
struct ProgramServices {
  ErrorReporter showError;       // empty: the standard error stream
  ProcessWaiter waitForProcess;  // empty: the thread blocks while it waits
  FileChooser chooseFile;        // empty: every dialog counts as cancelled
  LongWorkHooks longWork;        // empty hooks: long work shows nothing
  RunnerMaker makeRunner;        // empty: SystemProcessRunner, waiting with waitForProcess
};

class ProgramState {
 public:
  ProgramState(ProgramArguments arguments, ProgramServices services, Mode mode = BuiltPlatformMode());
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

  void ShowError(const std::string& message) const { ReportError(services_.showError, message); }
  // Runs a handler; an error it raises ends it and is shown.
  void RunGuarded(const std::function<void()>& handler) const { csedit::RunGuarded(services_.showError, handler); }
  std::optional<std::string> ChooseFile(FileDialogKind kind) const;
  // Long file work shown as the services say, until the object returned goes.
  [[nodiscard]] LongWork StartLongWork() const { return LongWork(services_.longWork); }

 private:
  ProgramArguments arguments_;
  ProgramServices services_;
  Mode mode_;
  std::string currentFileName_;
  std::array<std::unique_ptr<ProcessRunner>, 3> runners_;  // by RunnerId
};

}  // namespace csedit
