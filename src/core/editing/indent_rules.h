// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Tab, Enter and Backspace put the caret's indentation: pure rules on
// the text of the lines, in screen columns (a tab reaches the next multiple of
// the tab width; every other character is one column).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace csedit::editor {

inline constexpr int kTabWidth = 8;
// The upward searches stop after this many lines, so that a key never costs
// time that grows with the length of the text.
inline constexpr int kMaxLinesLookedAt = 5000;

// The lines a rule reads, indexed from 0.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The line's first maxBytes bytes (all of it when shorter), without its break.
  virtual std::string Text(int line, std::size_t maxBytes) const = 0;
};

bool IsBlank(char c);
// Columns the text takes on screen.
int ScreenWidth(std::string_view text, int tabWidth = kTabWidth);
// Bytes of the blanks and tabs the line starts with.
std::size_t LeadingBlankBytes(std::string_view line);
// Columns of the blanks and tabs the line starts with.
int IndentWidth(std::string_view line, int tabWidth = kTabWidth);

// Tab: how many blanks to insert with the caret in caretColumn (1-based) of
// caretLine. Looks upward for the first line reaching past the caret column
// and aims at the start of its next word after the caret column; otherwise
// (or when that is not to the right) the next tab stop.
int SmartTabCount(const LineSource& lines, int caretLine, int caretColumn);

// Enter and Ctrl+N: the indentation (in columns) of a new line that follows
// `head` (the part of line headLine before the break): that of the nearest
// non-empty line among head and the lines above it; 0 when there is none.
int AutoIndentWidth(std::string_view head, const LineSource& lines, int headLine);

// Backspace with the caret at caretByte of `line` (line number lineIndex):
// when the caret stands exactly at the end of the line's leading blanks, the
// indentation to go back to: that of the nearest non-empty line above indented
// less, or 0. Nothing when the rule does not apply.
std::optional<int> UnindentTarget(std::string_view line, std::size_t caretByte,
                                  const LineSource& lines, int lineIndex);

}  // namespace csedit::editor
