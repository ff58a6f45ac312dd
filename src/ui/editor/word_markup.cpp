// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Marking the occurrences of a word on the lines on screen.
#include "ui/editor/word_markup.h"

#include <QColor>
#include <algorithm>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// Bounds the marked stretch on screens that show very long lines.
constexpr long kMaxMarkedBytes = 1L << 20;

}  // namespace

void WordMarkup::SetUp() {
  view_.Send(B::SCI_INDICSETSTYLE, kMarkupIndicator, B::INDIC_ROUNDBOX);
  view_.SendColour(B::SCI_INDICSETFORE, kMarkupIndicator, QColor(0, 120, 215));
  view_.Send(B::SCI_INDICSETALPHA, kMarkupIndicator, 70);
  view_.Send(B::SCI_INDICSETUNDER, kMarkupIndicator, 1);
}

std::string WordMarkup::WordAtCaret() const {
  const long pos = view_.Caret().pos;
  // The 1 restricts the search to word characters: with none on either side of the caret both
  // calls return pos, and the word is empty.
  const long start = view_.Ask(B::SCI_WORDSTARTPOSITION, pos, 1);
  const long end = view_.Ask(B::SCI_WORDENDPOSITION, pos, 1);
  return end > start ? view_.Text(start, end) : std::string();
}

void WordMarkup::Toggle() {
  std::string word = WordAtCaret();
  if (word.empty() || word == word_) {
    Off();
    return;
  }
  // Switching from one word to another needs no Off: Refresh clears the old marks before it sets
  // new ones.
  word_ = std::move(word);
  Refresh();
}

void WordMarkup::Off() {
  Unmark();
  word_.clear();
}

void WordMarkup::Unmark() {
  if (markedEnd_ > markedStart_) {
    view_.Send(B::SCI_SETINDICATORCURRENT, kMarkupIndicator);
    view_.Send(B::SCI_INDICATORCLEARRANGE, markedStart_, markedEnd_ - markedStart_);
  }
  markedStart_ = markedEnd_ = 0;
}

// Text inserted at either edge counts as inside the stretch. With [100, 200), 10 bytes at 100 give
// [100, 210), while at 50 they give [110, 210).
void WordMarkup::Inserted(long pos, long length) {
  if (pos <= markedEnd_) markedEnd_ += length;
  if (pos < markedStart_) markedStart_ += length;
}

void WordMarkup::Deleted(long pos, long length) {
  // An edge inside the deleted text falls back to pos. With [100, 200), deleting 30 bytes at 90
  // gives [90, 170).
  auto shift = [&](long& at) { at = at <= pos ? at : std::max(pos, at - length); };
  shift(markedStart_);
  shift(markedEnd_);
}

void WordMarkup::Refresh() {
  if (word_.empty()) return;
  Unmark();
  const int first = view_.FirstVisibleLine();
  // One line beyond the screenful is included, held to the document's last line.
  const int last = std::min(view_.LineCount() - 1, first + view_.LinesOnScreen() + 1);
  const long start = view_.LineStart(first);
  const long end = std::min(view_.LineEnd(last), start + kMaxMarkedBytes);
  view_.Send(B::SCI_SETINDICATORCURRENT, kMarkupIndicator);
  view_.Send(B::SCI_SETSEARCHFLAGS, B::SCFIND_WHOLEWORD | B::SCFIND_MATCHCASE);
  long from = start;
  while (from < end) {
    // A match moves the target onto itself, so the rest of the stretch is set again each round.
    view_.Send(B::SCI_SETTARGETRANGE, from, end);
    const long found = view_.SendText(B::SCI_SEARCHINTARGET, word_.size(), word_.c_str());
    if (found < 0) break;
    const long foundEnd = view_.Ask(B::SCI_GETTARGETEND);
    view_.Send(B::SCI_INDICATORFILLRANGE, found, foundEnd - found);
    // The search moves on by at least one byte, so the loop ends even on an empty match.
    from = std::max(foundEnd, found + 1);
  }
  // The whole searched stretch is recorded, not single matches, so Unmark can clear it with one
  // message.
  markedStart_ = start;
  markedEnd_ = end;
}

}  // namespace csedit::editor
