// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands' steps (recording_window.h) in a folder of the test's own.
#include <filesystem>
#include <string>

#include "platform/working_directory.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace testsupport {

// A folder of the test's own, <root>, for one command: the command starts in
// <root>/elsewhere, and the folder the test started in is entered again
// afterwards.
class CommandFolder {
 public:
  CommandFolder() : root_(std::filesystem::canonical(dir_.path()).string()) {
    std::filesystem::create_directory(root_ + "/elsewhere");
    platform::ChangeDirectory(root_ + "/elsewhere");
  }
  CommandFolder(const CommandFolder&) = delete;
  CommandFolder& operator=(const CommandFolder&) = delete;

  const std::string& root() const { return root_; }

 private:
  TempDir dir_;
  std::string root_;
  WorkingFolderGuard startFolder_;  // last: the folder is left before it goes
};

}  // namespace testsupport
