// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Highlighting the bracket pair at the caret and jumping between them.
#include "ui/editor/brackets.h"

#include <algorithm>
#include <string>

#include "core/editing/bracket_match.h"

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

constexpr long kFirstReach = 4096;
// Compared only after a search has failed, so the reaches tried are 4096, 32768, 262144 and
// 2097152 bytes.
constexpr long kMaxReach = 1L << 20;

// Text and styles of [start, end): styles only for what is styled already.
void ReadStyled(SciChannel& view, long start, long end, std::string& text, std::string& styles) {
  text = view.Text(start, end);
  const long styledEnd = std::min(end, view.Ask(B::SCI_GETENDSTYLED));
  styles.clear();
  if (styledEnd <= start) return;
  // Scintilla writes each byte followed by its style, then two closing NULs: 10 bytes of text need
  // 22. The styles are thus at the odd indexes. They can be fewer than the text's bytes, where
  // styling has not got that far.
  std::string pairs(2 * static_cast<std::size_t>(styledEnd - start) + 2, '\0');
  view.CopyRange(B::SCI_GETSTYLEDTEXT, start, styledEnd, pairs.data());
  styles.resize(static_cast<std::size_t>(styledEnd - start));
  for (std::size_t i = 0; i < styles.size(); ++i) styles[i] = pairs[2 * i + 1];
}

std::optional<long> PartnerOf(SciChannel& view, long pos) {
  const bool forward = IsOpeningBracket(view.CharAt(pos));
  const long length = view.Length();
  std::string text, styles;
  // A near partner is found after reading little text. Each wider try reads and matches its window
  // from the bracket again, keeping nothing from the one before.
  for (long reach = kFirstReach;; reach *= 8) {
    // The window has the bracket at its edge: as the first byte when searching forward, as the
    // last when searching back.
    const long start = forward ? pos : std::max(0L, pos - reach);
    const long end = forward ? std::min(length, pos + reach) : pos + 1;
    ReadStyled(view, start, end, text, styles);
    if (auto at = MatchingBracket(text, static_cast<std::size_t>(pos - start), styles)) {
      return start + static_cast<long>(*at);
    }
    const bool wholeWay = forward ? end == length : start == 0;
    if (wholeWay || reach >= kMaxReach) return std::nullopt;
  }
}

}  // namespace

std::optional<BracketPair> BracketsAtCaret(SciChannel& view) {
  const SelPos caret = view.Caret();
  if (caret.vs > 0) return std::nullopt;
  // The right side wins, but a bracket there without a partner does not end the search: the left
  // one is still tried.
  for (bool right : {true, false}) {
    const long pos = right ? caret.pos : caret.pos - 1;
    if (pos < 0 || pos >= view.Length() || !IsBracket(view.CharAt(pos))) continue;
    if (auto partner = PartnerOf(view, pos)) return BracketPair{pos, *partner, right};
  }
  return std::nullopt;
}

std::optional<BracketPair> HighlightBrackets(SciChannel& view) {
  auto pair = BracketsAtCaret(view);
  if (pair) {
    view.Send(B::SCI_BRACEHIGHLIGHT, pair->bracket, pair->partner);
  } else {
    // Two invalid positions take away the highlight drawn before.
    view.Send(B::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(-1), -1);
  }
  return pair;
}

void GoToMatchingBracket(SciChannel& view) {
  auto pair = BracketsAtCaret(view);
  if (!pair) return;
  // In "(a)" a caret at 0 has the opening bracket on its right and goes to 2, before the closing
  // one. A caret at 3 has the closing bracket on its left and goes to 1, just after the opening
  // one.
  view.SetCaret({pair->rightOfCaret ? pair->partner : pair->partner + 1, 0});
  view.RememberCaretColumn();
  view.ScrollToCaret();
}

}  // namespace csedit::editor
