// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Searching for the partner of a bracket across lines, skipping nested pairs.
#include "core/editing/bracket_match.h"

namespace csedit::editor {
namespace {

// Returns 0 for any other character, which is what IsBracket tests for.
char PartnerOf(char c) {
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return 0;
  }
}

}  // namespace

bool IsBracket(char c) { return PartnerOf(c) != 0; }

bool IsOpeningBracket(char c) { return c == '(' || c == '[' || c == '{'; }

std::optional<std::size_t> MatchingBracket(std::string_view text, std::size_t at,
                                           std::string_view styles) {
  if (at >= text.size() || !IsBracket(text[at])) return std::nullopt;
  const char bracket = text[at];
  const char partner = PartnerOf(bracket);
  // When the starting bracket lies beyond the styled bytes there is no style to compare with, and
  // brackets of any style count.
  const bool styled = at < styles.size();
  // Bytes not styled yet count as matching, so a partner there can still be found.
  auto sameStyle = [&](std::size_t i) { return !styled || i >= styles.size() || styles[i] == styles[at]; };
  const std::ptrdiff_t step = IsOpeningBracket(bracket) ? 1 : -1;
  int depth = 0;
  // The index is signed so that a backward search can step to -1 and end the loop; an unsigned one
  // would wrap around.
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(at) + step;
       i >= 0 && i < static_cast<std::ptrdiff_t>(text.size()); i += step) {
    const char c = text[i];
    if ((c != bracket && c != partner) || !sameStyle(i)) continue;
    // Depth counts nested pairs of this kind. In "(a(b))" from 0, index 2 raises it to 1, index 4
    // lowers it to 0 and index 5 is returned. Other kinds are not looked at, so "([)]" from 0
    // gives 2.
    if (c == bracket) {
      ++depth;
    } else if (depth == 0) {
      return static_cast<std::size_t>(i);
    } else {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace csedit::editor
