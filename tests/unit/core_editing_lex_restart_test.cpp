// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the C/C++ colouring may start over inside a line: only in plain code
// after a blank, where a word starts; and where new and old colours agree.
#include <gtest/gtest.h>

#include <string>

#include "core/editing/lex_restart.h"

namespace {

using csedit::editor::AfterStretch;
using csedit::editor::IsLexRestartPoint;
using csedit::editor::LexAgreementFrom;
using csedit::editor::LexRestartAtOrBefore;

// Styles as letters: '0' plain code, 'c' comment, 's' string, 'k' reserved word.
std::string Styles(const std::string& letters) {
  std::string styles;
  for (char c : letters) styles += c == '0' ? '\0' : c;
  return styles;
}

struct PointCase {
  const char* name;
  std::string text, styles;
  std::size_t at;
  bool restart;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class RestartPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(RestartPointTest, OnlyAfterAPlainBlankBeforeAWord) {
  const PointCase& c = GetParam();
  EXPECT_EQ(IsLexRestartPoint(c.text, Styles(c.styles), c.at), c.restart);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RestartPointTest,
    ::testing::Values(PointCase{"wordAfterBlank", "a = b", "00000", 4, true},
                      PointCase{"underscoreAfterTab", "x\t_y", "0000", 2, true},
                      PointCase{"insideAWord", "abc", "000", 1, false},
                      PointCase{"blankInAComment", "/* a b */", "ccccccccc", 5, false},
                      PointCase{"blankInAString", "\"a b\"", "sssss", 3, false},
                      PointCase{"hashOnlyStartsALineAsItsFirst", "x #y", "0000", 2, false},
                      PointCase{"slashMayBeARegularExpression", "= /y/", "00000", 2, false},
                      PointCase{"digit", "x 1", "000", 2, false},
                      PointCase{"atTheStart", "ab", "00", 0, false},
                      PointCase{"atTheEnd", "a ", "00", 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LexRestart, TheLastPointAtOrBefore) {
  const std::string text = "int a = bc /* d e */ f";
  const std::string styles = Styles("kkk00000000ccccccccc00");
  EXPECT_EQ(LexRestartAtOrBefore(text, styles, 21), std::optional<std::size_t>(21));  // f
  EXPECT_EQ(LexRestartAtOrBefore(text, styles, 17), std::optional<std::size_t>(8));   // bc, not in the comment
  EXPECT_EQ(LexRestartAtOrBefore(text, styles, 3), std::nullopt);
}

TEST(LexRestart, AgreementNeedsBothColourings) {
  // Typing a quote opened a string: the colours agree again after it closes.
  const std::string text = "x \"a b\" c d";
  const std::string newStyles = Styles("00sssss0000");
  const std::string oldStyles = Styles("0000000s000");
  EXPECT_EQ(LexAgreementFrom(text, newStyles, oldStyles, 2, AfterStretch::MoreOfItsLine),
            std::optional<std::size_t>(10));
  EXPECT_EQ(LexAgreementFrom(text, newStyles, Styles("00sssssssss"), 2, AfterStretch::MoreOfItsLine), std::nullopt);
}

TEST(LexRestart, AtTheEndOfALineTheBreakCarriesTheState) {
  const std::string text = "a /* b\n";
  EXPECT_EQ(LexAgreementFrom(text, Styles("00ccccc"), Styles("00ccccc"), 2, AfterStretch::NextLine),
            std::optional<std::size_t>(7));
  // A comment now open over the break changes the lines after it.
  EXPECT_EQ(LexAgreementFrom(text, Styles("00ccccc"), Styles("0000000"), 2, AfterStretch::NextLine), std::nullopt);
  EXPECT_EQ(LexAgreementFrom(text, Styles("00ccccc"), Styles("0000000"), 2, AfterStretch::Nothing),
            std::optional<std::size_t>(7));
}

}  // namespace
