// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The token a compiler's column names: a table of lines with the columns mcs
// and csc print for them (UTF-16 units, a tab one) and the text underlined.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/editing/cpp_styles.h"
#include "core/editing/token_at_column.h"

namespace {

using csedit::editor::BytesForColumn;
using csedit::editor::CppStyle;
using csedit::editor::kPastTheLineEnd;
using csedit::editor::LineOpening;
using csedit::editor::OpeningAfterBreakStyle;
using csedit::editor::StyleNumber;
using csedit::editor::TokenAtColumn;

// Columns count from 1; 0 stands for the line's first token. `token` is the expected text,
// compared without its place in the line.
struct Case {
  const char* name;
  std::string_view line;
  int column;
  const char* token;  // nullptr: none
  // Most rows leave this out and start in plain code; the last group gives what the line before
  // left open.
  LineOpening opening = LineOpening::Code;
};

// In "    int a = zz1;" four blanks and "int a = " take columns 1 to 12, so zz1 starts at 13. In
// the emoji rows the opening quote is column 14, the two emoji take 15 to 18 and the closing quote
// 19, which puts vv4 at 30; counting characters would give 28. A column on a blank names the token
// after it, unless nothing but blanks follows: then it is the token before.
const Case kCases[] = {
    // Where mcs's column is the token's first unit.
    {"word", "    int a = zz1;", 13, "zz1"},
    {"keyword", "    int a = zz1;", 5, "int"},
    {"string whole from its quote (CS0029)", "\t\tint n = \"text\";", 11, "\"text\""},
    {"string from inside it", "\t\tint n = \"text\";", 13, "\"text\""},
    {"string with an escaped quote", R"(s = "a\"b" + c;)", 5, R"("a\"b")"},
    {"unclosed string runs to the line's end", "s = \"abc", 5, "\"abc"},
    {"character literal", "c = '\\n';", 5, "'\\n'"},
    {"verbatim string", "p = @\"C:\\dir\"\"x\"\"\";", 5, "@\"C:\\dir\"\"x\"\"\""},
    {"interpolated string", "s = $\"{a} b\";", 5, "$\"{a} b\""},
    {"number", "x = 3.14e+10f;", 6, "3.14e+10f"},
    {"hex number stops at an operator", "x = 0xFF+1;", 5, "0xFF"},
    {"two-character operator", "if (a == b)", 8, "=="},
    {"three-character operator", "a <<= 2;", 3, "<<="},
    {"one-character operator", "a = b;", 3, "="},
    {"brackets one at a time", "f();", 2, "("},
    {"verbatim identifier", "int @class = 1;", 5, "@class"},
    {"preprocessor directive", "#region Main", 1, "#region"},
    {"line comment", "x = 1; // note", 9, "// note"},
    {"block comment", "x /* a */ = 1;", 3, "/* a */"},
    // Units, not characters or bytes: an emoji is two, a Cyrillic letter one,
    // a tab one.
    {"after emoji (mcs 30)", "\t\tstring s = \"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"; int d = vv4;", 30, "vv4"},
    {"after emoji, inside its word", "\t\tstring s = \"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\"; int d = vv4;", 32, "vv4"},
    {"on the emoji's second unit", "s = \"\xF0\x9F\x98\x80\";", 7, "\"\xF0\x9F\x98\x80\""},
    {"after tabs", "\t\tint b = zz2; int c = \tqq;", 25, "qq"},
    {"after Cyrillic (mcs 28)", "    static void Другой() { Foo(); }", 28, "Foo"},
    {"Cyrillic word whole", "    static void Другой() { Foo(); }", 19, "Другой"},
    // mcs's other shapes.
    {"Unexpected symbol: the blank before (cs1525)", " void M() { int x = ; }", 20, ";"},
    {"Unexpected symbol: the tab before (cs1525-5)", "\t\tint y = 1\t}", 12, "}"},
    {"Unexpected symbol: blanks and tabs before", "; \t\tint y", 2, "int"},
    {"CS1519: the token's last letter", "\tpublic unchecked int x;", 17, "unchecked"},
    {"column 0: the line's first token (cs1010)", "\t\"abc", 0, "\"abc"},
    {"column 0 past the indentation", "        Foo();", 0, "Foo"},
    // Past the end, or on trailing blanks: the token before.
    {"one past the end (; expected)", "    int x = 5", 14, "5"},
    {"far past the end (mcs 5,246)", "  }", 246, "}"},
    {"past the end after a string", "    x = \"ab\"", 13, "\"ab\""},
    {"on trailing blanks", "    Foo()  \t", 11, ")"},
    {"any column past the end", "namespace A.B", kPastTheLineEnd, "B"},
    // Nothing to underline.
    {"empty line", "", 1, nullptr},
    {"blank line", " \t ", 2, nullptr},
    {"blank line, column 0", "   ", 0, nullptr},
    // Lines that start inside what the line before opened.
    {"in a block comment", "  still comment */ x = 1;", 3, "  still comment */", LineOpening::BlockComment},
    {"after a block comment closes", "  still comment */ x = 1;", 20, "x", LineOpening::BlockComment},
    {"an unclosed block comment", "  all comment", 0, "  all comment", LineOpening::BlockComment},
    {"in a verbatim string", "b\"\"c\" + d;", 1, "b\"\"c\"", LineOpening::VerbatimString},
    {"after a verbatim string", "b\"\"c\" + d;", 9, "d", LineOpening::VerbatimString},
    {"in a continued string", "bc\" + d;", 2, "bc\"", LineOpening::QuotedString},
    {"in a continued line comment", "more", 2, "more", LineOpening::LineComment},
};

// The span holds byte offsets into the line, with `end` one past the token, although the column is
// in UTF-16 units. No span stays nullopt, which keeps "no token" apart from an empty one.
std::optional<std::string> TokenOf(const Case& c) {
  const auto span = TokenAtColumn(c.line, c.opening, c.column);
  if (!span) return std::nullopt;
  return std::string(c.line.substr(span->begin, span->end - span->begin));
}

TEST(TokenAtColumn, CoversTheWholeTokenTheCompilerNames) {
  for (const Case& c : kCases) {
    // The null check has to come first, as a std::string must not be built from a null pointer.
    const std::optional<std::string> expected = c.token != nullptr ? std::optional<std::string>(c.token) : std::nullopt;
    EXPECT_EQ(TokenOf(c), expected) << c.name;
  }
}

TEST(TokenAtColumn, ALineCutAfterTheColumnStillHoldsItsToken) {
  // The editor reads a long line only as far as BytesForColumn says: every
  // unit can be three bytes.
  std::string line;
  // Each round adds 3 units but 5 bytes, for 9000 units and 15000 bytes in all, so a cut that took
  // units for bytes would fall short of the later columns.
  for (int i = 0; i < 3000; ++i) line += "Жж ";
  // Column 0 asks for the first token, 1 and 2 lie in the first word, and 3 is the blank after it,
  // which needs the whole next word inside the cut. 4000 and 8998 are first letters of words: 3999
  // and 8997 are multiples of 3. 9000 is the trailing blank, which goes back to the last word.
  for (int column : {0, 1, 2, 3, 4000, 8998, 9000}) {
    const std::string_view cut = std::string_view(line).substr(0, BytesForColumn(column));
    // Compares whole spans, so a token that the cut shortened fails by its end even if its start
    // is right.
    EXPECT_EQ(TokenAtColumn(cut, LineOpening::Code, column), TokenAtColumn(line, LineOpening::Code, column))
        << column;
  }
  // As a length for substr the largest size means "to the end", so a column past the end reads the
  // line uncut.
  EXPECT_EQ(BytesForColumn(kPastTheLineEnd), std::numeric_limits<std::size_t>::max());
}

// The style of the line break before a line stands in for lexing from the top of the text. It
// gives the `opening` that TokenAtColumn needs. An unclosed string ends with its line, so the next
// one starts as code; both kinds of block comment lead to the same opening.
TEST(TokenAtColumn, TheLineBreakStyleTellsWhatALineStartsIn) {
  const struct {
    CppStyle style;
    LineOpening opening;
  } kStyles[] = {
      {CppStyle::Default, LineOpening::Code},
      {CppStyle::Comment, LineOpening::BlockComment},
      {CppStyle::CommentDoc, LineOpening::BlockComment},
      {CppStyle::VerbatimString, LineOpening::VerbatimString},
      {CppStyle::DoubleQuotedString, LineOpening::QuotedString},
      {CppStyle::CommentLine, LineOpening::LineComment},
      {CppStyle::UnclosedString, LineOpening::Code},
      {CppStyle::PreProcessor, LineOpening::Code},
  };
  // Each style is tried twice, plain and with bit 64 added; that bit must not change the answer.
  for (const auto& s : kStyles) {
    // The cast to int makes a failure print the style as a number, since a std::uint8_t would be
    // streamed as a character.
    EXPECT_EQ(OpeningAfterBreakStyle(StyleNumber(s.style)), s.opening) << int(StyleNumber(s.style));
    // The same inside code that #if switches off.
    EXPECT_EQ(OpeningAfterBreakStyle(StyleNumber(s.style) | 64), s.opening) << int(StyleNumber(s.style));
  }
}

}  // namespace
