// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the compile, run and script commands show in the window.
#include <string>
#include <vector>

#include "core/files/file_commands.h"
#include "core/toolchain/compiler_messages.h"

namespace csedit {

// The lines and the caption, as for the file commands, and the status bar.
class BuildHost : public FileHost {
 public:
  // The status bar's text.
  virtual void SetStatusText(const std::string& text) = 0;
  // The compiler's errors and warnings in the current file, shown at their
  // places until the next compile; an empty list takes those shown away.
  virtual void ShowCompilerMessages(const std::vector<CompilerMessage>& messages) = 0;
};

}  // namespace csedit
