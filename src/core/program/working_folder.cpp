// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the current file's folder, with the working-directory error kinds.
#include "core/program/working_folder.h"

#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "platform/io_errors.h"
#include "platform/path_parts.h"
#include "platform/working_directory.h"

namespace csedit {

std::string EnterFileFolder(const ProgramState& state, FileFolder how) {
  std::string folder = platform::DirectoryPart(state.CurrentFileName());
  if (how == FileFolder::WithSeparator) folder += state.PathSeparator();
  if (!folder.empty()) {
    const int error = platform::ChangeDirectory(folder);
    if (error != 0) throw EInOutError(platform::InOutErrorMessage(error));
  }
  return platform::CurrentDirectory();
}

}  // namespace csedit
