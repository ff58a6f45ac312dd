// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two rules that find "the word at the caret" on a line of UTF-8 bytes.
// Columns are 0-based byte offsets into the line; a column past the line's end
// is a caret standing beyond the end of the line.
#include <cstddef>
#include <string_view>

namespace csedit {

// Characters that end a word for the prefix rule.
inline constexpr std::string_view kEndOfTokenChars = "()[].";

// The prefix rule (what completion matches and what a template is named by):
// from the caret leftwards over bytes above 32 that are not end-of-token
// characters. Other punctuation belongs to the word ("x=ab" is one word).
// Empty when the caret stands beyond the end of the line.
std::string_view WordBeforeCaret(std::string_view line, std::size_t caretColumn);

// True for a character that can be part of an identifier: ASCII letters and
// digits, "_", and any other letter or digit of any script.
bool IsIdentifierChar(char32_t c);

struct ByteRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const ByteRange&) const = default;
};

// The identifier rule (what an accepted entry replaces): from the caret
// leftwards over identifier characters; with wholeWord also rightwards over
// them up to the end of the line, otherwise ending at the caret.
// A caret beyond the end of the line has only blanks to its left: the range
// is empty, at the caret.
ByteRange AcceptedRange(std::string_view line, std::size_t caretColumn, bool wholeWord);

}  // namespace csedit
