// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A few flags per line, kept as runs of lines with the same flags, that move
// with the text the way the editor's line markers do (core/editing/line_tracker.h):
// text inserted at the very start of a line pushes that line down; the lines
// of a deleted range merge their flags into the line where the deletion starts.
//
// Its size follows the runs, not the text: a line marker table costs eight
// bytes a line as soon as one line of a large text has a mark.
#include <cstddef>
#include <vector>

namespace csedit::editor {

class LineFlags {
 public:
  struct Run {
    int first = 0;
    int count = 0;
    unsigned flags = 0;  // never 0: lines without flags have no run
    friend bool operator==(const Run&, const Run&) = default;
  };

  unsigned At(int line) const;
  // Lines first..last: the flags in `mask` become those of `wanted`.
  void Set(int first, int last, unsigned mask, unsigned wanted);
  // Lines first..last, in ascending order, holding one of `mask`.
  std::vector<int> LinesWith(unsigned mask, int first, int last) const;
  // The runs that meet lines first..last, cut to them.
  std::vector<Run> RunsIn(int first, int last) const;
  const std::vector<Run>& Runs() const { return runs_; }
  void Clear() { runs_.clear(); }
  // Every line holding one of `from` loses those and gains `to`.
  void Turn(unsigned from, unsigned to);

  // `count` line breaks were inserted in line `line`, at its start or not.
  void Inserted(int line, int count, bool atLineStart);
  // `count` line breaks were deleted by a deletion starting in line `line`.
  void Deleted(int line, int count);

 private:
  // Makes a run start at `line` if one covers it; the index of the first run
  // starting at `line` or after.
  std::size_t SplitAt(int line);
  std::size_t FirstEndingAfter(int line) const;
  // Joins the runs at index-1 and index when they touch with equal flags.
  void MergeAt(std::size_t index);

  std::vector<Run> runs_;  // ascending, apart, none empty
};

}  // namespace csedit::editor
