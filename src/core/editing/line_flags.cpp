// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Flags of lines as runs, moved with the text.
#include "core/editing/line_flags.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace csedit::editor {

namespace {

// Flags live in a sorted list of separate runs, and lookups binary-search it by where runs end. An
// edit first cuts runs at the borders of the lines it touches, so that whole runs can be
// rewritten, shifted or erased by index. Where neighbours may then touch with equal flags, it
// joins them again to keep the list short. Deleting lines finishes through the same path as
// setting flags, which gives the surviving line what the removed ones held.
int End(const LineFlags::Run& run) { return run.first + run.count; }  // the line after it

// Appends lines from..from+count-1 with `flags`, joining the last run when they touch.
void Append(std::vector<LineFlags::Run>& runs, int from, int count, unsigned flags) {
  if (count <= 0 || flags == 0) return;
  if (!runs.empty() && End(runs.back()) == from && runs.back().flags == flags) {
    runs.back().count += count;
  } else {
    runs.push_back({from, count, flags});
  }
}

}  // namespace

std::size_t LineFlags::FirstEndingAfter(int line) const {
  // The search is valid because runs ascend without overlapping, so their ends ascend too. With no
  // such run the result is runs_.size().
  const auto it = std::partition_point(runs_.begin(), runs_.end(), [line](const Run& run) { return End(run) <= line; });
  return static_cast<std::size_t>(std::distance(runs_.begin(), it));
}

unsigned LineFlags::At(int line) const {
  const std::size_t i = FirstEndingAfter(line);
  return i < runs_.size() && runs_[i].first <= line ? runs_[i].flags : 0;
}

std::size_t LineFlags::SplitAt(int line) {
  const std::size_t i = FirstEndingAfter(line);
  if (i == runs_.size() || runs_[i].first >= line) return i;
  Run tail{line, End(runs_[i]) - line, runs_[i].flags};
  runs_[i].count = line - runs_[i].first;
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
  return i + 1;
}

void LineFlags::MergeAt(std::size_t index) {
  // Indexes at either end are accepted, so callers need not check whether a neighbour exists.
  if (index == 0 || index >= runs_.size()) return;
  Run& before = runs_[index - 1];
  if (End(before) != runs_[index].first || before.flags != runs_[index].flags) return;
  before.count += runs_[index].count;
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LineFlags::Set(int first, int last, unsigned mask, unsigned wanted) {
  if (last < first || mask == 0) return;
  // Bits outside the mask would otherwise be switched on by the OR below.
  wanted &= mask;
  const std::size_t begin = SplitAt(first);
  // The second split inserts only after `begin`, so that index stays valid.
  const std::size_t end = SplitAt(last + 1);
  std::vector<Run> middle;
  int line = first;
  for (std::size_t i = begin; i < end; ++i) {
    const Run& run = runs_[i];
    Append(middle, line, run.first - line, wanted);
    Append(middle, run.first, run.count, (run.flags & ~mask) | wanted);
    line = End(run);
  }
  Append(middle, line, last + 1 - line, wanted);
  const auto at = runs_.begin() + static_cast<std::ptrdiff_t>(begin);
  runs_.erase(at, runs_.begin() + static_cast<std::ptrdiff_t>(end));
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(begin), middle.begin(), middle.end());
  // The right edge goes first: a join at `begin` would erase a run and shift this index.
  MergeAt(begin + middle.size());
  MergeAt(begin);
}

void LineFlags::Turn(unsigned from, unsigned to) {
  std::vector<Run> turned;
  turned.reserve(runs_.size());
  for (const Run& run : runs_) {
    Append(turned, run.first, run.count, run.flags & from ? (run.flags & ~from) | to : run.flags);
  }
  runs_ = std::move(turned);
}

std::vector<LineFlags::Run> LineFlags::RunsIn(int first, int last) const {
  std::vector<Run> runs;
  for (std::size_t i = FirstEndingAfter(first); i < runs_.size() && runs_[i].first <= last; ++i) {
    const int from = std::max(first, runs_[i].first);
    const int to = std::min(last + 1, End(runs_[i]));
    runs.push_back({from, to - from, runs_[i].flags});
  }
  return runs;
}

std::vector<int> LineFlags::LinesWith(unsigned mask, int first, int last) const {
  std::vector<int> lines;
  for (const Run& run : RunsIn(first, last)) {
    if (!(run.flags & mask)) continue;
    for (int line = run.first; line < End(run); ++line) lines.push_back(line);
  }
  return lines;
}

void LineFlags::Inserted(int line, int count, bool atLineStart) {
  if (count <= 0) return;
  const int firstNew = atLineStart ? line : line + 1;
  for (std::size_t i = SplitAt(firstNew); i < runs_.size(); ++i) runs_[i].first += count;
}

void LineFlags::Deleted(int line, int count) {
  if (count <= 0) return;
  const std::size_t begin = SplitAt(line + 1);
  const std::size_t end = SplitAt(line + count + 1);
  unsigned joined = 0;
  for (std::size_t i = begin; i < end; ++i) joined |= runs_[i].flags;
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(begin), runs_.begin() + static_cast<std::ptrdiff_t>(end));
  for (std::size_t i = begin; i < runs_.size(); ++i) runs_[i].first -= count;
  MergeAt(begin);
  // Using `joined` as the mask too only adds flags, so the line keeps its own; zero makes this a
  // no-op.
  Set(line, line, joined, joined);
}

}  // namespace csedit::editor
