// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's accessibility: UTF-16 offsets over Scintilla's per-line index,
// the reports to screen readers and the text interface they query.
#include "ui/editor/editor_accessible.h"

#include <QAbstractScrollArea>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

constexpr int kUtf16Index = B::SC_LINECHARACTERINDEX_UTF16;
// A change larger than this is not reported with its text: a reader asks for
// the text around the caret after it anyway, and the text of a whole load
// would cost what reading the whole file costs.
constexpr long kLargestReportedChange = 1L << 20;
// The most bytes one UTF-16 code unit takes in UTF-8 (a character of the
// Basic Multilingual Plane above U+07FF; one beyond it takes 4 for 2 units).
constexpr long kMostBytesPerUnit = 3;

bool IsTrail(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the UTF-8 character at the start of `s`, as Scintilla counts
// them for its index: a byte of an invalid sequence is a character of its own.
int CharacterBytes(std::string_view s) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  int bytes = 0;
  // C0 and C1 could only start overlong forms, and F5 and above would lie beyond U+10FFFF, so
  // these leads keep 0 and count as single bytes, as does a stray trail byte.
  if (lead >= 0xC2 && lead <= 0xDF) bytes = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) bytes = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) bytes = 4;
  // A sequence cut off by the end of `s` counts as invalid too, so callers must pass enough bytes
  // for the last character they care about.
  if (bytes == 0 || s.size() < static_cast<std::size_t>(bytes)) return 1;
  for (int i = 1; i < bytes; ++i) {
    if (!IsTrail(at(i))) return 1;
  }
  const unsigned char second = at(1);
  // The second byte alone decides these cases: E0 80 to E0 9F and F0 80 to F0 8F are overlong, F4
  // 90 and above passes U+10FFFF. ED A0 and above would encode a UTF-16 surrogate.
  const bool overlongOrOutside = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90) ||
                                 (lead == 0xF4 && second > 0x8F);
  const bool surrogate = lead == 0xED && second >= 0xA0;
  return (overlongOrOutside || surrogate) ? 1 : bytes;
}

// Characters of four bytes lie beyond the Basic Multilingual Plane and take a surrogate pair in
// UTF-16.
int UnitsOfCharacter(int bytes) { return bytes == 4 ? 2 : 1; }

// The bytes of the first `units` code units of `s`; a character whose units
// would reach past them does not count.
long BytesOfUnits(std::string_view s, long units) {
  std::size_t at = 0;
  while (units > 0 && at < s.size()) {
    const int bytes = CharacterBytes(s.substr(at));
    units -= UnitsOfCharacter(bytes);
    // An offset between the two halves of a pair goes back to the character's start: for "a"
    // followed by a four-byte character, 2 units give 1 byte.
    if (units < 0) break;
    at += static_cast<std::size_t>(bytes);
  }
  return static_cast<long>(at);
}

