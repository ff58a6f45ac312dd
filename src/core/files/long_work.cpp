// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's turns during long file work, about once a frame.
#include "core/files/long_work.h"

#include <chrono>
#include <utility>

namespace csedit {
namespace {

using Clock = std::chrono::steady_clock;

// A frame at 60 Hz.
constexpr auto kFrame = std::chrono::milliseconds(16);

struct State {
  LongWorkHooks hooks;
  std::chrono::milliseconds frame = kFrame;
  int depth = 0;       // LongWork objects alive
  bool busy = false;   // begin was called for the outermost work
  Clock::time_point lastTurn;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

LongWorkHooks SetLongWorkHooks(LongWorkHooks hooks) {
  return std::exchange(Current().hooks, std::move(hooks));
}

std::chrono::milliseconds SetLongWorkFrame(std::chrono::milliseconds frame) {
  return std::exchange(Current().frame, frame);
}

LongWork::LongWork() {
  State& state = Current();
  if (state.depth++ == 0) state.lastTurn = Clock::now();
}

LongWork::~LongWork() {
  State& state = Current();
  if (--state.depth > 0 || !state.busy) return;
  state.busy = false;
  if (state.hooks.end) state.hooks.end();
}

namespace {

void ShowBusyAndPaint(State& state) {
  if (!state.busy) {
    state.busy = true;
    if (state.hooks.begin) state.hooks.begin();
  }
  if (state.hooks.pause) state.hooks.pause();
  state.lastTurn = Clock::now();
}

}  // namespace

void LongWork::GiveWindowItsTurn() {
  State& state = Current();
  if (state.depth == 0 || Clock::now() - state.lastTurn < state.frame) return;
  ShowBusyAndPaint(state);
}

void LongWork::BeforeLongStep() {
  State& state = Current();
  if (state.depth > 0) ShowBusyAndPaint(state);
}

}  // namespace csedit
