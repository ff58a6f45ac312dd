// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The token a compiler's column points at in one line, as the colouring
// splits the line: a word, a number, a string or character literal whole, a
// comment, a two- or three-character operator, else one character. C#
// compilers count columns from 1 in UTF-16 code units (a tab is one, a
// character beyond the Basic Multilingual Plane two) and mcs does not always
// name the token's first unit: before "Unexpected symbol" it names the blank
// in front of the token, for CS1519 the token's last letter, at a line start
// sometimes column 0. So a column inside a token stands for the whole token,
// one on blanks for the token after them, and one past the line's last token
// (trailing blanks, the end of the line or beyond it) for that last token.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace csedit::editor {

// What a line starts inside: what the lexer carries over its line break.
enum class LineOpening : std::uint8_t {
  Code,
  BlockComment,    // up to "*/"
  VerbatimString,  // @"..." up to a lone '"'
  QuotedString,    // "..." continued with a backslash
  LineComment,     // a "//" line continued with a backslash: all of it
};

// The opening of a line after a line break that the C/C++ lexer gave this
// style (QsciLexerCPP's numbers, as in cpp_styles.h).
LineOpening OpeningAfterBreakStyle(std::uint8_t style);

// A stretch of the line's bytes.
struct ByteSpan {
  std::size_t begin = 0, end = 0;
  friend bool operator==(const ByteSpan&, const ByteSpan&) = default;
};

// Any column past every line's end.
inline constexpr int kPastTheLineEnd = 0x7fffffff;

// The token of `line` (UTF-8, without its line break) that the 1-based
// UTF-16 `column` points at; column 0 (or none) is the line's first token.
// Nullopt when the line holds nothing but blanks.
std::optional<ByteSpan> TokenAtColumn(std::string_view line, LineOpening opening, int column);

// The bytes of a line that hold its first `column` UTF-16 units and the
// longest token that can follow them is cut to: at most three bytes a unit.
std::size_t BytesForColumn(int column);

}  // namespace csedit::editor
