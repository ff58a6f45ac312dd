// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Line tracking and bracket matching across lines.
#include <gtest/gtest.h>

#include "core/editing/bracket_match.h"
#include "core/editing/line_tracker.h"

namespace {

using csedit::editor::LineTracker;
using csedit::editor::MatchingBracket;

// `insert` chooses between Inserted and Deleted; `atLineStart` has no part in a deletion.
struct TrackCase {
  const char* name;
  int tracked;
  bool insert;
  int line, count;
  bool atLineStart;
  int expected;
};

class LineTrackerTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(LineTrackerTest, FollowsTheText) {
  const TrackCase& c = GetParam();
  // Slot 0 follows the line; slot 1 is never set, to show that edits do not shift the value that
  // stands for "none".
  LineTracker<2> tracker;
  tracker.Set(0, c.tracked);
  if (c.insert) {
    tracker.Inserted(c.line, c.count, c.atLineStart);
  } else {
    tracker.Deleted(c.line, c.count);
  }
  EXPECT_EQ(tracker.Line(0), c.expected);
  EXPECT_EQ(tracker.Line(1), LineTracker<2>::kNone);  // unset slots stay unset
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineTrackerTest,
    ::testing::Values(
        TrackCase{"insertAboveMovesDown", 5, true, 2, 3, false, 8},
        TrackCase{"insertInsideTheLineKeepsIt", 5, true, 5, 2, false, 5},
        TrackCase{"insertAtItsStartPushesItDown", 5, true, 5, 2, true, 7},
        TrackCase{"insertBelowKeepsIt", 5, true, 6, 2, true, 5},
        TrackCase{"deleteAboveMovesUp", 9, false, 2, 3, false, 6},
        TrackCase{"deletedLineMergesIntoTheFirst", 4, false, 2, 3, false, 2},
        TrackCase{"lastDeletedLineMergesToo", 5, false, 2, 3, false, 2},
        TrackCase{"deleteStartingOnItKeepsIt", 2, false, 2, 3, false, 2},
        TrackCase{"deleteBelowKeepsIt", 1, false, 2, 3, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchingBracket, NestingDirectionAndStyles) {
  // From an opening bracket the search runs forward, from a closing one back; the inner pair at 3
  // and 5 is passed over both ways.
  EXPECT_EQ(MatchingBracket("f(a(b)c)", 1), 7u);
  EXPECT_EQ(MatchingBracket("f(a(b)c)", 7), 1u);
  EXPECT_EQ(MatchingBracket("{[()]}", 1), 4u);
  // A closing bracket of another kind is no match, nor is running out of text, nor a start on
  // something that is no bracket.
  EXPECT_EQ(MatchingBracket("(]", 0), std::nullopt);
  EXPECT_EQ(MatchingBracket("((", 0), std::nullopt);
  EXPECT_EQ(MatchingBracket("abc", 1), std::nullopt);
  // "(" ")" with a ")" in a string (style 6) between them.
  EXPECT_EQ(MatchingBracket("( \")\" )", 0, std::string("\x0a\x00\x06\x06\x06\x00\x0a", 7)), 6u);
  // Beyond the styled part characters decide alone.
  EXPECT_EQ(MatchingBracket("(  )", 0, std::string("\x0a", 1)), 3u);
}

}  // namespace
