// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program state: its runners, made once, and the services it was given.
#include "core/program/program_state.h"

#include <utility>

namespace csedit {
namespace {

// The console option of each runner, in RunnerId order.
constexpr std::array<ProcessOption, 3> kRunnerOptions = {
    ProcessOption::NewConsole,  // Console
    ProcessOption::NewConsole,  // Script
    ProcessOption::NoConsole,   // Window
};

}  // namespace

ProgramState::ProgramState(ProgramArguments arguments, ProgramServices services, Mode mode)
    : arguments_(std::move(arguments)), services_(std::move(services)), mode_(mode) {
  for (std::size_t i = 0; i < runners_.size(); ++i) {
    const ProcessOption option = kRunnerOptions[i];
    runners_[i] = services_.makeRunner ? services_.makeRunner(static_cast<RunnerId>(i), option)
                                       : std::make_unique<SystemProcessRunner>(option, services_.waitForProcess);
  }
}

ProgramState::~ProgramState() = default;

std::optional<std::string> ProgramState::ChooseFile(FileDialogKind kind) const {
  if (!services_.chooseFile) return std::nullopt;
  return services_.chooseFile(kind);
}

}  // namespace csedit
