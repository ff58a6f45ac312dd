// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long work on the window's thread (reading, converting or writing a large
// file, filling the editor with it) is handed a progress, and tells it
// between its pieces: so the window keeps painting and can show that it is
// busy. Small files never notice.
#include <chrono>

namespace csedit {

// A frame at 60 Hz: the longest the window goes without its turn.
inline constexpr std::chrono::milliseconds kLongWorkFrame{16};

class Progress {
 public:
  virtual ~Progress() = default;
  // Between two pieces of the work; the window gets its turn if it is due.
  virtual void Step() = 0;

 protected:
  Progress() = default;
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
};

// Work that nobody watches: a program without a window, a test, a benchmark.
class NoProgress final : public Progress {
 public:
  void Step() override {}
};

}  // namespace csedit
