// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the system's processes, on the platform layer.
#include "core/toolchain/process_runner.h"

#include "core/program/command_window.h"
#include "core/program/errors.h"

namespace csedit {

// The number is printed bare, without the system's text for it: "mono Hello.exe" with error 2
// gives "Failed to execute mono Hello.exe : 2".
std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber) {
  return "Failed to execute " + commandLine + " : " + std::to_string(errorNumber);
}

std::string NoTerminalEmulatorMessage(const std::string& commandLine) {
  return "Failed to execute " + commandLine +
         " : no terminal emulator was found to show its console window. Install one, for example the "
         "package xterm (or gnome-terminal, konsole, xfce4-terminal).";
}

void SystemProcessRunner::Start(const std::string& commandLine, platform::ConsoleWindow console,
                                const std::string& folder) {
  const int error = process_.Start(commandLine, console, folder);
  // Tested before the general case, which would otherwise print this value as if it were a system
  // error number.
  if (error == platform::kNoTerminalEmulator) throw EProcess(NoTerminalEmulatorMessage(commandLine));
  if (error != 0) throw EProcess(FailedToExecuteMessage(commandLine, error));
}

void SystemProcessRunner::WaitOnExit(CommandWindow& window) {
  if (!process_.Running()) return;
  // The condition asks process_ anew at each call and holds this, so the runner must outlive the
  // wait.
  window.WaitWhile([this] { return process_.Running(); });
}

bool SystemProcessRunner::Running() { return process_.Running(); }

// There is no Running() check here: the answer is false during a run only if ExitStatus() is then
// nonzero.
bool SystemProcessRunner::Succeeded() { return process_.ExitStatus() == 0; }

std::string SystemProcessRunner::Output() { return process_.Output(); }

}  // namespace csedit
