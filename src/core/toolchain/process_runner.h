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

// Spends a wait for an outside program; returns once 'running' says false.
// The window layer's waiter keeps the window painting but handles no user input
// until the wait is over (ui/process_wait.h).
using ProcessWaiter = std::function<void(const std::function<bool()>& running)>;

// What the compile, run and script commands need of a runner. The program's
// runners start real processes (SystemProcessRunner); the commands' tests
// give stand-ins that record what they are asked.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  std::string CommandLine;

  // Starts CommandLine and returns once the process exists. Raises EProcess
  // when it cannot be started.
  void Execute(ConsoleUse use = ConsoleUse::AsOptioned) { Start(use); }
  // Waits until the last process started has ended; returns at once when
  // there is none or it has ended.
  virtual void WaitOnExit() = 0;
  virtual bool Running() = 0;
  // True once the last process started has ended with status 0; false while
  // it runs, when it failed, and when its status cannot be known.
  virtual bool Succeeded() = 0;
  // What the last process started printed, as UTF-8, once it has ended and
  // when it was started with KeptOpenOnFailure; empty otherwise.
  virtual std::string Output() = 0;

 protected:
  ProcessRunner() = default;
  ProcessRunner(const ProcessRunner&) = delete;
  ProcessRunner& operator=(const ProcessRunner&) = delete;

 private:
  virtual void Start(ConsoleUse use) = 0;
};

// The runner of the system's processes.
class SystemProcessRunner final : public ProcessRunner {
 public:
  // An empty waiter blocks the thread while it waits.
  explicit SystemProcessRunner(ProcessOption option, ProcessWaiter waiter = {});
  ~SystemProcessRunner() override;

  // The wait is spent by the runner's waiter.
  void WaitOnExit() override;
  bool Running() override;
  bool Succeeded() override;
  std::string Output() override;

 private:
  // The program is the first word; on Linux the line is split at blanks and
  // started without a shell, in a terminal window of its own for NewConsole
  // when the desktop has one. Raises EProcess "Failed to execute %s : %d".
  void Start(ConsoleUse use) override;

  ProcessOption option_;
  ProcessWaiter waiter_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// "Failed to execute %s : %d" with the whole command line and the system's
// error number.
std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber);

// The message when a console window is needed on a desktop without any
// terminal emulator.
std::string NoTerminalEmulatorMessage(const std::string& commandLine);

}  // namespace csedit