// Qt's accessibility offsets are int, while positions here are long; larger values stop at the int
// limit instead of wrapping.
int ToInt(long value) {
  return static_cast<int>(std::clamp<long>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// --- Utf16Offsets ---

bool Utf16Offsets::Indexed() const { return (view_.Ask(B::SCI_GETLINECHARACTERINDEX) & kUtf16Index) != 0; }

// Scintilla counts the allocations of this index. Testing first means repeated calls take one
// reference, which the one release in Release() gives back.
void Utf16Offsets::EnsureIndex() const {
  // A load puts a new document in place, which has no index yet.
  if (Indexed()) return;
  view_.Send(B::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
  // Remembered so that Release() gives the index back only on the document it was allocated for.
  indexedDocument_ = view_.SendWide(B::SCI_GETDOCPOINTER);
}

void Utf16Offsets::Release() {
  if (indexedDocument_ == 0) return;
  // An index made on an earlier document went with it.
  if (view_.SendWide(B::SCI_GETDOCPOINTER) == indexedDocument_ && Indexed()) {
    view_.Send(B::SCI_RELEASELINECHARACTERINDEX, kUtf16Index);
  }
  indexedDocument_ = 0;
}

long Utf16Offsets::IndexLineStart(int line) const {
  return view_.Send(B::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16Index);
}

// Characters of two or more bytes take fewer UTF-16 units than bytes, and single bytes take one
// each. Equal lengths therefore mean that units and bytes match throughout the line, and offsets
// in it can be simply added.
bool Utf16Offsets::SingleUnitLine(int line) const {
  return IndexLineStart(line + 1) - IndexLineStart(line) == view_.LineStart(line + 1) - view_.LineStart(line);
}

int Utf16Offsets::Count() const {
  EnsureIndex();
  // The line after the last one starts, for the index, at the total number of units.
  return ToInt(IndexLineStart(view_.LineCount()));
}

// The index gives the units up to the line's start, so at most one line has to be counted, not the
// text before it. Positions outside the text are clamped to its ends.
int Utf16Offsets::OffsetOf(long pos) const {
  EnsureIndex();
  pos = std::clamp(pos, 0L, view_.Length());
  const int line = view_.LineOf(pos);
  const long lineStart = view_.LineStart(line);
  const long base = IndexLineStart(line);
  if (SingleUnitLine(line)) return ToInt(base + (pos - lineStart));
  return ToInt(base + view_.Send(B::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), pos));
}

long Utf16Offsets::PositionOf(int offset) const {
  EnsureIndex();
  // Offsets outside the text, which a reader may still hold from before a change, are clamped to
  // its ends.
  const long units = std::clamp<long>(offset, 0, Count());
  const int line = static_cast<int>(view_.Ask(B::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(units),
                                               kUtf16Index));
  const long lineStart = view_.LineStart(line);
  const long inLine = units - IndexLineStart(line);
  if (SingleUnitLine(line)) return lineStart + inLine;
  // Only as many bytes of the line as the units asked for can take.
  const long end = std::min(view_.LineStart(line + 1), lineStart + kMostBytesPerUnit * inLine + kMostBytesPerUnit);
  // The extra three bytes in `end` let a four-byte character be seen whole. For 1 unit into such a
  // character, three bytes would look like an invalid sequence and give a position inside it; with
  // six the pair is recognised and the result is its start.
  return lineStart + BytesOfUnits(view_.Text(lineStart, end), inLine);
}

// --- AccessibleReports ---

AccessibleReports::AccessibleReports(QWidget& widget, SciChannel& view, Utf16Offsets& offsets)
    : widget_(widget), view_(view), offsets_(offsets), active_(QAccessible::isActive()) {
  // The observer hears only of changes, so the constructor reads the present state itself
  // beforehand.
  QAccessible::installActivationObserver(this);
}

// Qt keeps the bare pointer, so it must be taken back before the object goes.
AccessibleReports::~AccessibleReports() { QAccessible::removeActivationObserver(this); }

// Whatever was gathered or sent belongs to the earlier state. A sent caret of -1 equals no real
// offset, so the next flush reports the caret in any case; {0, 0} stands for no selection.
void AccessibleReports::accessibilityActiveChanged(bool active) {
  active_ = active;
  insertion_.reset();
  changes_.clear();
  caretSent_ = -1;
  selectionSent_ = {0, 0};
  // Without a reader the index is only memory and work on every edit.
  if (!active_) offsets_.Release();
}

// BeforeInsert runs while the new text is not in the view yet, so only its place is noted, and the
// text is fetched here. This must happen before the next change, while `pos` still points at it;
// hence the call at the start of both Before methods and in Flush.
void AccessibleReports::ReadInsertion() {
  if (!insertion_) return;
  const PendingInsertion made = *std::exchange(insertion_, std::nullopt);
  const std::string bytes = view_.Text(made.pos, made.pos + made.length);
  changes_.push_back({true, made.offset, QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()))});
}

bool AccessibleReports::Wanted() const { return active_ && offsets_.Asked(); }

void AccessibleReports::BeforeInsert(long pos, long length) {
  if (!Wanted()) return;
  ReadInsertion();
  // The offset of the place is the same after the insertion.
  if (length <= kLargestReportedChange) insertion_ = PendingInsertion{offsets_.OffsetOf(pos), pos, length};
  QueueFlush();
}

void AccessibleReports::BeforeDelete(long pos, long length) {
  if (!Wanted()) return;
  ReadInsertion();
  if (length <= kLargestReportedChange) {
    // Text and offset must be taken now: after the deletion the bytes are gone.
    const std::string bytes = view_.Text(pos, pos + length);
    changes_.push_back({false, offsets_.OffsetOf(pos), QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()))});
  }
  QueueFlush();
}

void AccessibleReports::MayHaveMoved() {
  if (Wanted()) QueueFlush();
}

// However many changes come before the event loop runs again, one flush reports them all. Being
// queued, it runs after Scintilla has finished the change it is reporting, and Qt drops it if the
// widget is destroyed first.
void AccessibleReports::QueueFlush() {
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(&widget_, [this] { Flush(); }, Qt::QueuedConnection);
}

