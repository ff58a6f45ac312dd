// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open, save, save-as and re-encoding commands, and the file named at
// start, on the program state and the window.
#include "core/program/command_window.h"
#include "core/program/program_state.h"

namespace csedit {

// The file named on the command line (argument 1), whole or not at all.
void OpenStartFile(ProgramState& state, CommandWindow& window);

void OpenCommand(ProgramState& state, CommandWindow& window);      // openButton
void SaveCommand(ProgramState& state, CommandWindow& window);      // saveButton
void SaveAsCommand(ProgramState& state, CommandWindow& window);    // saveAsButton
void ReencodeCommand(ProgramState& state, CommandWindow& window);  // reencodeButton: CP1251toUTF8

// Writes the editor's text to the current file, as long work (raises on failure).
void SaveCurrentFile(const ProgramState& state, CommandWindow& window);

}  // namespace csedit
