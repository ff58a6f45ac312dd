// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting one line into the tokens the colouring shows, and finding the
// one a compiler's column names.
#include "core/editing/token_at_column.h"

#include <array>
#include <limits>

#include "core/editing/cpp_styles.h"

namespace csedit::editor {
namespace {

// The longest token a column's bytes are read for past the column itself: a
// longer one (a string literal of pages) is underlined up to there.
constexpr std::size_t kTokenLookahead = 4096;

// The operators the C# compilers and the colouring take as one token; the
// longer of two that start alike first.
constexpr std::array<std::string_view, 26> kOperators = {
    "<<=", ">>=", "?\?=", "==", "!=", "<=", ">=", "&&", "||", "++", "--", "+=", "-=",
    "*=",  "/=",  "%=",  "&=", "|=", "^=", "<<", ">>", "=>", "->", "??", "::", "?.",
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits, '_' and every byte of a character beyond ASCII (the
// colouring takes them all as parts of words, as C# takes Cyrillic letters).
bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return IsDigit(c) || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

// UTF-16 units of the character a byte starts: none for a continuation byte,
// two for a character beyond the Basic Multilingual Plane.
int UnitsOfByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x80 && u < 0xC0) return 0;
  return u >= 0xF0 ? 2 : 1;
}

// The byte that starts the character holding the 1-based UTF-16 unit
// `column`; nullopt past the line's end.
std::optional<std::size_t> ByteOfColumn(std::string_view line, int column) {
  long units = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int n = UnitsOfByte(line[i]);
    if (n == 0) continue;
    start = i;
    units += n;
    if (units >= column) return start;
  }
  return std::nullopt;
}

// Past a quoted literal whose text starts at `from`: a backslash escapes the
// byte after it; an unclosed one ends with the line.
std::size_t EndOfQuoted(std::string_view line, std::size_t from, char quote) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] == '\\') ++i;
    else if (line[i] == quote) return i + 1;
  }
  return line.size();
}

// Past a verbatim string whose text starts at `from`: "" is a quote in it.
std::size_t EndOfVerbatim(std::string_view line, std::size_t from) {
  for (std::size_t i = from; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    if (i + 1 < line.size() && line[i + 1] == '"') ++i;
    else return i + 1;
  }
  return line.size();
}

std::size_t EndOfBlockComment(std::string_view line, std::size_t from) {
  const std::size_t close = line.find("*/", from);
  return close == std::string_view::npos ? line.size() : close + 2;
}

std::size_t EndOfWord(std::string_view line, std::size_t from) {
  while (from < line.size() && IsWordByte(line[from])) ++from;
  return from;
}

// Digits, letters (suffixes, hex digits, exponents), '.', and a sign right
// after a decimal exponent's 'e'.
std::size_t EndOfNumber(std::string_view line, std::size_t from) {
  const bool hex = line.substr(from, 2) == "0x" || line.substr(from, 2) == "0X";
  std::size_t i = from;
  while (i < line.size()) {
    const char c = line[i];
    const bool sign = (c == '+' || c == '-') && !hex && (line[i - 1] == 'e' || line[i - 1] == 'E');
    if (!IsWordByte(c) && c != '.' && !sign) break;
    ++i;
  }
  return i;
}

// The end of the token that starts at `at` (not a blank) in code.
std::size_t EndOfCodeToken(std::string_view line, std::size_t at, bool firstOnLine) {
  const std::string_view rest = line.substr(at);
  auto startsWith = [&](std::string_view s) { return rest.substr(0, s.size()) == s; };
  if (startsWith("//")) return line.size();
  if (startsWith("/*")) return EndOfBlockComment(line, at + 2);
  if (startsWith("\"")) return EndOfQuoted(line, at + 1, '"');
  if (startsWith("'")) return EndOfQuoted(line, at + 1, '\'');
  if (startsWith("$\"")) return EndOfQuoted(line, at + 2, '"');
  if (startsWith("@\"")) return EndOfVerbatim(line, at + 2);
  if (startsWith("$@\"") || startsWith("@$\"")) return EndOfVerbatim(line, at + 3);
  // A verbatim identifier (@class), a preprocessor directive's name (#region).
  if ((startsWith("@") || (firstOnLine && startsWith("#"))) && rest.size() > 1 && IsWordByte(rest[1])) {
    return EndOfWord(line, at + 1);
  }
  if (IsDigit(rest[0]) || (rest.size() > 1 && rest[0] == '.' && IsDigit(rest[1]))) return EndOfNumber(line, at);
  if (IsWordByte(rest[0])) return EndOfWord(line, at);
  for (std::string_view op : kOperators) {
    if (startsWith(op)) return at + op.size();
  }
  return at + 1;
}

// The end of what a line opens with when it starts inside a construct.
std::size_t EndOfOpening(std::string_view line, LineOpening opening) {
  switch (opening) {
    case LineOpening::BlockComment: return EndOfBlockComment(line, 0);
    case LineOpening::VerbatimString: return EndOfVerbatim(line, 0);
    case LineOpening::QuotedString: return EndOfQuoted(line, 0, '"');
    case LineOpening::LineComment: return line.size();
    case LineOpening::Code: break;
  }
  return 0;
}

}  // namespace

LineOpening OpeningAfterBreakStyle(std::uint8_t style) {
  // Styles 64 and up are the same kinds inside code that #if switches off.
  switch (static_cast<CppStyle>(style & 63)) {
    case CppStyle::Comment:
    case CppStyle::CommentDoc:
    case CppStyle::PreProcessorComment:
      return LineOpening::BlockComment;
    case CppStyle::VerbatimString: return LineOpening::VerbatimString;
    case CppStyle::DoubleQuotedString: return LineOpening::QuotedString;
    case CppStyle::CommentLine:
    case CppStyle::CommentLineDoc:
    case CppStyle::PreProcessorCommentLineDoc:
      return LineOpening::LineComment;
    default: return LineOpening::Code;
  }
}

std::optional<ByteSpan> TokenAtColumn(std::string_view line, LineOpening opening, int column) {
  // The byte whose token is wanted: the first token ends after it whatever it is.
  std::size_t target = 0;
  if (column > 0) target = ByteOfColumn(line, column).value_or(line.size());
  std::optional<ByteSpan> last;
  std::size_t at = EndOfOpening(line, opening);
  if (at > 0) {
    last = ByteSpan{0, at};
    if (at > target) return last;
  }
  bool firstOnLine = opening == LineOpening::Code;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return last;  // blanks to the end: the token before them
    const ByteSpan token{at, EndOfCodeToken(line, at, firstOnLine)};
    if (token.end > target) return token;  // holds the byte, or follows the blanks it is in
    last = token;
    at = token.end;
    firstOnLine = false;
  }
}

std::size_t BytesForColumn(int column) {
  constexpr std::size_t kMaxBytesPerUnit = 3;
  if (column >= kPastTheLineEnd) return std::numeric_limits<std::size_t>::max();
  return kMaxBytesPerUnit * static_cast<std::size_t>(column > 0 ? column : 0) + kTokenLookahead;
}

}  // namespace csedit::editor
