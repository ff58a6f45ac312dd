// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runner of the system's processes, on the platform layer.
#include "core/toolchain/process_runner.h"

#include <utility>

#include "core/program/errors.h"
#include "platform/process.h"

namespace csedit {
namespace {

// Starts the command line its caller has set and answers for the resulting process, with one
// platform process doing the system's part. A start settles the console window first, where a
// runner optioned without a console overrules the wish of the single start, and turns a nonzero
// result into EProcess. Waiting, status and output all read that same process object.
platform::ConsoleWindow ConsoleOf(ProcessOption option, ConsoleUse use) {
  if (option == ProcessOption::NoConsole || use == ConsoleUse::Hidden) return platform::ConsoleWindow::None;
  return use == ConsoleUse::KeptOpenOnFailure ? platform::ConsoleWindow::NewKeptOpenOnFailure
                                              : platform::ConsoleWindow::New;
}

}  // namespace

struct SystemProcessRunner::Impl {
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

SystemProcessRunner::SystemProcessRunner(ProcessOption option, ProcessWaiter waiter)
    : option_(option), waiter_(std::move(waiter)), impl_(new Impl) {}
// Defined here because deleting impl_ needs the complete Impl, which the header only declares.
SystemProcessRunner::~SystemProcessRunner() = default;

void SystemProcessRunner::Start(ConsoleUse use) {
  int error = impl_->process.Start(CommandLine, ConsoleOf(option_, use));
  // Tested before the general case, which would show this result as a bare error number.
  if (error == platform::kNoTerminalEmulator) throw EProcess(NoTerminalEmulatorMessage(CommandLine));
  if (error != 0) throw EProcess(FailedToExecuteMessage(CommandLine, error));
}

void SystemProcessRunner::WaitOnExit() {
  platform::Process& process = impl_->process;
  if (!process.Running()) return;
  if (!waiter_) {
    process.WaitFor(-1);
    return;
  }
  // The lambda borrows the process by reference, so the waiter must not keep it beyond this call.
  waiter_([&process] { return process.Running(); });
}

bool SystemProcessRunner::Running() { return impl_->process.Running(); }

bool SystemProcessRunner::Succeeded() { return impl_->process.ExitStatus() == 0; }

std::string SystemProcessRunner::Output() { return impl_->process.Output(); }

}  // namespace csedit
