// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window while a command waits or works at length on the window's
// thread: the one place where a command turns the window's event loop. The
// window keeps painting, the user's input is held back and handed over in
// order when the scope ends, and long file work also shows a busy cursor
// and a note in the status bar.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/program/progress.h"
#include "ui/input_hold.h"

namespace csedit {

class StatusBar;

// The status bar's text while long file work goes on.
extern const char* const kBusyStatusText;

class BusyScope {
 public:
  BusyScope() = default;  // holds the user's input from now on
  ~BusyScope();           // shows the window as before; the held input is handled next
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  // Shows the busy cursor and the note in the status bar, once.
  void ShowBusy(StatusBar& statusBar);
  // Lets the window paint: every event but the window system's input.
  void Paint();
  // Paints until `running` says false. Without an application object it
  // sleeps between its looks instead.
  void WaitWhile(const std::function<bool()>& running);

 private:
  InputHold hold_;
  StatusBar* statusBar_ = nullptr;  // while the busy note shows
  QString statusBefore_;            // the status bar's text before it
};

// Long file work in the window: about once a frame the window gets its
// turn, and from the first turn on it shows that it is busy. The work is
// over when the progress goes.
class WindowProgress final : public Progress {
 public:
  WindowProgress(StatusBar& statusBar, std::chrono::milliseconds frame);
  void Step() override;

 private:
  using Clock = std::chrono::steady_clock;

  StatusBar& statusBar_;
  std::chrono::milliseconds frame_;
  Clock::time_point lastTurn_ = Clock::now();
  // From the first turn on: short work shows nothing and holds nothing.
  std::optional<BusyScope> scope_;
};

}  // namespace csedit
