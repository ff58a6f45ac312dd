// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Space on the editor: the popup, its keys and accepting an entry.
#include "ui/completion/word_completion.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>

#include "core/completion/case_match.h"
#include "core/editing/chord_modifiers.h"
#include "ui/completion/completion_popup.h"
#include "ui/completion/editor_caret.h"
#include "core/completion/popup_keys.h"
#include "core/completion/word_rules.h"

namespace csedit {
namespace {

// Filters the key events of the editor and of the popup, and completes the word before the caret
// from a list. Ctrl+Space takes that word as the prefix and opens the popup; from then on keys are
// classified and either move the highlight, edit the text or end the popup. Typed and erased
// characters change the editor and prefix_ together, and each such change searches the folded list
// again. The highlighted row is held in position_, which outlives the popup's closing so that
// Accept can still use it.
bool IsChord(const QKeyEvent& key, Qt::KeyboardModifier modifier) {
  return key.key() == Qt::Key_Space && ChordModifiers(key.modifiers()) == modifier;
}

std::string ToUtf8(const QString& text) {
  QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
}

// QString counts UTF-16 units, so a character outside the basic plane takes two, and taking one
// would cut it in half.
QString FirstCharacter(const QString& text) {
  if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) return text.left(2);
  return text.left(1);
}

}  // namespace

WordCompletion::WordCompletion(QsciScintilla* editor)
    : QObject(editor), editor_(editor), popup_(new CompletionPopup(editor)) {
  // The default list is passed through the setter so that the folded copy and the popup's rows are
  // filled from it too.
  SetItemList(items_);
  editor_->installEventFilter(this);
  popup_->installEventFilter(this);
  connect(popup_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no row is current; skipping it keeps position_ on the last real row.
    if (row >= 0) position_ = row;
  });
  connect(popup_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    SetPosition(popup_->row(item));
    Accept(true);
  });
  // However the popup gets hidden, the keyboard goes back to the editor.
  connect(popup_, &CompletionPopup::Hidden, this, [this] { editor_->setFocus(); });
}

WordCompletion::~WordCompletion() = default;

// Entry i of foldedItems_ must stay the folded form of items_[i], because a match found in one is
// used as an index into the other. The popup gets its rows before SetPosition, as it ignores a row
// it does not have. With an empty list position_ keeps its old value, which is why Accept checks
// the range again.
void WordCompletion::SetItemList(std::vector<std::string> items) {
  items_ = std::move(items);
  foldedItems_.clear();
  foldedItems_.reserve(items_.size());
  for (const auto& item : items_) foldedItems_.push_back(FoldCaseUtf8(item));
  popup_->SetEntries(items_);
  SetPosition(0);
}

bool WordCompletion::IsActive() const { return popup_->isVisible(); }

void WordCompletion::Execute() {
  CaretPlace place = ReadCaretPlace(*editor_);
  prefix_ = FromUtf8(WordBeforeCaret(place.text, place.column));
  Rehighlight();
  // A single entry is taken whether or not the prefix matches it, since the result of the search
  // is not asked for here.
  if (items_.size() == 1) {
    Accept(true);
    return;
  }
  if (items_.empty()) return;
  CaretCell cell = CaretCellOf(*editor_);
  // One pixel below the caret's line: a cell at y 40 with a height of 16 puts the popup at y 57.
  QPoint below(cell.topLeft.x(), cell.topLeft.y() + cell.lineHeight + 1);
  popup_->ShowAt(editor_->viewport()->mapToGlobal(below));
  // ShowAt fits the size again, so the row is scrolled into view after it.
  popup_->SetPosition(position_);
}

bool WordCompletion::eventFilter(QObject* watched, QEvent* event) {
  const bool keyPress = event->type() == QEvent::KeyPress;
  const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
  if (!keyPress && !shortcutOverride) return QObject::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  // While the popup is open, key events reaching either watched object belong to it; otherwise
  // only Ctrl+Space in a writable editor does.
  bool ours = IsActive() ||
              (watched == editor_ && !editor_->isReadOnly() && IsChord(key, Qt::ControlModifier));
  if (!ours) return QObject::eventFilter(watched, event);
  // Claiming the override keeps window shortcuts from taking the key.
  event->accept();
  if (keyPress) {
    if (IsActive()) {
      HandlePopupKey(key);
    } else {
      Execute();
    }
  }
  return true;
}

void WordCompletion::HandlePopupKey(const QKeyEvent& key) {
  const PopupAction action = ClassifyPopupKey(key.key(), key.modifiers(), key.text());
  switch (action) {
    case PopupAction::Accept:
      Accept(true);
      break;
    case PopupAction::AcceptLeftPart:
      Accept(false);
      break;
    case PopupAction::Close:
      Close();
      break;
    case PopupAction::First:
    case PopupAction::Last:
    case PopupAction::Previous:
    case PopupAction::Next:
    case PopupAction::PageUp:
    case PopupAction::PageDown:
      SetPosition(MovedPosition(action, position_, static_cast<int>(items_.size())));
      break;
    case PopupAction::Backspace:
      // With the prefix used up, Backspace does nothing, so it cannot eat into the text before the
      // completed word.
      if (!prefix_.isEmpty()) {
        DeleteCharLeftOfCaret(*editor_);
        DropLastPrefixChar();
        Rehighlight();
      }
      break;
    case PopupAction::DeleteRight:
      // The prefix lies left of the caret, so this leaves it and the highlight alone.
      DeleteCharRightOfCaret(*editor_);
      break;
    case PopupAction::TypeChar:
      TypeIntoText(FirstCharacter(key.text()));
      break;
    case PopupAction::Ignore:
      break;
  }
}

// The same character goes to the editor as UTF-8 and to prefix_ as UTF-16; if one were left out,
// later searches would no longer follow the text.
void WordCompletion::TypeIntoText(const QString& text) {
  InsertAtCaret(*editor_, ToUtf8(text));
  prefix_ += text;
  Rehighlight();
}

void WordCompletion::DropLastPrefixChar() {
  int size = static_cast<int>(prefix_.size());
  // Removes both halves of a surrogate pair, to match the whole character that the editor has just
  // deleted.
  bool pair = size >= 2 && prefix_.at(size - 1).isLowSurrogate() && prefix_.at(size - 2).isHighSurrogate();
  prefix_.chop(pair ? 2 : 1);
}

void WordCompletion::Rehighlight() {
  int match = FirstMatchingEntry(foldedItems_, FoldCase(prefix_));
  // Without a match the highlight stays on the row it had.
  if (match >= 0) SetPosition(match);
}

void WordCompletion::SetPosition(int position) {
  if (position < 0 || position >= static_cast<int>(items_.size())) return;
  position_ = position;
  popup_->SetPosition(position);
}

// Closing first puts the focus back in the editor before the edit. The caret line is read afresh,
// because characters may have been typed or deleted since the popup opened.
void WordCompletion::Accept(bool wholeWord) {
  Close();
  if (position_ < 0 || position_ >= static_cast<int>(items_.size())) return;
  const std::string& entry = items_[static_cast<std::size_t>(position_)];
  CaretPlace place = ReadCaretPlace(*editor_);
  ReplaceInCaretLine(*editor_, place, AcceptedRange(place.text, place.column, wholeWord), entry,
                     entry.size());
}

void WordCompletion::Close() {
  if (popup_->isVisible()) popup_->hide();
  // Set here as well, because a single entry is accepted without the popup ever being shown, and
  // then no Hidden signal comes.
  editor_->setFocus();
}

}  // namespace csedit
