// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Line flags as runs: how they move with inserted and deleted lines, and a
// long random walk against a plain table of one entry per line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/editing/line_flags.h"

namespace {

using csedit::editor::LineFlags;

// One character a line: '.' no flags, 'A' flag 1, 'B' flag 2, 'C' both.
LineFlags FromText(const std::string& text) {
  // Flags are set one line at a time, so joining equal neighbours is left to Set; the run count
  // checked in FollowsTheText rests on that.
  LineFlags flags;
  for (int line = 0; line < static_cast<int>(text.size()); ++line) {
    // Mask 3 covers both flags, so a line gets exactly the value of its letter: 'A' gives 1, 'B'
    // gives 2 and 'C' gives 3, which is flags 1 and 2 together.
    if (text[line] != '.') flags.Set(line, line, 3u, static_cast<unsigned>(text[line] - 'A' + 1));
  }
  return flags;
}

// Undoes FromText for values 0 to 3. The caller gives the number of lines, since a trailing
// stretch of unflagged lines leaves no run behind to tell where the text ends.
std::string ToText(const LineFlags& flags, int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) {
    const unsigned f = flags.At(line);
    text.push_back(f == 0 ? '.' : static_cast<char>('A' + f - 1));
  }
  return text;
}

// Insert and InsertAtStart both end in Inserted and differ in its last argument: whether the line
// the break falls in stays where it is or is pushed down itself.
enum class Op { Set, Insert, InsertAtStart, Delete, Turn };

struct FlagCase {
  const char* name;
  const char* before;
  Op op;
  int a, b;  // lines first and last, a line and a count, or flags from and to
  // Read by Op::Set alone; the other rows hold zeros here.
  unsigned mask, wanted;
  const char* after;
};

class LineFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(LineFlagsTest, FollowsTheText) {
  const FlagCase& c = GetParam();
  LineFlags flags = FromText(c.before);
  switch (c.op) {
    case Op::Set: flags.Set(c.a, c.b, c.mask, c.wanted); break;
    case Op::Insert: flags.Inserted(c.a, c.b, false); break;
    case Op::InsertAtStart: flags.Inserted(c.a, c.b, true); break;
    case Op::Delete: flags.Deleted(c.a, c.b); break;
    case Op::Turn: flags.Turn(static_cast<unsigned>(c.a), static_cast<unsigned>(c.b)); break;
  }
  const std::string after = c.after;
  // Compares just the lines that `after` has. A separate run left beyond its end would still show
  // in the count of runs below.
  EXPECT_EQ(ToText(flags, static_cast<int>(after.size())), after);
  // Equal neighbours are one run: the count of runs is that of changes of character.
  int changes = 0;
  // A run starts at a flagged line whose left neighbour differs. "AA.A" has two such places, at 0
  // and 3, so two runs are expected; "CBBB" also has two, though no gap lies between them.
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != '.' && (i == 0 || after[i - 1] != after[i])) ++changes;
  }
  EXPECT_EQ(static_cast<int>(flags.Runs().size()), changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFlagsTest,
    ::testing::Values(
        FlagCase{"SetJoinsNeighbours", "AA..AA", Op::Set, 2, 3, 1, 1, "AAAAAA"},
        FlagCase{"SetSplitsARun", "AAAAAA", Op::Set, 2, 3, 1, 0, "AA..AA"},
        FlagCase{"SetKeepsFlagsOutsideTheMask", "AC.B", Op::Set, 0, 3, 2, 0, "AA.."},
        FlagCase{"SetAddsAcrossGapsAndRuns", "A.B.", Op::Set, 0, 3, 2, 2, "CBBB"},
        FlagCase{"InsertInsideALinePushesLinesAfterIt", "AB", Op::Insert, 0, 2, 0, 0, "A..B"},
        FlagCase{"InsertAtALineStartPushesThatLine", "AB", Op::InsertAtStart, 1, 2, 0, 0, "A..B"},
        FlagCase{"InsertAtTheTextStartPushesTheFirstLine", "AB", Op::InsertAtStart, 0, 1, 0, 0, ".AB"},
        FlagCase{"InsertInsideARunLeavesANewGap", "AAA", Op::Insert, 1, 1, 0, 0, "AA.A"},
        FlagCase{"DeleteMergesIntoTheFirstLine", "A.B.A", Op::Delete, 0, 2, 0, 0, "C.A"},
        FlagCase{"DeleteJoinsRunsThatNowTouch", "A..A", Op::Delete, 0, 2, 0, 0, "AA"},
        FlagCase{"DeleteOfUnflaggedLinesLeavesTheLine", "A..B", Op::Delete, 0, 2, 0, 0, "AB"},
        FlagCase{"TurnMovesFlagsAndJoins", "AB.BA", Op::Turn, 1, 2, 0, 0, "BB.BB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rules on one entry per line.
class PlainFlags {
 public:
  explicit PlainFlags(int lines) : lines_(static_cast<std::size_t>(lines), 0u) {}
  // Bits outside the mask stay, and wanted bits outside it are ignored. Flags 5 with mask 3 and
  // wanted 6 give (5 & ~3) | (6 & 3) = 4 | 2 = 6.
  void Set(int first, int last, unsigned mask, unsigned wanted) {
    for (int line = first; line <= last; ++line) lines_[line] = (lines_[line] & ~mask) | (wanted & mask);
  }
  // New lines come in unflagged, before `line` at a line start and after it otherwise. With the
  // last line and no line start the place is end(), which vector::insert accepts.
  void Inserted(int line, int count, bool atLineStart) {
    lines_.insert(lines_.begin() + (atLineStart ? line : line + 1), static_cast<std::size_t>(count), 0u);
  }
  // `count` breaks join that many following lines to `line`, so line + count must be below
  // Count(). The flags are gathered before the erase, because the lines that hold them are gone
  // afterwards.
  void Deleted(int line, int count) {
    for (int i = line + 1; i <= line + count; ++i) lines_[line] |= lines_[i];
    lines_.erase(lines_.begin() + line + 1, lines_.begin() + line + count + 1);
  }
  // One bit of `from` is enough for a line to turn, and then all bits of `from` go. Turning 3 into
  // 4 makes a line with flags 1 a line with flags 4. Clearing comes first, so a bit in both `from`
  // and `to` ends up set.
  void Turn(unsigned from, unsigned to) {
    for (unsigned& f : lines_) {
      if (f & from) f = (f & ~from) | to;
    }
  }
  int Count() const { return static_cast<int>(lines_.size()); }
  unsigned At(int line) const { return lines_[line]; }

 private:
  std::vector<unsigned> lines_;
};

TEST(LineFlagsWalk, AgreesWithAPlainTableOverManyRandomSteps) {
  // A fixed seed repeats the same walk on each run with the same standard library, so the step
  // printed by a failure can be reached again.
  std::mt19937 random(20261218);
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  LineFlags flags;
  PlainFlags plain(40);
  for (int step = 0; step < 20000; ++step) {
    const int count = plain.Count();
    // The range is never empty: a deletion keeps the line it starts on, so the table holds at
    // least one line.
    const int line = pick(0, count - 1);
    switch (pick(0, 4)) {
      case 0: {
        const int last = std::min(count - 1, line + pick(0, 6));
        // Three flags are in play here, one more than the letters above can show. The mask is
        // never 0, while `wanted` may have bits outside it, which both sides have to ignore.
        const auto mask = static_cast<unsigned>(pick(1, 7)), wanted = static_cast<unsigned>(pick(0, 7));
        flags.Set(line, last, mask, wanted);
        plain.Set(line, last, mask, wanted);
        break;
      }
      // Two of the five picks insert, so the table tends to grow until the cut below.
      case 1: case 2: {
        const int breaks = pick(1, 4);
        const bool atStart = pick(0, 1) == 1;
        flags.Inserted(line, breaks, atStart);
        plain.Inserted(line, breaks, atStart);
        break;
      }
      case 3: {
        // Cut to the breaks that follow `line`. On the last line this is 0, so a deletion of
        // nothing is compared as well.
        const int breaks = std::min(count - 1 - line, pick(0, 5));
        flags.Deleted(line, breaks);
        plain.Deleted(line, breaks);
        break;
      }
      default: {
        // `to` may be 0, which takes the flags away and must leave no empty run, and it may share
        // bits with `from`.
        const auto from = static_cast<unsigned>(pick(1, 7)), to = static_cast<unsigned>(pick(0, 7));
        flags.Turn(from, to);
        plain.Turn(from, to);
      }
    }
    if (plain.Count() > 200) {  // keeps the table small enough to compare at every step
      flags.Deleted(0, plain.Count() - 40);
      plain.Deleted(0, plain.Count() - 40);
    }
    // Goes three lines past the end, where no flags may be found: a run that was not shortened
    // with the text would show there.
    for (int l = 0; l < plain.Count() + 3; ++l) {
      ASSERT_EQ(flags.At(l), l < plain.Count() ? plain.At(l) : 0u) << "step " << step << " line " << l;
    }
    const auto& runs = flags.Runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // The form the runs must keep after every step: none empty, none without flags, in rising
      // order without overlap, and two that touch must differ in flags, or they should have been
      // one.
      ASSERT_GT(runs[i].count, 0);
      ASSERT_NE(runs[i].flags, 0u);
      if (i > 0) {
        const int previousEnd = runs[i - 1].first + runs[i - 1].count;
        ASSERT_TRUE(previousEnd < runs[i].first || (previousEnd == runs[i].first && runs[i - 1].flags != runs[i].flags))
            << "runs " << i - 1 << " and " << i << " at step " << step;
      }
    }
  }
}

TEST(LineFlagsWalk, ListsLinesAndRunsCutToTheAskedLines) {
  LineFlags flags = FromText(".AAB..BB");
  EXPECT_EQ(flags.LinesWith(2u, 0, 7), (std::vector<int>{3, 6, 7}));
  EXPECT_EQ(flags.LinesWith(1u, 2, 6), (std::vector<int>{2}));
  EXPECT_EQ(flags.RunsIn(2, 6), (std::vector<LineFlags::Run>{{2, 1, 1u}, {3, 1, 2u}, {6, 1, 2u}}));
  EXPECT_TRUE(flags.RunsIn(4, 5).empty());
}

}  // namespace
