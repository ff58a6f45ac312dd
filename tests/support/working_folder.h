// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's working folder, entered by the commands under test as the
// program enters it, put back when the test is over: one guard for every
// fixture that lets a command change folders.
#include <string>

#include "platform/working_directory.h"

namespace testsupport {

class WorkingFolderGuard {
 public:
  WorkingFolderGuard() : folder_(platform::CurrentDirectory()) {}
  ~WorkingFolderGuard() { platform::ChangeDirectory(folder_); }
  WorkingFolderGuard(const WorkingFolderGuard&) = delete;
  WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

  // The folder it puts back.
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace testsupport
