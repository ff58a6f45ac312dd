// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's services for the program state.
#include "ui/window_services.h"

#include "ui/error_dialog.h"
#include "ui/main_window.h"
#include "ui/process_wait.h"

namespace csedit {

WindowServices::WindowServices(MainWindow& window, const FileDialog::Answerer& answerer)
    : busy(*window.statusBar), dialogs(&window, answerer) {}

ProgramServices WindowServices::Services(const std::string& executablePath) {
  ProgramServices services;
  services.showError = ErrorDialogReporter(executablePath);
  services.waitForProcess = WaitKeepingWindowPainted;
  services.chooseFile = dialogs.Chooser();
  services.longWork = busy.Hooks();
  return services;
}

}  // namespace csedit
