// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long file work on the GUI thread (reading, converting or writing a large
// file) gives the window its turn between pieces, so that it keeps painting
// and can show that it is busy; small files never notice.
#include <chrono>
#include <functional>

namespace csedit {

// A frame at 60 Hz.
inline constexpr std::chrono::milliseconds kLongWorkFrame{16};

// What the window does for long work; any hook may be empty.
struct LongWorkHooks {
  std::function<void()> begin;  // the work has run for a frame: show that it is busy
  std::function<void()> pause;  // let the window paint (the user's input waits)
  std::function<void()> end;    // the work is over: show the window as before
  // The longest the window goes without its turn.
  std::chrono::milliseconds frame = kLongWorkFrame;
};

// One piece of long work, from its construction to its destruction, shown
// through the hooks it is given (the program state's, ProgramState::
// StartLongWork). While it lives it is this thread's work in progress: the
// file operations below it, and the editor's loader, give the window its turn
// through the static calls without being handed the work. Work begun inside
// other long work belongs to the outer one.
class LongWork {
 public:
  explicit LongWork(const LongWorkHooks& hooks);
  ~LongWork();
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  // Called between pieces of the work: about once a frame the window gets its
  // turn (the first time, it is first told that the work is busy). Nothing
  // happens while no work is in progress.
  static void GiveWindowItsTurn();

 private:
  void ShowBusyAndPaint();

  const LongWorkHooks& hooks_;
  bool outermost_;
  bool busy_ = false;  // begin was called
  std::chrono::steady_clock::time_point lastTurn_;
};

}  // namespace csedit
