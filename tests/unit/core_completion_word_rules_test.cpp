// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prefix rule and the identifier rule for the word at the caret.
#include <gtest/gtest.h>

#include <string>

#include "core/completion/word_rules.h"

namespace {

using csedit::AcceptedRange;
using csedit::ByteRange;
using csedit::WordBeforeCaret;

// Checks two rules that cut the text at the caret differently. WordBeforeCaret returns the text
// left of the caret back to a separator, while AcceptedRange returns a range of identifier
// characters that may also reach right of the caret. Carets and ranges are byte columns from 0,
// not character counts. IsIdentifierChar is checked by itself at the end, on code points.
struct PrefixCase {
  const char* name;
  std::string line;
  std::size_t caret;  // 0-based byte column
  std::string word;
};

class PrefixRule : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixRule, WordBeforeCaret) {
  const PrefixCase& c = GetParam();
  EXPECT_EQ(WordBeforeCaret(c.line, c.caret), c.word);
}

// A byte need not be a letter to belong: the signs ; = and + stay in the word, while blanks,
// control bytes, dots, parentheses and square brackets end it. In "Console.Wr" with the caret at
// 10, the dot in column 7 is the nearest separator, which leaves "Wr". A caret beyond the line end
// gives an empty word.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixRule,
    ::testing::Values(
        PrefixCase{"afterBlanks", "   us", 5, "us"},
        PrefixCase{"lineStart", "using", 0, ""},
        PrefixCase{"afterBlank", "int x", 4, ""},
        PrefixCase{"insideWord", "Console", 3, "Con"},
        PrefixCase{"emptyLine", "", 0, ""},
        PrefixCase{"beyondLineEnd", "ab", 5, ""},
        PrefixCase{"semicolonBelongs", "cout;", 5, "cout;"},
        PrefixCase{"equalsBelongs", "  x=ab", 6, "x=ab"},
        PrefixCase{"plusBelongs", "a+b", 3, "a+b"},
        PrefixCase{"dotEnds", "Console.Wr", 10, "Wr"},
        PrefixCase{"parenEnds", "f(ab", 4, "ab"},
        PrefixCase{"bracketsEnd", "a[i]x", 5, "x"},
        PrefixCase{"closingParenEnds", "f()", 3, ""},
        PrefixCase{"tabEnds", "\tab", 3, "ab"},
        PrefixCase{"controlByteEnds", "a\x01" "b", 3, "b"},
        PrefixCase{"cyrillicBytesBelong", "  \xD0\xBA\xD0\xBE", 6, "\xD0\xBA\xD0\xBE"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
  const char* name;
  std::string line;
  std::size_t caret;
  // True lets the range run on to the right of the caret, false ends it there: "abc" at 1 gives
  // {0, 3} or {0, 1}.
  bool whole;
  // The end is exclusive, so two equal numbers mean an empty range at that column.
  ByteRange range;
};

class IdentifierRule : public ::testing::TestWithParam<RangeCase> {};

TEST_P(IdentifierRule, AcceptedRange) {
  const RangeCase& c = GetParam();
  EXPECT_EQ(AcceptedRange(c.line, c.caret, c.whole), c.range);
}

const std::string kCyrillicWord = "\xD0\xB8\xD0\xBC\xD1\x8F";  // three letters, six bytes

// Punctuation stops this range where the prefix rule would go on: "a+b" at 3 gives {2, 3}, just
// the b, and "cout;" at 5 gives the empty {5, 5}. A caret beyond the line is returned as it is,
// not pulled back: 4 in "ab" gives {4, 4}. Multi-byte letters are taken whole, and a broken UTF-8
// sequence ends the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdentifierRule,
    ::testing::Values(
        RangeCase{"wholeWordAroundCaret", "abc", 1, true, {0, 3}},
        RangeCase{"leftPartOnly", "abc", 1, false, {0, 1}},
        RangeCase{"afterBlanks", "   us", 5, true, {3, 5}},
        RangeCase{"stopsAtBlankRight", "ab cd", 1, true, {0, 2}},
        RangeCase{"onlyLastLetterAfterPlus", "a+b", 3, true, {2, 3}},
        RangeCase{"semicolonNotReplaced", "cout;", 5, true, {5, 5}},
        RangeCase{"underscoreAndDigits", "x my_var2 y", 5, true, {2, 9}},
        RangeCase{"dotStops", "Console.Wr", 10, true, {8, 10}},
        RangeCase{"cyrillicLetters", "  " + kCyrillicWord + "!", 4, true, {2, 8}},
        RangeCase{"cyrillicLeftPart", "  " + kCyrillicWord, 4, false, {2, 4}},
        RangeCase{"emptyLine", "", 0, true, {0, 0}},
        RangeCase{"beyondLineEnd", "ab", 4, true, {4, 4}},
        RangeCase{"strayContinuationByteStops", "a\x80" "b", 3, true, {2, 3}},
        RangeCase{"truncatedSequenceStops", "\xD0" "ab", 3, true, {1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentifierChars, LettersAndDigitsOfAnyScript) {
  for (char32_t c : {U'a', U'Z', U'0', U'_', U'ж', U'Ж', U'λ', U'٣', U'中'}) {
    EXPECT_TRUE(csedit::IsIdentifierChar(c)) << static_cast<unsigned>(c);
  }
  // U+FFFD is the Unicode replacement character, a common result of decoding invalid bytes, so it
  // must not count as a letter.
  for (char32_t c : {U' ', U'+', U'.', U';', U'\t', U'—', U'€', char32_t(0xFFFD)}) {
    EXPECT_FALSE(csedit::IsIdentifierChar(c)) << static_cast<unsigned>(c);
  }
}

}  // namespace
