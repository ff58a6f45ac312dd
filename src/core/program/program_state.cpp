// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program state and its runners.
#include "core/program/program_state.h"

#include <utility>

namespace csedit {

ProgramState::Runners ProgramState::SystemRunners() {
  Runners runners;
  for (auto& runner : runners) runner = std::make_unique<SystemProcessRunner>();
  return runners;
}

ProgramState::ProgramState(ProgramArguments arguments, Mode mode, Runners runners)
    : arguments_(std::move(arguments)), mode_(mode), runners_(std::move(runners)) {}

ProgramState::~ProgramState() = default;

}  // namespace csedit
