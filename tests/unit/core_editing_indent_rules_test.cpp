// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The indentation rules of Tab, Enter and Backspace, as tables of lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editing/indent_rules.h"

namespace {

using namespace csedit::editor;

// Feeds the indentation functions from a list of strings through the LineSource interface, so the
// rules can be checked without an editor. The tests cover how wide blanks and tabs are, how many
// blanks Tab inserts, which indent a new line gets and where Backspace goes back to. Line numbers
// count from 0, and in the Tab and Backspace tables the last line is the one with the caret. The
// rules look upward from that line, and the final test checks that this search is limited.
class Lines : public LineSource {
 public:
  explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // The limit is in bytes, so it may cut a multi-byte character. A line number outside the list
  // makes at() throw and fails the test.
  std::string Text(int line, std::size_t maxBytes) const override { return lines_.at(line).substr(0, maxBytes); }

 private:
  std::vector<std::string> lines_;
};

// Stops lie every 8 columns: in "ab\tc" the tab goes from 2 to 8 and the c makes 9. IndentWidth
// measures the leading blanks alone, so "x  " gives 0.
TEST(ScreenWidth, TabsReachTheNextStopAndUtf8CountsCharacters) {
  EXPECT_EQ(ScreenWidth(""), 0);
  EXPECT_EQ(ScreenWidth("abc"), 3);
  EXPECT_EQ(ScreenWidth("\t"), 8);
  EXPECT_EQ(ScreenWidth("ab\tc"), 9);
  EXPECT_EQ(ScreenWidth("\xD0\xBF\xD1\x80\xD0\xB8"), 3);  // три буквы
  EXPECT_EQ(IndentWidth("  \tx"), 8);
  EXPECT_EQ(IndentWidth("x  "), 0);
}

struct TabCase {
  const char* name;
  std::vector<std::string> lines;  // the caret line is the last
  // Counted from 1, unlike the line numbers: column 3 has two columns before it.
  int caretColumn;
  int count;
};

class SmartTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(SmartTabTest, Blanks) {
  const TabCase& c = GetParam();
  Lines lines(c.lines);
  EXPECT_EQ(SmartTabCount(lines, static_cast<int>(c.lines.size()) - 1, c.caretColumn), c.count);
}

// The count leads to the next word start in a line above. Below "int  x", column 3 has 2 columns
// before it and the x has 5, which gives 3. If that line has no further word, its end is the goal:
// "abcdef" gives 6 - 2 = 4. Lines that do not reach past the caret are passed over, and if none
// does, the next tab stop is used: from column 10 that is 16 - 9 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartTabTest,
    ::testing::Values(
        TabCase{"firstLineColumn1", {""}, 1, 8},
        TabCase{"firstLineColumn3", {"ab"}, 3, 6},
        TabCase{"belowIntTwoBlanksX", {"int  x", "ab"}, 3, 3},
        TabCase{"fromABlankToTheNextWord", {"int  x", ""}, 4, 2},
        TabCase{"lineAboveTooShortLooksHigher", {"  foo bar", "x", ""}, 3, 4},
        TabCase{"runsOutPastTheEnd", {"abcdef", ""}, 3, 4},
        TabCase{"lastWordRunsOutGivesTheEnd", {"ab", ""}, 2, 1},
        TabCase{"noLineReachesFar", {"ab", "cd", "efghij"}, 9, 8},
        TabCase{"tabStopFromColumn10", {"x"}, 10, 7},
        TabCase{"tabInTheLineAbove", {"\tx", ""}, 3, 6},
        TabCase{"lineAboveEndsExactlyAtCaret", {"abcd", ""}, 5, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoIndent, NearestNonEmptyLine) {
  // The first argument is the caret line's own text. When it is empty, the search goes up from the
  // line before the given number.
  Lines lines({"    int x;", "", "  y", ""});
  EXPECT_EQ(AutoIndentWidth("    foo", lines, 3), 4);  // the head itself
  EXPECT_EQ(AutoIndentWidth("", lines, 3), 2);         // "  y"
  EXPECT_EQ(AutoIndentWidth("", lines, 2), 4);         // skips the empty line
  EXPECT_EQ(AutoIndentWidth("", lines, 0), 0);
  EXPECT_EQ(AutoIndentWidth("\tx", lines, 0), 8);
  EXPECT_EQ(AutoIndentWidth("   ", lines, 0), 3);  // blanks only still count
}

struct UnindentCase {
  const char* name;
  std::vector<std::string> lines;  // the caret line is the last
  // A byte offset from 0 into the last line, not a screen column: after one tab it is 1 although
  // the width is 8.
  std::size_t caretByte;
  // The indent width to go back to, or nullopt when this rule does not apply.
  std::optional<int> target;
};

class UnindentTest : public ::testing::TestWithParam<UnindentCase> {};

TEST_P(UnindentTest, Target) {
  const UnindentCase& c = GetParam();
  Lines lines(c.lines);
  const int last = static_cast<int>(c.lines.size()) - 1;
  EXPECT_EQ(UnindentTarget(c.lines.back(), c.caretByte, lines, last), c.target);
}

// The rule applies when the caret stands exactly at the end of the leading blanks and there are
// some. The target is the indent of the nearest non-empty line above that is indented less: from
// 8, the line indented by 6 wins over those by 2 and 0. If there is no such line, the target is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnindentTest,
    ::testing::Values(
        UnindentCase{"noLessIndentedLineGoesToColumn1", {"    foo", "    "}, 4, 0},
        UnindentCase{"toTheNearestLesserIndent", {"x", "  a", "      b", "        c"}, 8, 6},
        UnindentCase{"skipsEmptyLines", {"  a", "", "    b"}, 4, 2},
        UnindentCase{"skipsLinesIndentedAsMuch", {"  a", "    b", "    c"}, 4, 2},
        UnindentCase{"caretInsideTheBlanksIsNotTheRule", {"x", "    b"}, 2, std::nullopt},
        UnindentCase{"caretAfterTextIsNotTheRule", {"x", "  b"}, 3, std::nullopt},
        UnindentCase{"noBlanksIsNotTheRule", {"x", "b"}, 0, std::nullopt},
        UnindentCase{"tabsCountAsTheirWidth", {"    a", "\t"}, 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The searches upward stop after kMaxLinesLookedAt lines.
TEST(IndentRules, SearchesUpwardAreBounded) {
  // The one indented line lies kMaxLinesLookedAt + 9 lines above the caret, out of reach. An
  // unlimited search would find it and make the automatic indent 8 instead of 0.
  std::vector<std::string> many(kMaxLinesLookedAt + 10, "");
  many.front() = "        deep";
  many.back() = "";
  Lines lines(many);
  const int last = static_cast<int>(many.size()) - 1;
  EXPECT_EQ(AutoIndentWidth("", lines, last), 0);
  EXPECT_EQ(SmartTabCount(lines, last, 1), 8);
}

}  // namespace
