// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shift+Space on the editor: finding and typing a keyword template.
#include "ui/completion/template_completion.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>

#include "core/completion/auto_complete_list.h"
#include "core/editing/chord_modifiers.h"
#include "ui/completion/editor_caret.h"
#include "core/completion/word_rules.h"

namespace csedit {

// Filters the editor's key events for Shift+Space and expands a template at the caret. The filter
// claims the chord, and on the key press Execute reads the caret line, looks up the word before
// the caret in the list, and replaces that word by the expanded text.
TemplateCompletion::TemplateCompletion(QsciScintilla* editor)
    : QObject(editor), editor_(editor), list_(DefaultAutoCompleteList()) {
  editor_->installEventFilter(this);
}

void TemplateCompletion::Execute() {
  CaretPlace place = ReadCaretPlace(*editor_);
  std::string_view word = WordBeforeCaret(place.text, place.column);
  auto textLines = FindTemplate(list_, word);
  if (!textLines) return;
  // The word ends at the caret, so its length gives its start: 3 bytes before column 7 start at 4.
  // The word is a view, so place must stay alive and unchanged until the replacement.
  const std::size_t wordStart = place.column - word.size();
  std::string_view before = std::string_view(place.text).substr(0, wordStart);
  TemplateInsertion insertion = ExpandTemplate(*textLines, before, editor_->tabWidth());
  ReplaceInCaretLine(*editor_, place, {wordStart, place.column}, insertion.text, insertion.caret);
}

bool TemplateCompletion::eventFilter(QObject* watched, QEvent* event) {
  const bool keyPress = event->type() == QEvent::KeyPress;
  if (watched != editor_ || (!keyPress && event->type() != QEvent::ShortcutOverride)) {
    return QObject::eventFilter(watched, event);
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (key.key() != Qt::Key_Space || ChordModifiers(key.modifiers()) != Qt::ShiftModifier || editor_->isReadOnly()) {
    return QObject::eventFilter(watched, event);
  }
  event->accept();
  // Qt asks with ShortcutOverride before it sends the key press; expanding on the press alone
  // keeps one chord from expanding twice.
  if (keyPress) Execute();
  return true;
}

}  // namespace csedit
