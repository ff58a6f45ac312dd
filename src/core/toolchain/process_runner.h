// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A process runner: holds a command line, starts it, and waits for the
// process it started last.
#include <functional>
#include <memory>
#include <string>

namespace csedit {

enum class ProcessOption {
  NewConsole,  // the program gets a console window of its own
  NoConsole,   // no console window at all
};

// How one start uses the runner's console option.
enum class ConsoleUse {
  AsOptioned,           // as the runner's ProcessOption says
  KeptOpenOnFailure,    // as optioned; a console window stays open when the program fails
  Hidden,               // no console window, whatever the option (a step of the editor's own)
};

class ProcessRunner {
 public:
  explicit ProcessRunner(ProcessOption option);
  ~ProcessRunner();
  ProcessRunner(const ProcessRunner&) = delete;
  ProcessRunner& operator=(const ProcessRunner&) = delete;

  ProcessOption Options() const { return option_; }
  std::string CommandLine;

  // Starts CommandLine and returns once the process exists. The program is
  // the first word; on Linux the line is split at blanks and started without
  // a shell, in a terminal window of its own for NewConsole when the desktop
  // has one. Raises EProcess "Failed to execute %s : %d" when it cannot be
  // started.
  void Execute(ConsoleUse use = ConsoleUse::AsOptioned);
  // Waits until the last process started has ended; returns at once when
  // there is none or it has ended. The wait is spent by the process waiter in
  // force (see SetProcessWaiter).
  void WaitOnExit();
  bool Running();
  // True once the last process started has ended with status 0; false while
  // it runs, when it failed, and when its status cannot be known.
  bool Succeeded();

 private:
  ProcessOption option_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Spends a wait for an outside program; returns once 'running' says false.
// The default blocks the thread. The window layer installs one that keeps the
// window painting but handles no user input until the wait is over
// (ui/process_wait.h).
using ProcessWaiter = std::function<void(const std::function<bool()>& running)>;
// Installs a waiter and returns the one it replaces (empty: the blocking wait).
ProcessWaiter SetProcessWaiter(ProcessWaiter waiter);

// "Failed to execute %s : %d" with the whole command line and the system's
// error number.
std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber);

// The message when a console window is needed on a desktop without any
// terminal emulator.
std::string NoTerminalEmulatorMessage(const std::string& commandLine);

}  // namespace csedit
