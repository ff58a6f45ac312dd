// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window during long file work: a busy cursor and a note in the status
// bar, painting between the pieces of the work, and the user's input kept
// until the work is over.
#include <QString>
#include <memory>

#include "core/files/long_work.h"

namespace csedit {

class InputHold;
class StatusBar;

// Shows long file work in the given status bar, through the hooks it makes
// (the program state's ProgramServices::longWork); they must not outlive it.
class BusyWindow {
 public:
  explicit BusyWindow(StatusBar& statusBar);
  ~BusyWindow();
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

  LongWorkHooks Hooks();

 private:
  void Begin();
  void End();

  StatusBar& statusBar_;
  QString statusBefore_;          // the status bar's text before the work
  std::unique_ptr<InputHold> hold_;
};

// The status bar's text while long file work goes on.
extern const char* const kBusyStatusText;

}  // namespace csedit
