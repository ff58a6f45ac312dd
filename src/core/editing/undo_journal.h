// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's own record beside its undo history: one entry for each text
// action the history holds, in the same order, so that an action undone or
// redone finds what the editor kept about it. That is which of the lines it
// touched the user had edited before it and after it (an edited line drops
// its trailing blanks), and whether it was the dropping of such blanks, which
// undo takes back together with the edit before it, and redo repeats with it.
//
// The history reports each action before it is made, undone or redone; the
// journal follows it action by action. An undone or redone action that is not
// the one the journal expects means the two are out of step: the journal then
// starts afresh rather than restore anything wrong.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/editing/changed_lines.h"

namespace csedit::editor {

// A set of lines as runs, each an offset from a first line and a count.
class LineRuns {
 public:
  void Add(int offset);  // offsets in ascending order
  const std::vector<std::pair<int, int>>& Runs() const { return runs_; }
  bool Empty() const { return runs_.empty(); }
  friend bool operator==(const LineRuns&, const LineRuns&) = default;

 private:
  std::vector<std::pair<int, int>> runs_;
};

// One text action as the history reports it.
struct TextAction {
  EditKind kind = EditKind::Insertion;
  long position = 0;
  long length = 0;
  friend bool operator==(const TextAction&, const TextAction&) = default;
};

struct JournalEntry {
  TextAction action;
  int line = 0;  // where the action starts
  // The lines it spans in the text before it and in the text after it, from
  // `line` on: a deletion's removed line breaks, an insertion's added ones.
  int linesBefore = 1;
  int linesAfter = 1;
  LineRuns editedBefore, editedAfter;
  bool trim = false;  // the dropping of an edited line's trailing blanks
};

class UndoJournal {
 public:
  // A new action (not an undo or redo): what could have been redone is gone.
  // The entry stays valid until the journal is next changed.
  JournalEntry& Record(const TextAction& action, int line, int linesBefore, bool trim);
  // The history undoes an action: `made` is what it does to the text (the
  // opposite of the action). The entry taken back, or null when out of step.
  const JournalEntry* Undone(const TextAction& made);
  // The history redoes an action; the entry, or null when out of step.
  const JournalEntry* Redone(const TextAction& made);
  // The entry next to redo, which is also the one undone last, is a trim:
  // an undo goes on to the edit before it, a redo goes on to it.
  bool AtTrim() const;
  void Clear();

  // An entry by its place, as Record, Undone and Redone gave it.
  JournalEntry& At(std::size_t index) { return entries_[index]; }
  std::size_t IndexOf(const JournalEntry& entry) const { return static_cast<std::size_t>(&entry - entries_.data()); }

  std::size_t Size() const { return entries_.size(); }
  std::size_t Done() const { return done_; }

 private:
  std::vector<JournalEntry> entries_;
  std::size_t done_ = 0;  // entries [0, done_) are in the text
};

}  // namespace csedit::editor
