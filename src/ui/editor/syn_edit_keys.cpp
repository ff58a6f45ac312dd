// TSynEdit's keyboard: every chord is looked up in the editor's key table;
// printable characters typed without Ctrl or Alt are inserted.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/editor/edit_commands.h"
#include "ui/syn_edit.h"

namespace csedit {
namespace {

using B = QsciScintillaBase;
using editor::Command;
using editor::Extent;
using editor::Movement;

// Turns key, input method and mouse events into editor actions. A key event is reduced to a 16-bit
// shortcut and looked up; a hit goes to ExecuteCommand, which offers the command to the movement,
// editing and marker handlers in turn until one takes it. A miss is swallowed, left to the parent
// widget or passed to Scintilla as typed text. Paths that act on the editor finish with
// AfterUserAction, after the change itself.
struct MoveBinding {
  Command command;
  Movement movement;
  Extent extent;
};

// RunMovement takes the first row whose command matches, so a command belongs here once. SelUp,
// for example, becomes Movement::Up with Extent::Selection. The word movements have no column
// form.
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

// These messages are sent without arguments. RunEditing searches this table before its switch, so
// a command listed here never reaches a case of the same name there.
constexpr MessageBinding kMessages[] = {
    {Command::ToggleMode, B::SCI_EDITTOGGLEOVERTYPE},
    {Command::DeleteChar, B::SCI_CLEAR},
    {Command::DeleteLastWord, B::SCI_DELWORDLEFT},
    {Command::DeleteWord, B::SCI_DELWORDRIGHTEND},
    {Command::DeleteLine, B::SCI_LINEDELETE},
    {Command::DeleteEOL, B::SCI_DELLINERIGHT},
    {Command::Copy, B::SCI_COPY},
    {Command::Cut, B::SCI_CUT},
    {Command::Paste, B::SCI_PASTE},
    {Command::Undo, B::SCI_UNDO},
    {Command::Redo, B::SCI_REDO},
};

// Only the first character counts. Enter, Backspace, Tab and Escape carry control characters and
// fail the test, while a space passes.
bool IsPrintable(const QString& text) { return !text.isEmpty() && text.at(0).isPrint(); }

}  // namespace

// Both event() and keyPressEvent() ask here, so they agree on which chords belong to the editor.
// The native codes go along with nativeKeys_, which tells how to read them.
std::optional<Command> TSynEdit::CommandFor(const QKeyEvent* e) const {
  editor::KeyPress key;
  key.qtKey = e->key();
  key.modifiers = e->modifiers();
  key.nativeScanCode = e->nativeScanCode();
  key.nativeVirtualKey = e->nativeVirtualKey();
  key.native = nativeKeys_;
  const std::uint16_t shortCut = editor::ShortCutOf(key);
  // Zero means the key press has no shortcut form, so the table is not searched.
  if (shortCut == 0) return std::nullopt;
  return editor::FindCommand(shortCut);
}

bool TSynEdit::event(QEvent* e) {
  // The table's chords belong to the editor, not to application shortcuts.
  if (e->type() == QEvent::ShortcutOverride && CommandFor(static_cast<QKeyEvent*>(e))) {
    // Qt sends ShortcutOverride before it tries application shortcuts. Accepting it makes the same
    // key arrive as an ordinary KeyPress, and the command runs there; running it here as well
    // would do it twice.
    e->accept();
    return true;
  }
  return QsciScintilla::event(e);
}

void TSynEdit::keyPressEvent(QKeyEvent* e) {
  // The table comes first, so a key that has both a command and printable text runs the command
  // and inserts nothing.
  if (auto command = CommandFor(e)) {
    ExecuteCommand(*command);
    e->accept();
    return;
  }
  const Qt::KeyboardModifiers mods = e->modifiers();
  // Shift is left out on purpose: Shift+A is typed text, not a chord.
  const bool chord = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Windows reports AltGr as Ctrl+Alt: its characters are typed text.
  const bool altGr = nativeKeys_ == editor::NativeKeys::Windows &&
                     (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
  // On Windows, AltGr+E arrives as Ctrl+Alt+E and goes on to be typed, while Ctrl+E without a
  // table entry stops here.
  if (chord && !altGr) {
    e->accept();  // not in the table: does nothing, inserts nothing
    return;
  }
  if (!IsPrintable(e->text())) {
    // Ignoring the event lets Qt offer it to the parent widget, as for a lone modifier key.
    e->ignore();
    return;
  }
  // Scintilla types it: overwrite mode, the selection it replaces, blanks
  // filling virtual space and grouped undo come with that.
  QKeyEvent plain(QEvent::KeyPress, e->key(), Qt::NoModifier, e->text(), e->isAutoRepeat(), e->count());
  // The copy carries no modifiers, so the Ctrl+Alt of an AltGr character cannot make Scintilla
  // take it for a key command.
  QsciScintilla::keyPressEvent(&plain);
  // Scintilla accepted or ignored only the copy; the original event needs its own answer.
  e->accept();
  AfterUserAction();
}

// Composed text arrives here rather than through keyPressEvent, so it needs its own
// AfterUserAction once the base class has handled it.
void TSynEdit::inputMethodEvent(QInputMethodEvent* e) {
  QsciScintilla::inputMethodEvent(e);
  AfterUserAction();
}

void TSynEdit::mousePressEvent(QMouseEvent* e) {
  QsciScintilla::mousePressEvent(e);
  AfterUserAction();
}

void TSynEdit::mouseReleaseEvent(QMouseEvent* e) {
  QsciScintilla::mouseReleaseEvent(e);
  AfterUserAction();
}

void TSynEdit::ExecuteCommand(Command command) {
  // The || chain stops at the first handler that returns true, so a command runs in one handler at
  // most. One that no handler knows still reaches AfterUserAction.
  const bool done = RunMovement(command) || RunEditing(command) || RunMarkers(command);
  (void)done;  // the fold commands have nothing to fold
  AfterUserAction();
}

bool TSynEdit::RunMovement(Command command) {
  for (const MoveBinding& move : kMoves) {
    if (move.command == command) {
      mover_.Move(move.movement, move.extent);
      return true;
    }
  }
  if (command == Command::ScrollUp || command == Command::ScrollDown) {
    // ScrollUp passes -1 and ScrollDown 1.
    mover_.ScrollBy(command == Command::ScrollUp ? -1 : 1);
    return true;
  }
  return false;
}

// Returns true when the command was recognised, even if it changed nothing, as with ShiftTab;
// false sends it on to RunMarkers.
bool TSynEdit::RunEditing(Command command) {
  for (const MessageBinding& binding : kMessages) {
    if (binding.command == command) {
      SendScintilla(binding.message);
      return true;
    }
  }
  switch (command) {
    case Command::DeleteLastChar: editor::DeleteLastChar(view_); return true;
    case Command::LineBreak: editor::BreakLine(view_, true); return true;
    case Command::InsertLine: editor::BreakLine(view_, false); return true;
    case Command::Tab: editor::InsertSmartTab(view_); return true;
    case Command::SelectAll: view_.SetStream({0, 0}, {view_.Length(), 0}); return true;
    case Command::ShiftTab: return true;  // unindents only with tab indenting, which is off
    case Command::BlockIndent: editor::IndentLines(view_, editor::kBlockIndent); return true;
    // The same step as BlockIndent with the sign reversed, so one undoes the width of the other.
    case Command::BlockUnindent: editor::IndentLines(view_, -editor::kBlockIndent); return true;
    default: return false;
  }
}

bool TSynEdit::RunMarkers(Command command) {
  // Both digit lookups give a negative number for commands that are not theirs, so the test is >=
  // 0 and bookmark 0 stays valid.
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
