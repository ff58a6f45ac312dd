// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open, save, save-as and re-encoding commands, and the file named at
// start, on the program state and what the window shows.
#include <string>

#include "core/files/line_store.h"
#include "core/program/program_state.h"

namespace csedit {

// What the file commands show in the window.
class FileHost {
 public:
  virtual ~FileHost() = default;
  // The editor's lines.
  virtual LineStore& Lines() = 0;
  // The window's caption.
  virtual void SetCaption(const std::string& caption) = 0;
};

// The file named on the command line (argument 1), whole or not at all.
void OpenStartFile(ProgramState& state, FileHost& host);

void OpenCommand(ProgramState& state, FileHost& host);      // openButton
void SaveCommand(ProgramState& state, FileHost& host);      // saveButton
void SaveAsCommand(ProgramState& state, FileHost& host);    // saveAsButton
void ReencodeCommand(ProgramState& state, FileHost& host);  // reencodeButton: CP1251toUTF8

// Writes the lines to the current file, as long work (raises on failure).
void SaveCurrentFile(const ProgramState& state, LineStore& lines);

}  // namespace csedit
