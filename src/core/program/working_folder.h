// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's working folder, changed where the user can see it: the open
// command, and the compile, run and script commands, enter the current
// file's folder and leave it so (a dialog opens there, a relative name is
// taken there, the programs started run there).
#include <string>

namespace csedit {

class ProgramState;

// How a command takes the folder of the current file.
enum class FileFolder {
  // The directory part of its name; none leaves the working folder as it is
  // (compile, run and scripts).
  DirectoryPart,
  // The directory part followed by the path separator, so that no directory
  // part names the root (open).
  WithSeparator,
};

// Enters the folder of the current file, as `how` takes it, and returns the
// working folder's full path afterwards: where the programs the command
// starts are started. Raises EInOutError with the system's message.
std::string EnterFileFolder(const ProgramState& state, FileFolder how);

}  // namespace csedit
