// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor as screen readers see it: its text through Qt's accessibility
// text interface, and the reports of edits and caret moves to them. Screen
// readers count in UTF-16 code units from the start of the text, Scintilla
// in bytes: each conversion starts from the nearest line start of Scintilla's
// per-line UTF-16 index, which exists only while a reader asks, so that
// without one nothing costs anything on any key.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/editor/sci_channel.h"

namespace csedit::editor {

// UTF-16 offsets of byte positions and back, for the document shown. The
// index is made the first time it is needed, on the document shown then, and
// given back by Release (or goes with its document).
class Utf16Offsets {
 public:
  explicit Utf16Offsets(SciChannel& view) : view_(view) {}
  Utf16Offsets(const Utf16Offsets&) = delete;
  Utf16Offsets& operator=(const Utf16Offsets&) = delete;

  // The offset of a byte position (clamped to the text).
  int OffsetOf(long pos) const;
  // The byte position of an offset, clamped to the text; an offset inside a
  // character (between the halves of a surrogate pair) gives its start.
  long PositionOf(int offset) const;
  // UTF-16 code units in the whole text.
  int Count() const;
  // Gives the document shown back its index, if this made it.
  void Release();
  // Whether the document shown keeps a UTF-16 index.
  bool Indexed() const;
  // Whether a reader asked since the last Release (a report needs an offset
  // too, and then makes the index of a newly loaded document).
  bool Asked() const { return indexedDocument_ != 0; }

 private:
  void EnsureIndex() const;
  long IndexLineStart(int line) const;
  // A line whose bytes are all single code units: offsets follow positions.
  bool SingleUnitLine(int line) const;

  SciChannel& view_;
  mutable intptr_t indexedDocument_ = 0;  // the document given an index here
};

// Reports edits, caret moves and selection changes to screen readers while
// one is active and has asked for the text; otherwise each report returns at
// once (an accessibility bus can be on with no reader that reads the text). The reports of a
// change are gathered while Scintilla makes it and sent once the event loop
// turns, with the offsets as they were at each change.
class AccessibleReports : public QAccessible::ActivationObserver {
 public:
  AccessibleReports(QWidget& widget, SciChannel& view, Utf16Offsets& offsets);
  ~AccessibleReports() override;
  AccessibleReports(const AccessibleReports&) = delete;
  AccessibleReports& operator=(const AccessibleReports&) = delete;

  void accessibilityActiveChanged(bool active) override;

  // Scintilla's notifications before a change.
  void BeforeInsert(long pos, long length);
  void BeforeDelete(long pos, long length);
  // The caret or the selection may have moved, or the text been replaced.
  void MayHaveMoved();

 private:
  struct Change {
    bool insertion = false;
    int offset = 0;
    QString text;
  };
  // An insertion whose bytes are read once it is made.
  struct PendingInsertion {
    int offset = 0;
    long pos = 0;
    long length = 0;
  };
  bool Wanted() const;
  void ReadInsertion();
  void QueueFlush();
  void Flush();

  QWidget& widget_;
  SciChannel& view_;
  Utf16Offsets& offsets_;
  bool active_ = false;
  bool flushQueued_ = false;
  std::optional<PendingInsertion> insertion_;
  std::vector<Change> changes_;
  int caretSent_ = -1;
  std::pair<int, int> selectionSent_{0, 0};
};

// The accessibility interface of the editor widget.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
 public:
  EditorAccessible(QWidget* widget, SciChannel& view, Utf16Offsets& offsets);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  using QAccessibleWidget::text;
  // The whole text is no value to hand over: readers ask for its pieces.
  QString text(QAccessible::Text type) const override;

  // --- QAccessibleTextInterface ---
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // --- QAccessibleEditableTextInterface ---
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  struct Range {
    long start = 0;
    long end = 0;
  };
  // The piece of text of a boundary type around the character at pos.
  Range PieceAt(long pos, QAccessible::TextBoundaryType boundaryType) const;
  QString Piece(Range range, int* startOffset, int* endOffset) const;
  QString Text(Range range) const;

  SciChannel& view_;
  Utf16Offsets& offsets_;
};

}  // namespace csedit::editor
