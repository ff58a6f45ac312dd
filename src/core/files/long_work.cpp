// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's turns during long file work, about once a frame.
#include "core/files/long_work.h"

namespace csedit {
namespace {

using Clock = std::chrono::steady_clock;

// This thread's outermost long work while one lives; set and cleared only by
// that work's own construction and destruction.
thread_local LongWork* tInProgress = nullptr;

}  // namespace

LongWork::LongWork(const LongWorkHooks& hooks) : hooks_(hooks), outermost_(tInProgress == nullptr) {
  if (!outermost_) return;
  tInProgress = this;
  lastTurn_ = Clock::now();
}

LongWork::~LongWork() {
  if (!outermost_) return;
  tInProgress = nullptr;
  if (busy_ && hooks_.end) hooks_.end();
}

void LongWork::ShowBusyAndPaint() {
  if (!busy_) {
    busy_ = true;
    if (hooks_.begin) hooks_.begin();
  }
  if (hooks_.pause) hooks_.pause();
  lastTurn_ = Clock::now();
}

void LongWork::GiveWindowItsTurn() {
  LongWork* work = tInProgress;
  if (work == nullptr || Clock::now() - work->lastTurn_ < work->hooks_.frame) return;
  work->ShowBusyAndPaint();
}

}  // namespace csedit
