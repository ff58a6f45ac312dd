// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The journal beside the undo history: it follows undo and redo action by
// action, forgets what can no longer be redone, and starts afresh when the
// history undoes or redoes an action it does not expect.
#include <gtest/gtest.h>

#include "core/editing/undo_journal.h"

namespace {

using csedit::editor::EditKind;
using csedit::editor::JournalEntry;
using csedit::editor::LineRuns;
using csedit::editor::TextAction;
using csedit::editor::UndoJournal;

TextAction Insert(long position, long length) { return {EditKind::Insertion, position, length}; }
TextAction Delete(long position, long length) { return {EditKind::Deletion, position, length}; }

TEST(LineRuns, NeighboursMakeOneRun) {
  LineRuns runs;
  for (int offset : {0, 1, 2, 5, 7, 8}) runs.Add(offset);
  EXPECT_EQ(runs.Runs(), (std::vector<std::pair<int, int>>{{0, 3}, {5, 1}, {7, 2}}));
}

TEST(UndoJournal, UndoAndRedoFindTheirEntriesInTurn) {
  UndoJournal journal;
  journal.Record(Insert(0, 3), 0, 1, false).editedAfter.Add(0);
  journal.Record(Delete(1, 1), 0, 1, false);
  journal.Record(Insert(5, 2), 1, 1, false);
  // Undo takes the actions back from the last, each as its opposite.
  const JournalEntry* undone = journal.Undone(Delete(5, 2));
  ASSERT_NE(undone, nullptr);
  EXPECT_EQ(undone->line, 1);
  ASSERT_NE(journal.Undone(Insert(1, 1)), nullptr);
  EXPECT_EQ(journal.Done(), 1u);
  const JournalEntry* redone = journal.Redone(Delete(1, 1));
  ASSERT_NE(redone, nullptr);
  EXPECT_EQ(redone->action, Delete(1, 1));
  EXPECT_EQ(journal.Done(), 2u);
  // A new action drops what could have been redone.
  journal.Record(Insert(9, 1), 2, 1, false);
  EXPECT_EQ(journal.Size(), 3u);
  EXPECT_EQ(journal.Redone(Insert(5, 2)), nullptr);
}

TEST(UndoJournal, AnActionItDoesNotExpectStartsItAfresh) {
  UndoJournal journal;
  journal.Record(Insert(0, 3), 0, 1, false);
  journal.Record(Insert(3, 1), 0, 1, false);
  EXPECT_EQ(journal.Undone(Delete(0, 3)), nullptr);  // not the last action
  EXPECT_EQ(journal.Size(), 0u);
  EXPECT_EQ(journal.Undone(Delete(0, 3)), nullptr);  // and nothing is found later
  EXPECT_EQ(journal.Redone(Insert(0, 3)), nullptr);
}

TEST(UndoJournal, AtTrimWhileTheTrimIsTheNextToRedo) {
  UndoJournal journal;
  journal.Record(Insert(0, 5), 0, 1, false);
  journal.Record(Delete(3, 2), 0, 1, true);
  EXPECT_FALSE(journal.AtTrim());  // nothing undone yet
  ASSERT_NE(journal.Undone(Insert(3, 2)), nullptr);
  EXPECT_TRUE(journal.AtTrim());  // an undo goes on to the typing
  ASSERT_NE(journal.Undone(Delete(0, 5)), nullptr);
  EXPECT_FALSE(journal.AtTrim());
  ASSERT_NE(journal.Redone(Insert(0, 5)), nullptr);
  EXPECT_TRUE(journal.AtTrim());  // a redo goes on to the trim
  ASSERT_NE(journal.Redone(Delete(3, 2)), nullptr);
  EXPECT_FALSE(journal.AtTrim());
}

}  // namespace
