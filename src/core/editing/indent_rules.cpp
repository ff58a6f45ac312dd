// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The indentation rules of Tab, Enter and Backspace.
#include "core/editing/indent_rules.h"

#include <algorithm>

#include "core/editing/utf8_bytes.h"

namespace csedit::editor {
namespace {

bool IsContinuationByte(char c) { return IsUtf8ContinuationByte(static_cast<unsigned char>(c)); }

// Column after a character that starts at (1-based) column `column`.
int NextColumn(char c, int column, int tabWidth) {
  // A tab goes to the next stop: with a width of 4, column 3 leads to 5, and so does column 1.
  // tabWidth must not be 0, as it is a divisor.
  if (c == '\t') return column + tabWidth - (column - 1) % tabWidth;
  return column + 1;
}

// Bytes read of a line above when only the caret's neighbourhood matters.
std::size_t BytesAround(int caretColumn) { return 4 * static_cast<std::size_t>(caretColumn) + 4096; }
// Indentation is measured within this many bytes, which bounds the work on very long lines.
constexpr std::size_t kIndentBytes = 4096;

int FirstLineLookedAt(int below) { return std::max(0, below - kMaxLinesLookedAt); }

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Continuation bytes add no width, so a multi-byte character takes one column. With a tab width of
// 4, "\tab" is 6 wide.
int ScreenWidth(std::string_view text, int tabWidth) {
  int column = 1;
  for (char c : text) {
    if (!IsContinuationByte(c)) column = NextColumn(c, column, tabWidth);
  }
  return column - 1;
}

std::size_t LeadingBlankBytes(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && IsBlank(line[n])) ++n;
  return n;
}

int IndentWidth(std::string_view line, int tabWidth) {
  return ScreenWidth(line.substr(0, LeadingBlankBytes(line)), tabWidth);
}

// Aligns the caret with the start of the next word on the nearest line above that reaches past it.
// caretColumn is a 1-based screen column, not a byte offset. The result is the number of columns
// to move.
int SmartTabCount(const LineSource& lines, int caretLine, int caretColumn) {
  // Used when no line above is long enough; a caret already on a stop moves a full kTabWidth.
  const int toNextStop = kTabWidth - (caretColumn - 1) % kTabWidth;
  for (int k = caretLine - 1; k >= FirstLineLookedAt(caretLine); --k) {
    const std::string text = lines.Text(k, BytesAround(caretColumn));
    // Shorter lines are passed over. This also guarantees that the loop below stops on a
    // character, so text[i] exists there.
    if (ScreenWidth(text) <= caretColumn - 1) continue;
    // Find the character that covers the caret column.
    std::size_t i = 0;
    int column = 1;
    while (i < text.size()) {
      int next = NextColumn(text[i], column, kTabWidth);
      if (next > caretColumn) break;
      column = next;
      ++i;
      while (i < text.size() && IsContinuationByte(text[i])) ++i;
    }
    // Skip the rest of its word, then the blanks after it.
    auto advance = [&] {
      column = NextColumn(text[i], column, kTabWidth);
      ++i;
      while (i < text.size() && IsContinuationByte(text[i])) ++i;
    };
    while (i < text.size() && !IsBlank(text[i])) advance();
    while (i < text.size() && IsBlank(text[i])) advance();
    // With "int  value" above and the caret at column 2, the covering character is "n"; the rest
    // of the word and two blanks lead to column 6, giving 4.
    const int count = column - caretColumn;
    return count > 0 ? count : toNextStop;
  }
  return toNextStop;
}

int AutoIndentWidth(std::string_view head, const LineSource& lines, int headLine) {
  // A head of blanks alone is not empty and so decides the width by itself. Above it, too, only
  // lines without any bytes are skipped.
  if (!head.empty()) return IndentWidth(head);
  for (int k = headLine - 1; k >= FirstLineLookedAt(headLine); --k) {
    const std::string text = lines.Text(k, kIndentBytes);
    if (!text.empty()) return IndentWidth(text);
  }
  return 0;
}

std::optional<int> UnindentTarget(std::string_view line, std::size_t caretByte,
                                  const LineSource& lines, int lineIndex) {
  const std::size_t blanks = LeadingBlankBytes(line);
  // Applies only with the caret exactly at the end of the leading blanks; nullopt means there is
  // nothing to unindent here.
  if (blanks == 0 || caretByte != blanks) return std::nullopt;
  const int width = IndentWidth(line);
  for (int k = lineIndex - 1; k >= FirstLineLookedAt(lineIndex); --k) {
    const std::string text = lines.Text(k, kIndentBytes);
    if (text.empty()) continue;
    const int indent = IndentWidth(text);
    // Lines indented as far or further are passed over: from width 8, with 8, 12 and 4 going
    // upwards, the target is 4.
    if (indent < width) return indent;
  }
  // No shallower line was found within the limit, so all the indentation goes.
  return 0;
}

}  // namespace csedit::editor
