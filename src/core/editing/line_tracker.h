// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line numbers that follow the text as lines are inserted and deleted, the
// way the editor's line markers move: text inserted at the very start of a
// line pushes that line down; the lines of a deleted range merge into the
// line where the deletion starts.
#include <array>

namespace csedit::editor {

template <int N>
class LineTracker {
 public:
  static constexpr int kNone = -1;

  int Line(int slot) const { return lines_[slot]; }
  void Set(int slot, int line) { lines_[slot] = line; }
  void Clear() { lines_.fill(kNone); }

  // `count` line breaks were inserted in line `line`, at its start or not.
  void Inserted(int line, int count, bool atLineStart) {
    for (int& tracked : lines_) {
      if (tracked == kNone) continue;
      if (tracked > line || (tracked == line && atLineStart)) tracked += count;
    }
  }

  // `count` line breaks were deleted by a deletion starting in line `line`.
  void Deleted(int line, int count) {
    for (int& tracked : lines_) {
      if (tracked <= line) continue;
      tracked = tracked > line + count ? tracked - count : line;
    }
  }

 private:
  std::array<int, N> lines_ = Filled();
  static constexpr std::array<int, N> Filled() {
    std::array<int, N> a{};
    a.fill(kNone);
    return a;
  }
};

}  // namespace csedit::editor