void AccessibleReports::Flush() {
  // Cleared before anything is sent, so that a change made while the events go out queues a flush
  // of its own.
  flushQueued_ = false;
  if (!Wanted()) return;
  ReadInsertion();
  const bool changed = !changes_.empty();
  // The list is emptied before the first event: a change arriving during the loop goes to the new
  // list and does not disturb the one being walked. The order matters, since each offset holds for
  // the text as it was when that change was made.
  for (const Change& change : std::exchange(changes_, {})) {
    if (change.insertion) {
      QAccessibleTextInsertEvent event(&widget_, change.offset, change.text);
      QAccessible::updateAccessibility(&event);
    } else {
      QAccessibleTextRemoveEvent event(&widget_, change.offset, change.text);
      QAccessible::updateAccessibility(&event);
    }
  }
  const int caret = offsets_.OffsetOf(view_.Caret().pos);
  const std::pair<int, int> selection =
      view_.SelectionEmpty()
          ? std::pair<int, int>{0, 0}
          : std::pair<int, int>{offsets_.OffsetOf(view_.Ask(B::SCI_GETSELECTIONSTART)),
                                offsets_.OffsetOf(view_.Ask(B::SCI_GETSELECTIONEND))};
  if (selection != selectionSent_) {
    selectionSent_ = selection;
    QAccessibleTextSelectionEvent event(&widget_, selection.first, selection.second);
    // The event takes the selection's end for the caret by default, which is wrong for a selection
    // made backwards.
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
  }
  // After a change the caret is reported even at an unchanged offset, as when the character to its
  // right was deleted.
  if (caret != caretSent_ || changed) {
    caretSent_ = caret;
    QAccessibleTextCursorEvent event(&widget_, caret);
    QAccessible::updateAccessibility(&event);
  }
}

// --- EditorAccessible ---

EditorAccessible::EditorAccessible(QWidget* widget, SciChannel& view, Utf16Offsets& offsets)
    : QAccessibleWidget(widget, QAccessible::EditableText), view_(view), offsets_(offsets) {}

void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The result is a void*, so the cast to the exact interface has to be made here: with several
  // base classes each interface has its own address within the object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditorAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.multiLine = true;
  state.editable = true;
  state.selectableText = true;
  state.readOnly = view_.Ask(B::SCI_GETREADONLY) != 0;
  return state;
}

QString EditorAccessible::text(QAccessible::Text type) const {
  // The content is given in ranges through the text interface, not as one value of the whole
  // document.
  if (type == QAccessible::Value) return {};
  return QAccessibleWidget::text(type);
}

QString EditorAccessible::Text(Range range) const {
  const std::string bytes = view_.Text(range.start, range.end);
  return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
}

QString EditorAccessible::Piece(Range range, int* startOffset, int* endOffset) const {
  *startOffset = offsets_.OffsetOf(range.start);
  *endOffset = offsets_.OffsetOf(range.end);
  return Text(range);
}

