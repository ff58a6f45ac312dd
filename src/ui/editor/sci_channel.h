// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the editor layer reaches Scintilla: a channel for its
// messages, typed (positions, lines, columns and selections with their
// virtual space, the part of a caret beyond the end of its line), with one
// sender per kind of parameter. What only asks is const; what may change the
// editor (its text, selection, view or settings) is not.
#include <Qsci/qsciscintillabase.h>

#include <QColor>
#include <QThread>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/editing/changed_lines.h"
#include "core/editing/indent_rules.h"

namespace csedit::editor {

// A place in the text: a byte position plus the columns past the line's end.
struct SelPos {
  long pos = 0;
  long vs = 0;
  friend bool operator==(const SelPos&, const SelPos&) = default;
};

// Each sender passes exactly the parameter types of one QScintilla overload:
// where long and uintptr_t differ in size (64-bit Windows) other types make
// the call ambiguous.
class SciChannel : public TextPositions {
 public:
  explicit SciChannel(QsciScintillaBase& editor) : e_(&editor) {}

  // A message that may change the editor.
  long Send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) {
    OnOwnThread();
    return e_->SendScintilla(msg, wParam, lParam);
  }
  // A message that only asks (SCI_GET..., SCI_LINEFROMPOSITION, ...).
  long Ask(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const {
    OnOwnThread();
    return e_->SendScintilla(msg, wParam, lParam);
  }
  long SendText(unsigned int msg, uintptr_t wParam, const char* text) {
    OnOwnThread();
    return e_->SendScintilla(msg, wParam, text);
  }
  long SendStrings(unsigned int msg, const char* key, const char* value) {
    OnOwnThread();
    return e_->SendScintilla(msg, key, value);
  }
  long SendColour(unsigned int msg, unsigned long wParam, const QColor& colour) {
    OnOwnThread();
    return e_->SendScintilla(msg, wParam, colour);
  }
  // Messages that copy the text (or text and styles) of [start, end) into `out`.
  long CopyRange(unsigned int msg, long start, long end, char* out) const {
    OnOwnThread();
    return e_->SendScintilla(msg, start, end, out);
  }
  // A pointer answer: a long cannot hold one on 64-bit Windows.
  const char* PointerAnswer(unsigned int msg) const {
    OnOwnThread();
    return static_cast<const char*>(e_->SendScintillaPtrResult(msg));
  }
  // Messages that take or give pointers (documents, loaders): both parameters
  // and the answer at a pointer's width, through Scintilla's direct function.
  intptr_t SendWide(unsigned int msg, uintptr_t wParam = 0, intptr_t lParam = 0);

  long Length() const;
  int LineCount() const;
  int LineOf(long pos) const override;
  long LineStart(int line) const override;
  long LineEnd(int line) const override;
  char CharAt(long pos) const override;
  // Bytes [start, end) of the text.
  std::string Text(long start, long end) const;
  std::string LineText(int line, std::size_t maxBytes = std::string::npos) const;

  // The main selection; for a column selection its own anchor and caret.
  SelPos Caret() const;
  SelPos Anchor() const;
  bool IsRectangular() const;
  bool SelectionEmpty() const;
  void SetStream(SelPos anchor, SelPos caret);
  void SetRect(SelPos anchor, SelPos caret);
  void SetCaret(SelPos caret) { SetStream(caret, caret); }
  // After the caret was placed by us: Up and Down keep this column.
  void RememberCaretColumn();
  void ScrollToCaret();
  // The caret shown at once, its blinking started again (as after typing).
  void ShowCaret();

  // Screen column (0-based) of a place, virtual space included.
  long ColumnOf(SelPos p) const;
  // The place in `line` at screen column `column` (0-based), past the end
  // of the line as virtual space.
  SelPos AtColumn(int line, long column) const;

  int FirstVisibleLine() const;
  int LinesOnScreen() const;

 private:
  // The editor is a widget: every message to it goes out on its own thread
  // (the window's), which debug builds check on every message.
  void OnOwnThread() const {
    Q_ASSERT_X(QThread::currentThread() == e_->thread(), "SciChannel", "a Scintilla message off the view's thread");
  }

  QsciScintillaBase* e_;
};

// One undo step around several changes.
class UndoStep {
 public:
  explicit UndoStep(SciChannel& view) : view_(view) { view_.Send(QsciScintillaBase::SCI_BEGINUNDOACTION); }
  ~UndoStep() { view_.Send(QsciScintillaBase::SCI_ENDUNDOACTION); }
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  SciChannel& view_;
};

// The editor's lines as the indentation rules read them.
class EditorLineSource : public LineSource {
 public:
  explicit EditorLineSource(const SciChannel& view) : view_(view) {}
  std::string Text(int line, std::size_t maxBytes) const override { return view_.LineText(line, maxBytes); }

 private:
  const SciChannel& view_;
};

}  // namespace csedit::editor
