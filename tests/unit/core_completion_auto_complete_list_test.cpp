// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyword templates: the list format and what expanding one types.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/completion/auto_complete_list.h"

namespace {

using csedit::FindTemplate;
using Lines = std::vector<std::string>;

// Checks how a flat list of strings is read as templates and how a template becomes text with a
// caret offset. An entry without a leading = is a name, and the = entries after it are its lines.
// FindTemplate answers nullopt for an unknown name but an empty list for a name without lines, so
// the two must stay distinct.
TEST(AutoCompleteList, ConfiguredListHasFourEmptyTemplates) {
  const Lines list = csedit::DefaultAutoCompleteList();
  EXPECT_EQ(list, (Lines{"cin", "cout", "main", "std"}));
  for (const char* word : {"cin", "Cout", "MAIN", "sTd"}) {
    EXPECT_EQ(FindTemplate(list, word), std::optional<Lines>(Lines{})) << word;
  }
  // Only a whole name counts: "co" merely begins one and "x=cout" merely contains one.
  for (const char* word : {"", "cout;", "co", "x=cout", "mains"}) {
    EXPECT_EQ(FindTemplate(list, word), std::nullopt) << word;
  }
}

// Only the leading = is stripped, so those inside the for line survive. The next name or the end
// of the list closes a template, as "w" shows.
TEST(AutoCompleteList, TextLinesFollowTheirName) {
  const Lines list = {"for", "=for (int i = 0; i < |; ++i)", "={", "=}", "if", "=if (|)", "empty", "w", "=w1"};
  EXPECT_EQ(FindTemplate(list, "FOR"), std::optional<Lines>(Lines{"for (int i = 0; i < |; ++i)", "{", "}"}));
  EXPECT_EQ(FindTemplate(list, "if"), std::optional<Lines>(Lines{"if (|)"}));
  EXPECT_EQ(FindTemplate(list, "empty"), std::optional<Lines>(Lines{}));
  EXPECT_EQ(FindTemplate(list, "w"), std::optional<Lines>(Lines{"w1"}));
  EXPECT_EQ(FindTemplate(list, "while"), std::nullopt);
}

// Names ignore case, so "A" repeats "a" and its line is never reached.
TEST(AutoCompleteList, FirstOfTwoEqualNamesWins) {
  EXPECT_EQ(FindTemplate({"a", "=one", "A", "=two"}, "a"), std::optional<Lines>(Lines{"one"}));
}

struct ExpandCase {
  const char* name;
  Lines textLines;
  std::string before;
  std::string text;
  std::size_t caret;
};

class ExpandTemplate : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandTemplate, TypedTextAndCaret) {
  const ExpandCase& c = GetParam();
  // The 8 is the tab width: a "\t" before the caret becomes 8 blanks on the second line, which
  // puts the caret at 2 + 8 + 1 = 11.
  csedit::TemplateInsertion insertion = csedit::ExpandTemplate(c.textLines, c.before, 8);
  EXPECT_EQ(insertion.text, c.text);
  EXPECT_EQ(insertion.caret, c.caret);
}

// The first line gets no indent, since the caret already stands behind it. With four blanks before
// the caret, "{", "x;" and "}" take 2 + 7 + 5 characters, hence caret 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandTemplate,
    ::testing::Values(
        ExpandCase{"empty", {}, "  ", "", 0},
        ExpandCase{"oneLineCaretAtEnd", {"Console.Write();"}, "", "Console.Write();", 16},
        ExpandCase{"barMarksCaret", {"if (|)"}, "", "if ()", 4},
        ExpandCase{"onlyFirstBarIsCaret", {"a|b|c"}, "", "ab|c", 1},
        ExpandCase{"linesIndentedLikeCaretLine", {"{", "x;", "}"}, "    ", "{\n    x;\n    }", 14},
        ExpandCase{"ownIndentCarriesOn", {"a", "  b", "c"}, "", "a\n  b\n  c", 9},
        ExpandCase{"tabIndentWidthAsBlanks", {"a", "b"}, "\t", "a\n        b", 11},
        ExpandCase{"emptyLineKeepsIndentOfLineAbove", {"a", "", "b"}, "  ", "a\n  \n  b", 8},
        ExpandCase{"barOnLaterLine", {"{", "|", "}"}, "", "{\n\n}", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