// Takes and returns byte positions, as a half-open range; Piece() turns the ends into UTF-16
// offsets. At the end of the text the character and word ranges are empty.
EditorAccessible::Range EditorAccessible::PieceAt(long pos, QAccessible::TextBoundaryType boundaryType) const {
  const long length = view_.Length();
  switch (boundaryType) {
    case QAccessible::CharBoundary:
      // The step goes over a whole character, however many bytes it has.
      return {pos, pos < length ? view_.Ask(B::SCI_POSITIONAFTER, pos) : pos};
    case QAccessible::WordBoundary: {
      if (pos >= length) return {pos, pos};
      // A run of one class (word, blanks, punctuation) that holds the
      // character at pos: from the start of the run that ends after it.
      const long after = view_.Ask(B::SCI_POSITIONAFTER, pos);
      // In "foo  bar" with `pos` 3, the first blank, `after` is 4 and the range is [3, 5). Looking
      // for the start from `pos` itself would judge by the character before it and go back to 0.
      return {view_.Ask(B::SCI_WORDSTARTPOSITION, after, 0), view_.Ask(B::SCI_WORDENDPOSITION, pos, 0)};
    }
    case QAccessible::NoBoundary:
      return {0, length};
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    default: {
      // A line of code is its sentence and its paragraph; with its break.
      const int line = view_.LineOf(pos);
      return {view_.LineStart(line), view_.LineStart(line + 1)};
    }
  }
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const {
  return Piece(PieceAt(offsets_.PositionOf(offset), boundaryType), startOffset, endOffset);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
  const Range at = PieceAt(offsets_.PositionOf(offset), boundaryType);
  // Nothing lies before the first piece: the answer is an empty range at the start of the text.
  if (at.start <= 0) {
    *startOffset = *endOffset = offsets_.OffsetOf(0);
    return {};
  }
  return Piece(PieceAt(view_.Ask(B::SCI_POSITIONBEFORE, at.start), boundaryType), startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
  const Range at = PieceAt(offsets_.PositionOf(offset), boundaryType);
  if (at.end >= view_.Length()) {
    *startOffset = *endOffset = offsets_.OffsetOf(view_.Length());
    return {};
  }
  // The end is exclusive and thus already the first position of the next piece; the test above
  // keeps it inside the text.
  return Piece(PieceAt(at.end, boundaryType), startOffset, endOffset);
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
  // -1 is the end of the text.
  const long start = offsets_.PositionOf(startOffset);
  const long end = endOffset < 0 ? view_.Length() : offsets_.PositionOf(endOffset);
  // An end before the start gives an empty text instead of a reversed range.
  return Text({start, std::max(start, end)});
}

int EditorAccessible::characterCount() const { return offsets_.Count(); }

int EditorAccessible::cursorPosition() const { return offsets_.OffsetOf(view_.Caret().pos); }

void EditorAccessible::setCursorPosition(int position) {
  // SCI_GOTOPOS also drops the selection and scrolls the caret into view.
  view_.Send(B::SCI_GOTOPOS, offsets_.PositionOf(position));
}

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The only selection has index 0; for another index, or without a selection, both offsets stay
  // 0.
  if (selectionIndex != 0 || view_.SelectionEmpty()) return;
  *startOffset = offsets_.OffsetOf(view_.Ask(B::SCI_GETSELECTIONSTART));
  *endOffset = offsets_.OffsetOf(view_.Ask(B::SCI_GETSELECTIONEND));
}

int EditorAccessible::selectionCount() const { return view_.SelectionEmpty() ? 0 : 1; }

// The interface offers a single selection, so adding one replaces the one there is.
void EditorAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void EditorAccessible::removeSelection(int selectionIndex) {
  // The selection is removed by collapsing it at the caret, which keeps its position.
  if (selectionIndex == 0) view_.SetCaret({view_.Caret().pos, 0});
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  view_.SetStream({offsets_.PositionOf(startOffset), 0}, {offsets_.PositionOf(endOffset), 0});
}

QRect EditorAccessible::characterRect(int offset) const {
  const long pos = offsets_.PositionOf(offset);
  const long next = pos < view_.Length() ? view_.Ask(B::SCI_POSITIONAFTER, pos) : pos;
  const int x = static_cast<int>(view_.Ask(B::SCI_POINTXFROMPOSITION, 0, pos));
  const int y = static_cast<int>(view_.Ask(B::SCI_POINTYFROMPOSITION, 0, pos));
  const int line = view_.LineOf(pos);
  // The width runs to the next character where that is on the same line. At a line break or the
  // end of the text there is none to measure against, so a blank in the default style stands in.
  const int width = next > pos && view_.LineOf(next) == line
                        ? static_cast<int>(view_.Ask(B::SCI_POINTXFROMPOSITION, 0, next)) - x
                        : static_cast<int>(view_.SendText(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, " "));
  const int height = static_cast<int>(view_.Ask(B::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
  const auto* area = static_cast<const QAbstractScrollArea*>(widget());
  // Scintilla's points are relative to the viewport, while accessibility wants screen coordinates.
  // The width is at least 1, so the rectangle is never empty sideways.
  return QRect(area->viewport()->mapToGlobal(QPoint(x, y)), QSize(std::max(width, 1), height));
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
  const auto* area = static_cast<const QAbstractScrollArea*>(widget());
  const QPoint local = area->viewport()->mapFromGlobal(point);
  // The "close" form of the message gives -1 for a point away from any character, and that is
  // passed on as "no offset".
  const long pos = view_.Ask(B::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(local.x()), local.y());
  return pos < 0 ? -1 : offsets_.OffsetOf(pos);
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // Scintilla takes the less important end first. If the range does not fit the window, the second
  // argument, here the start, is the one kept in view.
  view_.Send(B::SCI_SCROLLRANGE, static_cast<unsigned long>(offsets_.PositionOf(endIndex)),
             offsets_.PositionOf(startIndex));
}

QString EditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One look for all the text: the colours of the code tell nothing a
  // reader speaks.
  *startOffset = 0;
  *endOffset = offsets_.Count();
  Q_UNUSED(offset);
  return {};
}

void EditorAccessible::deleteText(int startOffset, int endOffset) {
  // Both offsets are converted before the text changes, as they refer to the text as it stands. An
  // empty or reversed range deletes nothing.
  const long start = offsets_.PositionOf(startOffset);
  const long end = offsets_.PositionOf(endOffset);
  if (end > start) view_.Send(B::SCI_DELETERANGE, static_cast<unsigned long>(start), end - start);
}

void EditorAccessible::insertText(int offset, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  view_.SendText(B::SCI_INSERTTEXT, static_cast<uintptr_t>(offsets_.PositionOf(offset)), bytes.constData());
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // Holds the deletion and the insertion together as one step.
  const editor::UndoStep step(view_);
  deleteText(startOffset, endOffset);
  // The start offset is still valid, because the deletion removed only text from there on. With an
  // empty range this is a plain insertion.
  insertText(startOffset, text);
}

}  // namespace csedit::editor
