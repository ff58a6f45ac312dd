// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing completion entries without regard to letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/completion/case_match.h"

namespace {

using csedit::EqualsIgnoringCase;
using csedit::FoldCaseUtf8;

// Checks comparison by case folding: text is folded with FoldCaseUtf8 and the folded forms are
// compared, so two spellings may match even when their lengths differ. The prefix table and the
// list search fold both sides before the call, while EqualsIgnoringCase takes the raw strings.
struct MatchCase {
  const char* name;
  std::string entry;
  std::string prefix;
  bool matches;
};

class PrefixMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PrefixMatch, StartsWithIgnoringCase) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(csedit::StartsWithIgnoringCase(FoldCaseUtf8(c.entry), FoldCaseUtf8(c.prefix)), c.matches);
}

// Lowercasing letter by letter would not pass these: "Straße" matches the longer "STRASSE" because
// ß folds to ss, and both forms of small sigma fold alike. A character outside the basic plane
// takes two UTF-16 units in a QString, so folding has to treat the pair as one. Blanks are not
// trimmed, so " using" does not start with "us".
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixMatch,
    ::testing::Values(MatchCase{"asciiLower", "Console", "con", true},
                      MatchCase{"asciiUpper", "class", "CL", true},
                      MatchCase{"emptyPrefix", "anything", "", true},
                      MatchCase{"emptyEntryEmptyPrefix", "", "", true},
                      MatchCase{"longerThanEntry", "int", "inte", false},
                      MatchCase{"differentLetter", "class", "co", false},
                      MatchCase{"cyrillic", "Строка", "стр", true},
                      MatchCase{"cyrillicYo", "ЁЛКА", "ёл", true},
                      MatchCase{"greekFinalSigma", "ΣΑΣ", "σας", true},
                      MatchCase{"sharpSToDoubleS", "Straße", "STRASSE", true},
                      MatchCase{"capitalSharpS", "ẞ", "ss", true},
                      MatchCase{"ligatureFi", "ﬁle", "FILE", true},
                      MatchCase{"dottedCapitalI", "İstanbul", "i\xCC\x87s", true},
                      MatchCase{"blanksKept", " using", "us", false},
                      MatchCase{"outsideBasicPlane", "\xF0\x90\x90\x80x", "\xF0\x90\x90\xA8", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is an index into the list, or -1. "con" fits entries 1 and 2 and the lower one wins;
// an empty prefix fits entry 0, not the empty entry 3. An empty list gives -1 even for an empty
// prefix.
TEST(FirstMatchingEntry, FirstInListOrderOrNone) {
  std::vector<QString> entries;
  for (const char* entry : {"class", "Console", "console2", "", "Ёж"}) entries.push_back(FoldCaseUtf8(entry));
  EXPECT_EQ(csedit::FirstMatchingEntry(entries, FoldCaseUtf8("con")), 1);
  EXPECT_EQ(csedit::FirstMatchingEntry(entries, FoldCaseUtf8("CONSOLE2")), 2);
  EXPECT_EQ(csedit::FirstMatchingEntry(entries, FoldCaseUtf8("")), 0);
  EXPECT_EQ(csedit::FirstMatchingEntry(entries, FoldCaseUtf8("ёЖ")), 4);
  EXPECT_EQ(csedit::FirstMatchingEntry(entries, FoldCaseUtf8("x")), -1);
  EXPECT_EQ(csedit::FirstMatchingEntry({}, FoldCaseUtf8("")), -1);
}

// Both strings must match to their ends, so "co" fails here although it would pass as a prefix of
// "cout".
TEST(EqualsIgnoringCase, WholeWords) {
  EXPECT_TRUE(EqualsIgnoringCase("Cout", "cout"));
  EXPECT_TRUE(EqualsIgnoringCase("MAIN", "main"));
  EXPECT_TRUE(EqualsIgnoringCase("ПРИВЕТ", "привет"));
  EXPECT_FALSE(EqualsIgnoringCase("cout;", "cout"));
  EXPECT_FALSE(EqualsIgnoringCase("co", "cout"));
}

}  // namespace
