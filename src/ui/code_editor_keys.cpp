// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CodeEditor's keyboard, mouse and clipboard: every chord is looked up in the
// editor's key table; printable characters typed without Ctrl or Alt are
// inserted.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "core/editing/chord_modifiers.h"
#include "ui/editor/clipboard_bytes.h"
#include "ui/editor/edit_commands.h"
#include "ui/code_editor.h"

namespace csedit {
namespace {

using B = QsciScintillaBase;
using editor::Command;
using editor::Extent;
using editor::Movement;

// Rows that share a movement differ only in extent: Up, SelUp and ColSelUp all run Movement::Up
// and differ in what the move selects.
struct MoveBinding {
  Command command;
  Movement movement;
  Extent extent;
};

// RunMovement takes the first row whose command matches, so a command may stand here only once;
// the order of the rows is otherwise free. The word moves have no column variant.
constexpr MoveBinding kMoves[] = {
    {Command::Up, Movement::Up, Extent::None},
    {Command::SelUp, Movement::Up, Extent::Selection},
    {Command::ColSelUp, Movement::Up, Extent::Column},
    {Command::Down, Movement::Down, Extent::None},
    {Command::SelDown, Movement::Down, Extent::Selection},
    {Command::ColSelDown, Movement::Down, Extent::Column},
    {Command::Left, Movement::Left, Extent::None},
    {Command::SelLeft, Movement::Left, Extent::Selection},
    {Command::ColSelLeft, Movement::Left, Extent::Column},
    {Command::Right, Movement::Right, Extent::None},
    {Command::SelRight, Movement::Right, Extent::Selection},
    {Command::ColSelRight, Movement::Right, Extent::Column},
    {Command::WordLeft, Movement::WordLeft, Extent::None},
    {Command::SelWordLeft, Movement::WordLeft, Extent::Selection},
    {Command::WordRight, Movement::WordRight, Extent::None},
    {Command::SelWordRight, Movement::WordRight, Extent::Selection},
    {Command::PageDown, Movement::PageDown, Extent::None},
    {Command::SelPageDown, Movement::PageDown, Extent::Selection},
    {Command::ColSelPageDown, Movement::PageDown, Extent::Column},
    {Command::PageUp, Movement::PageUp, Extent::None},
    {Command::SelPageUp, Movement::PageUp, Extent::Selection},
    {Command::ColSelPageUp, Movement::PageUp, Extent::Column},
    {Command::PageBottom, Movement::PageBottom, Extent::None},
    {Command::SelPageBottom, Movement::PageBottom, Extent::Selection},
    {Command::ColSelPageBottom, Movement::PageBottom, Extent::Column},
    {Command::PageTop, Movement::PageTop, Extent::None},
    {Command::SelPageTop, Movement::PageTop, Extent::Selection},
    {Command::ColSelPageTop, Movement::PageTop, Extent::Column},
    {Command::LineStart, Movement::LineStart, Extent::None},
    {Command::SelLineStart, Movement::LineStart, Extent::Selection},
    {Command::ColSelLineStart, Movement::LineStart, Extent::Column},
    {Command::LineEnd, Movement::LineEnd, Extent::None},
    {Command::SelLineEnd, Movement::LineEnd, Extent::Selection},
    {Command::ColSelLineEnd, Movement::LineEnd, Extent::Column},
    {Command::EditorTop, Movement::EditorTop, Extent::None},
    {Command::SelEditorTop, Movement::EditorTop, Extent::Selection},
    {Command::ColSelEditorTop, Movement::EditorTop, Extent::Column},
    {Command::EditorBottom, Movement::EditorBottom, Extent::None},
    {Command::SelEditorBottom, Movement::EditorBottom, Extent::Selection},
    {Command::ColSelEditorBottom, Movement::EditorBottom, Extent::Column},
};

// Commands that are one Scintilla message.
struct MessageBinding {
  Command command;
  unsigned int message;
};

// RunEditing sends these without arguments, and only after RunOnLastLines has declined the
// command. SCI_CLEAR therefore meets either a selection to delete or a caret whose next character
// goes.
constexpr MessageBinding kMessages[] = {
    {Command::ToggleMode, B::SCI_EDITTOGGLEOVERTYPE},
    {Command::DeleteChar, B::SCI_CLEAR},
    {Command::DeleteLastWord, B::SCI_DELWORDLEFT},
    {Command::DeleteWord, B::SCI_DELWORDRIGHTEND},
    {Command::DeleteEOL, B::SCI_DELLINERIGHT},
};

// Judges by the first QChar alone. The test for empty text has to come first, because at(0) needs
// a character to read; keys that carry no text give false.
bool IsPrintable(const QString& text) { return !text.isEmpty() && text.at(0).isPrint(); }

// Shift, Ctrl and the like pressed on their own: they change nothing, and a
// run of typing goes on past the Shift of a capital letter.
bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Changes nothing, so one key press can be looked up twice: when event() claims the chord and
// again when keyPressEvent runs it. A shortcut of 0 means that the press forms no chord, and the
// table is not asked.
std::optional<Command> CodeEditor::CommandFor(const QKeyEvent* e) const {
  editor::KeyPress key;
  key.qtKey = e->key();
  key.modifiers = e->modifiers();
  key.nativeScanCode = e->nativeScanCode();
  key.nativeVirtualKey = e->nativeVirtualKey();
  key.native = nativeKeys_;
  const std::uint16_t shortCut = editor::ShortCutOf(key);
  if (shortCut == 0) return std::nullopt;
  return editor::FindCommand(shortCut);
}

bool CodeEditor::event(QEvent* e) {
  // The table's chords belong to the editor, not to application shortcuts.
  if (e->type() == QEvent::ShortcutOverride && CommandFor(static_cast<QKeyEvent*>(e))) {
    // An accepted ShortcutOverride makes Qt deliver the key as an ordinary key press, and
    // keyPressEvent then runs the command. Running it here as well would carry it out twice.
    e->accept();
    return true;
  }
  return QsciScintilla::event(e);
}

void CodeEditor::keyPressEvent(QKeyEvent* e) {
  if (auto command = CommandFor(e)) {
    ExecuteCommand(*command);
    e->accept();
    return;
  }
  const Qt::KeyboardModifiers mods = e->modifiers();
  const bool chord = IsCommandChord(mods);
  // Windows reports AltGr as Ctrl+Alt: its characters are typed text.
  const bool altGr = nativeKeys_ == editor::NativeKeys::Windows &&
                     (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
  // Runs are ended here only for keys outside the table, as ExecuteCommand ends them for the rest.
  // Typing a, then Shift, then B stays one run; an unlisted Ctrl chord closes it.
  if (!IsModifierKey(e->key()) && ((chord && !altGr) || !IsPrintable(e->text()))) typingRun_.End();
  if (chord && !altGr) {
    e->accept();  // not in the table: does nothing, inserts nothing
    return;
  }
  if (!IsPrintable(e->text())) {
    // Unlike the unlisted chords above, which are swallowed, a key without printable text is left
    // to the parent widget. Modifier keys pressed alone also end up here.
    e->ignore();
    return;
  }
  TypeCharacter(*e);
  e->accept();
  AfterUserAction();
}

// Typing() comes before the text is touched and Typed() after the character is in, so the run sees
// both sides of the change. The caller has already made sure that the event's text is printable.
void CodeEditor::TypeCharacter(const QKeyEvent& e) {
  typingRun_.Typing(overwriteMode());
  // Outside a run, a block and the character that replaces it are one step.
  std::optional<editor::UndoStep> blockStep;
  // Asked after Typing(), which may have changed whether a run is open. The step lives until the
  // function returns, so it spans both the clearing and the insertion.
  if (!typingRun_.Open() && view_.IsRectangular() && !view_.SelectionEmpty()) blockStep.emplace(view_);
  // Has to come before TypeAtLoneCaret, which refuses a rectangular selection: once the block is
  // gone, the single caret left can take that path.
  ClearColumnBlock();
  if (!TypeAtLoneCaret(e.text())) {
    // Scintilla types it: overwrite mode, the selection it replaces, blanks
    // filling virtual space and grouped undo come with that.
    QKeyEvent plain(QEvent::KeyPress, e.key(), Qt::NoModifier, e.text(), e.isAutoRepeat(), e.count());
    // The copy carries no modifiers, so a character typed with AltGr, reported as Ctrl+Alt, is not
    // taken for a chord. Calling the base class directly keeps the event from coming back through
    // this class's own handler.
    QsciScintilla::keyPressEvent(&plain);
  }
  typingRun_.Typed();
}

// The conditions are all checked before anything is changed, so after false the caller can still
// hand the same key to Scintilla.
bool CodeEditor::TypeAtLoneCaret(const QString& text) {
  const editor::SelPos caret = view_.Caret();
  const bool lone = !isReadOnly() && !overwriteMode() && view_.SelectionEmpty() && !view_.IsRectangular() &&
                    caret.vs == 0 && view_.Ask(SCI_GETSELECTIONS) == 1;
  if (!lone) return false;
  // As Scintilla types a character there, but with the line coloured before
  // the caret is brought into view: Scintilla lays the caret's line out to
  // do that before the lexer has coloured the new character, and then once
  // more to paint it in its colour. Laying out a line of 100 KB takes longer
  // than a frame.
  const QByteArray bytes = text.toUtf8();
  // Read before the insertion, because Scintilla moves the end of the styled text back to the
  // place of a change.
  const long styledEnd = view_.Ask(SCI_GETENDSTYLED);
  // The length is in UTF-8 bytes, not characters: é adds 2, and the colouring below covers the 2
  // bytes from caret.pos on. SCI_ADDTEXT moves the caret past the text without scrolling to it,
  // which leaves room to colour first.
  view_.SendText(SCI_ADDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
  text_.ColourTyped(caret.pos, bytes.size(), styledEnd);
  view_.ScrollToCaret();
  view_.RememberCaretColumn();
  view_.ShowCaret();
  return true;
}

void CodeEditor::ClearColumnBlock() {
  // Clearing takes the block's part out of each line but leaves a rectangular selection of no
  // width, which the next call turns into one caret.
  if (view_.IsRectangular() && !view_.SelectionEmpty()) view_.Send(SCI_CLEAR);
  DropEmptyColumnBlock();
}

void CodeEditor::DropEmptyColumnBlock() {
  // With an empty block over three lines, SCI_CLEAR would delete a character in each of them. A
  // block that has width is left as it is, so that a delete still removes its contents.
  if (view_.IsRectangular() && view_.SelectionEmpty()) view_.SetCaret(view_.Caret());
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* e) {
  typingRun_.End();
  std::optional<editor::UndoStep> blockStep;
  // While a character is still being composed the commit string is empty, and the block stays. It
  // is cleared only when text arrives to replace it, and the undo step opened before that lasts
  // over the base class's insertion.
  if (!e->commitString().isEmpty()) {
    if (view_.IsRectangular() && !view_.SelectionEmpty()) blockStep.emplace(view_);
    ClearColumnBlock();
  }
  QsciScintilla::inputMethodEvent(e);
  AfterUserAction();
}

void CodeEditor::mousePressEvent(QMouseEvent* e) {
  typingRun_.End();
  // Selected text is not dragged away: a press inside the selection starts a
  // new selection there, as a press anywhere else does.
  if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) && !view_.SelectionEmpty()) {
    // Setting the caret where it already is collapses the selection, so Scintilla finds nothing
    // under the press to drag. Shift is exempt because it extends the existing selection.
    view_.SetCaret(view_.Caret());
  }
  if (e->button() == Qt::MiddleButton) {
    // Scintilla pastes the primary selection there.
    clipboard_.Paste([&] { QsciScintilla::mousePressEvent(e); });
  } else {
    QsciScintilla::mousePressEvent(e);
  }
  AfterUserAction();
}

void CodeEditor::focusOutEvent(QFocusEvent* e) {
  typingRun_.End();
  QsciScintilla::focusOutEvent(e);
}

void CodeEditor::wheelEvent(QWheelEvent* e) {
  if (!(e->modifiers() & Qt::ControlModifier)) {
    QsciScintilla::wheelEvent(e);
    return;
  }
  QWheelEvent plain(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(), e->buttons(),
                    e->modifiers() & ~Qt::ControlModifier, e->phase(), e->inverted());
  QsciScintilla::wheelEvent(&plain);
  // Qt looks at the original event to decide whether a parent gets the wheel too, so the copy's
  // answer is carried back.
  e->setAccepted(plain.isAccepted());
}

void CodeEditor::mouseReleaseEvent(QMouseEvent* e) {
  QsciScintilla::mouseReleaseEvent(e);
  AfterUserAction();
}

// Table chords and the menu operations both come through here. The three groups are tried in turn
// and the first to take the command ends the search; the follow-up work runs even when none does.
void CodeEditor::ExecuteCommand(Command command) {
  typingRun_.End();
  const bool done = RunMovement(command) || RunEditing(command) || RunMarkers(command);
  (void)done;  // the fold commands have nothing to fold
  AfterUserAction();
}

bool CodeEditor::RunMovement(Command command) {
  for (const MoveBinding& move : kMoves) {
    if (move.command == command) {
      mover_.Move(move.movement, move.extent);
      return true;
    }
  }
  if (command == Command::ScrollUp || command == Command::ScrollDown) {
    mover_.ScrollBy(command == Command::ScrollUp ? -1 : 1);
    return true;
  }
  return false;
}

bool CodeEditor::RunEditing(Command command) {
  // Comes first so that the steps below see a single caret instead of an empty block.
  if (command == Command::DeleteChar || command == Command::DeleteLastChar) DropEmptyColumnBlock();
  // Has to precede the table and the switch, which also handle these commands but would treat the
  // selected lines as ordinary selected text.
  if (RunOnLastLines(command)) return true;
  for (const MessageBinding& binding : kMessages) {
    if (binding.command == command) {
      view_.Send(binding.message);
      return true;
    }
  }
  switch (command) {
    case Command::DeleteLastChar: editor::DeleteLastChar(view_); return true;
    case Command::DeleteLine: editor::DeleteCaretLine(view_); return true;
    case Command::Copy: clipboard_.CopySelection(SCI_COPY); return true;
    case Command::Cut: clipboard_.CopySelection(SCI_CUT); return true;
    case Command::Paste: clipboard_.Paste([this] { view_.Send(SCI_PASTE); }); return true;
    case Command::Undo: trimming_.Undo(); return true;
    case Command::Redo: trimming_.Redo(); return true;
    case Command::LineBreak: editor::BreakLine(view_, true); return true;
    case Command::InsertLine: editor::BreakLine(view_, false); return true;
    case Command::Tab: editor::InsertSmartTab(view_); return true;
    case Command::SelectAll: view_.SetStream({0, 0}, {view_.Length(), 0}); return true;
    case Command::ShiftTab: return true;  // unindents only with tab indenting, which is off
    case Command::BlockIndent: editor::IndentLines(view_, editor::kBlockIndent); return true;
    case Command::BlockUnindent: editor::IndentLines(view_, -editor::kBlockIndent); return true;
    default: return false;
  }
}

// False means that nothing was touched and the command takes its usual way: either it is not a
// copy or delete, or LastLinesStart() reports no such selection.
bool CodeEditor::RunOnLastLines(Command command) {
  const bool copies = command == Command::Copy || command == Command::Cut;
  const bool deletes = command == Command::Cut || command == Command::DeleteChar || command == Command::DeleteLastChar;
  if (!copies && !deletes) return false;
  const std::optional<long> start = mover_.LastLinesStart();
  if (!start) return false;
  // Copying goes before deleting, while the text is still there. The last line has no break of its
  // own, so one is added: in "a\nb\nc" with start 2, the clipboard gets "b\nc\n".
  if (copies) clipboard_.CopyBytes(view_.Text(*start, view_.Length()) + "\n");
  // In that example deletion starts at 1, taking the break after a and leaving just "a". With
  // start 0 there is no break before the lines, and the whole text goes.
  if (deletes) editor::DeleteToEndOfText(view_, *start > 0 ? *start - 1 : 0);
  return true;
}

void CodeEditor::cut() { ExecuteCommand(Command::Cut); }
void CodeEditor::copy() { ExecuteCommand(Command::Copy); }

void CodeEditor::removeSelectedText() {
  // Without this check DeleteChar would delete the character after the caret.
  if (!view_.SelectionEmpty()) ExecuteCommand(Command::DeleteChar);
}

// Going through the command reaches trimming_, which undoes with regard to trimmed blanks, rather
// than the base class's own undo.
void CodeEditor::undo() { ExecuteCommand(Command::Undo); }
void CodeEditor::redo() { ExecuteCommand(Command::Redo); }

QMimeData* CodeEditor::toMimeData(const QByteArray& text, bool rectangular) const {
  QMimeData* data = QsciScintilla::toMimeData(text, rectangular);
  clipboard_.AddExactBytesTo(*data, text);
  return data;
}

QByteArray CodeEditor::fromMimeData(const QMimeData* source, bool& rectangular) const {
  // The base class alone sets rectangular; PastedBytes gets the bytes it read together with the
  // source and decides what is pasted.
  return clipboard_.PastedBytes(*source, QsciScintilla::fromMimeData(source, rectangular));
}

bool CodeEditor::RunMarkers(Command command) {
  // A negative result means that the command is no marker command of this kind. 0 is a valid
  // digit, hence the test for >= 0 rather than for non-zero.
  if (int n = editor::GotoMarkerDigit(command); n >= 0) {
    bookmarks_.GoTo(n);
    return true;
  }
  if (int n = editor::SetMarkerDigit(command); n >= 0) {
    bookmarks_.SetAtCaret(n);
    return true;
  }
  switch (command) {
    case Command::ToggleMarkupWord: markup_.Toggle(); return true;
    case Command::NormalSelect: mover_.SetMode(editor::SelectionMode::Normal); return true;
    case Command::ColumnSelect: mover_.SetMode(editor::SelectionMode::Column); return true;
    case Command::LineSelect: mover_.SetMode(editor::SelectionMode::Line); return true;
    case Command::MatchBracket: editor::GoToMatchingBracket(view_); return true;
    default: return false;
  }
}

}  // namespace csedit
