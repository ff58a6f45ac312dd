// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A process runner: starts a command line in a folder with the console
// window it is told, and waits for the process it started last.
#include <string>

#include "platform/process.h"

namespace csedit {

class CommandWindow;

// What the compile, run and script commands need of a runner. The program's
// runners start real processes (SystemProcessRunner); the commands' tests
// give stand-ins that record what they are asked.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Starts the command line in `folder` with the console window asked for,
  // and returns once the process exists. Raises EProcess when it cannot be
  // started.
  virtual void Start(const std::string& commandLine, platform::ConsoleWindow console, const std::string& folder) = 0;
  // Waits until the last process started has ended, as the window spends
  // such waits; returns at once when there is none or it has ended.
  virtual void WaitOnExit(CommandWindow& window) = 0;
  virtual bool Running() = 0;
  // True once the last process started has ended with status 0; false while
  // it runs, when it failed, and when its status cannot be known.
  virtual bool Succeeded() = 0;
  // What the last process started printed, as UTF-8, once it has ended and
  // when it was started with a console kept open on failure; empty otherwise.
  virtual std::string Output() = 0;

 protected:
  ProcessRunner() = default;
  ProcessRunner(const ProcessRunner&) = delete;
  ProcessRunner& operator=(const ProcessRunner&) = delete;
};

// The runner of the system's processes.
class SystemProcessRunner final : public ProcessRunner {
 public:

  // The program is the first word; on Linux the line is split at blanks and
  // started without a shell, in a terminal window of its own for a console
  // when the desktop has one. Raises EProcess "Failed to execute %s : %d".
  void Start(const std::string& commandLine, platform::ConsoleWindow console, const std::string& folder) override;
  void WaitOnExit(CommandWindow& window) override;
  bool Running() override;
  bool Succeeded() override;
  std::string Output() override;

 private:
  platform::Process process_;
};

// "Failed to execute %s : %d" with the whole command line and the system's
// error number.
std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber);

// The message when a console window is needed on a desktop without any
// terminal emulator.
std::string NoTerminalEmulatorMessage(const std::string& commandLine);

}  // namespace csedit
