// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window gives the program state: errors in the error dialog,
// waits for outside programs that keep the window painting, the window's open
// and save dialogs, and long file work shown in its status bar.
#include <string>

#include "core/program/program_state.h"
#include "ui/busy_window.h"
#include "ui/file_dialogs.h"

namespace csedit {

class MainWindow;

class WindowServices {
 public:
  // A test passes an answerer that stands in for the person at the dialogs.
  explicit WindowServices(MainWindow& window, const FileDialog::Answerer& answerer = {});

  // The services, for a program state that must not outlive this object; the
  // error dialog is titled after the executable.
  ProgramServices Services(const std::string& executablePath);

  BusyWindow busy;
  FileDialogs dialogs;
};

}  // namespace csedit
