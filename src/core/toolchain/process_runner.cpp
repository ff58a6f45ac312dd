// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process runner on the platform layer's processes.
#include "core/toolchain/process_runner.h"

#include "core/program/errors.h"
#include "platform/process.h"

namespace csedit {
namespace {

ProcessWaiter& Waiter() {
  static ProcessWaiter waiter;
  return waiter;
}

platform::ConsoleWindow ConsoleOf(ProcessOption option, ConsoleUse use) {
  if (option == ProcessOption::NoConsole || use == ConsoleUse::Hidden) return platform::ConsoleWindow::None;
  return use == ConsoleUse::KeptOpenOnFailure ? platform::ConsoleWindow::NewKeptOpenOnFailure
                                              : platform::ConsoleWindow::New;
}

}  // namespace

struct ProcessRunner::Impl {
  platform::Process process;
};

std::string FailedToExecuteMessage(const std::string& commandLine, int errorNumber) {
  return "Failed to execute " + commandLine + " : " + std::to_string(errorNumber);
}

std::string NoTerminalEmulatorMessage(const std::string& commandLine) {
  return "Failed to execute " + commandLine +
         " : no terminal emulator was found to show its console window. Install one, for example the "
         "package xterm (or gnome-terminal, konsole, xfce4-terminal).";
}

ProcessRunner::ProcessRunner(ProcessOption option) : option_(option), impl_(new Impl) {}
ProcessRunner::~ProcessRunner() = default;

void ProcessRunner::Execute(ConsoleUse use) {
  int error = impl_->process.Start(CommandLine, ConsoleOf(option_, use));
  if (error == platform::kNoTerminalEmulator) throw EProcess(NoTerminalEmulatorMessage(CommandLine));
  if (error != 0) throw EProcess(FailedToExecuteMessage(CommandLine, error));
}

void ProcessRunner::WaitOnExit() {
  platform::Process& process = impl_->process;
  if (!process.Running()) return;
  if (!Waiter()) {
    process.WaitFor(-1);
    return;
  }
  Waiter()([&process] { return process.Running(); });
}

ProcessWaiter SetProcessWaiter(ProcessWaiter waiter) {
  ProcessWaiter old = std::move(Waiter());
  Waiter() = std::move(waiter);
  return old;
}

bool ProcessRunner::Running() { return impl_->process.Running(); }

bool ProcessRunner::Succeeded() { return impl_->process.ExitStatus() == 0; }

}  // namespace csedit
