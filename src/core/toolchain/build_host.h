// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the compile, run and script commands show in the window.
#include <string>

#include "core/files/file_commands.h"

namespace csedit {

// The lines and the caption, as for the file commands, and the status bar.
class BuildHost : public FileHost {
 public:
  // The status bar's text.
  virtual void SetStatusText(const std::string& text) = 0;
};

}  // namespace csedit
