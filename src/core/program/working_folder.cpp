// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a folder, with the working-directory error kinds.
#include "core/program/working_folder.h"

#include "core/program/errors.h"
#include "platform/io_errors.h"
#include "platform/working_directory.h"

namespace csedit {

void EnterDirectory(const std::string& directory) {
  int error = platform::ChangeDirectory(directory);
  if (error != 0) throw EInOutError(platform::InOutErrorMessage(error));
}

}  // namespace csedit
