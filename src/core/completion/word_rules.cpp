// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prefix rule and the identifier rule for the word at the caret.
#include "core/completion/word_rules.h"

#include <QChar>

#include "core/editing/utf8_bytes.h"

namespace csedit {
namespace {

// Decodes the UTF-8 character starting at 'at'; sets 'length'. Malformed
// bytes decode as U+FFFD, one byte long, which is never an identifier char.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
  auto lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (need == 0 || lead > 0xF4 || at + need >= text.size()) return 0xFFFD;
  char32_t c = lead & (0x3F >> need);
  for (std::size_t i = 1; i <= need; ++i) {
    auto b = static_cast<unsigned char>(text[at + i]);
    if (!IsUtf8ContinuationByte(b)) return 0xFFFD;
    c = (c << 6) | (b & 0x3F);
  }
  length = need + 1;
  return c;
}

// Start of the character that ends just before 'at' (at > 0).
std::size_t PreviousCharStart(std::string_view text, std::size_t at) {
  std::size_t start = at - 1;
  std::size_t steps = 0;
  while (start > 0 && steps < 3 && IsUtf8ContinuationByte(static_cast<unsigned char>(text[start]))) {
    --start;
    ++steps;
  }
  std::size_t length = 0;
  DecodeAt(text, start, length);
  // A stray continuation byte stands alone.
  return start + length == at ? start : at - 1;
}

bool IsIdentifierAt(std::string_view text, std::size_t at, std::size_t& length) {
  return IsIdentifierChar(DecodeAt(text, at, length));
}

}  // namespace

std::string_view WordBeforeCaret(std::string_view line, std::size_t caretColumn) {
  if (caretColumn > line.size()) return {};
  std::size_t start = caretColumn;
  while (start > 0) {
    auto b = static_cast<unsigned char>(line[start - 1]);
    if (b <= 32 || kEndOfTokenChars.find(static_cast<char>(b)) != std::string_view::npos) break;
    --start;
  }
  return line.substr(start, caretColumn - start);
}

bool IsIdentifierChar(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  return c != 0xFFFD && QChar::isLetterOrNumber(c);
}

ByteRange AcceptedRange(std::string_view line, std::size_t caretColumn, bool wholeWord) {
  if (caretColumn > line.size()) return {caretColumn, caretColumn};
  ByteRange range{caretColumn, caretColumn};
  while (range.start > 0) {
    std::size_t previous = PreviousCharStart(line, range.start);
    std::size_t length = 0;
    if (!IsIdentifierAt(line, previous, length)) break;
    range.start = previous;
  }
  if (wholeWord) {
    std::size_t length = 0;
    while (range.end < line.size() && IsIdentifierAt(line, range.end, length)) range.end += length;
  }
  return range;
}

}  // namespace csedit
