// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The places inside a line where the C/C++ colouring can start over.
#include "core/editing/lex_restart.h"

namespace csedit::editor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWord(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

// A restart needs a word's first letter straight after a blank styled as plain code. The style at
// the word itself is not looked at.
bool IsLexRestartPoint(std::string_view text, std::string_view styles, std::size_t at) {
  // Position 0 has no byte before it. The styles may end just before `at`, as only the one at - 1
  // is read.
  if (at == 0 || at >= text.size() || at > styles.size()) return false;
  return IsBlank(text[at - 1]) && static_cast<unsigned char>(styles[at - 1]) == kPlainCodeStyle &&
         StartsWord(text[at]);
}

std::optional<std::size_t> LexRestartAtOrBefore(std::string_view text, std::string_view styles, std::size_t at) {
  // Tries `at` down to 1: for 2 it tests 2, then 1, and for 0 nothing, without the unsigned
  // counter wrapping inside the loop.
  for (std::size_t p = at + 1; p-- > 1;) {
    if (IsLexRestartPoint(text, styles, p)) return p;
  }
  return std::nullopt;
}

std::optional<std::size_t> LexAgreementFrom(std::string_view text, std::string_view newStyles,
                                            std::string_view oldStyles, std::size_t from, AfterStretch after) {
  // Both stylings must allow a restart at the same byte.
  for (std::size_t p = from; p < text.size(); ++p) {
    if (IsLexRestartPoint(text, newStyles, p) && IsLexRestartPoint(text, oldStyles, p)) return p;
  }
  switch (after) {
    case AfterStretch::Nothing: return text.size();
    case AfterStretch::NextLine:
      // Without a common restart point, equal styles on the last byte suffice here, provided both
      // stylings cover the whole text.
      if (!text.empty() && newStyles.size() == text.size() && oldStyles.size() == text.size() &&
          newStyles.back() == oldStyles.back()) {
        return text.size();
      }
      return std::nullopt;
    case AfterStretch::MoreOfItsLine: break;
  }
  return std::nullopt;
}

}  // namespace csedit::editor
