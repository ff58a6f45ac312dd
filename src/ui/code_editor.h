// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code editor: a QScintilla editor with the line list, loading and
// saving that the rest of the program works with, the editor's fixed key
// table, smart tabs, auto-indent, gutter and C/C++ colouring. The widget
// wires keys, mouse, painting and Scintilla's reports to its parts
// (ui/editor/): change tracking, bookmarks, caret moves, the load, the
// trimming of trailing blanks with undo and redo over it, runs of typing,
// the exact clipboard, the compiler marks; loading a text of any size and
// colouring what is shown of it are behind one door (ui/editor/document/).
#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/editor_text.h"
#include "core/editing/key_table.h"
#include "core/editing/virtual_keys.h"
#include "ui/editor/blank_trimming.h"
#include "ui/editor/bookmarks.h"
#include "ui/editor/brackets.h"
#include "ui/editor/caret_moves.h"
#include "ui/editor/change_tracker.h"
#include "ui/editor/clipboard_bytes.h"
#include "ui/editor/compiler_marks.h"
#include "ui/editor/document/shown_document.h"
#include "ui/editor/editor_accessible.h"
#include "ui/editor/gutter.h"
#include "ui/editor/sci_channel.h"
#include "ui/editor/text_load.h"
#include "ui/editor/typing_run.h"
#include "ui/editor/word_markup.h"

namespace csedit {

class CppLexer;

class CodeEditor : public QsciScintilla, public EditorText {
  Q_OBJECT

 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  // --- Line list (the editor's text as UTF-8 lines without CR or LF) ---
  // An editor can hold no lines at all (as after start-up); it then shows one
  // empty line, and typing there makes it the first line.
  int LinesCount() const;
  std::string Line(int index) const;
  std::vector<std::string> AllLines() const;
  // A fresh, empty document: also drops bookmarks and change marks.
  void LinesClear();
  // Lines added by the program are marked changed but not edited: they keep
  // their trailing blanks until the user edits them.
  void LinesAdd(const std::string& line);
  // Inserts before the line at index; index == count appends. Any other index
  // raises ELineIndexError "Invalid stringlist index N".
  void LinesInsert(int index, const std::string& line);
  // The lines inserted one after the other from `index` on, as one undo
  // step; the first that cannot be inserted raises as LinesInsert does, and
  // the rest are not tried.
  void LinesInsertAsOneStep(int index, const std::vector<std::string_view>& lines);
  // The whole text by these lines, as one undo step.
  void LinesReplaceAsOneStep(const std::vector<std::string_view>& lines);

  // --- Loading in one update: lines joined by '\n', no break after the last ---
  // The old text stays shown, and untouched, until the new one is complete.
  // An undoable load of a text that is not too large is gathered first and
  // then takes the old text's place as one undo step; any other load starts
  // a new undo history.
  void BeginLoad(std::size_t sizeHint, LoadKind kind) override;
  void AppendLoadChunk(const char* data, std::size_t size, Progress& progress) override;
  void CommitLoad(bool hasLines, Progress& progress) override;
  void AbandonLoad() override;

  // --- Whole text ---
  // Replaces the text by one already cut into lines joined by '\n'.
  void SetJoinedText(std::string_view joined, bool hasLines);

  // --- Saving ---
  // The document's bytes: lines joined by '\n' (valid until the next change).
  std::string_view JoinedBytes() override;
  bool HasLines() const override { return LinesCount() > 0; }
  // Lines the user edited, in ascending order; their trailing blanks are not
  // part of the text handed to a save.
  std::vector<int> EditedLines() override;
  // After a successful save: the change marks of changed lines become "saved".
  void MarkSaved() override;

  // --- Caret, font ---
  int CaretLine() const;  // 1-based
  // Character height in pixels, negated (-15 is 11 points at 96 pixels per inch).
  int FontHeight() const { return fontHeight_; }
  void SetFontHeight(int height);

  // --- State shown in the gutter and the text, for whoever needs to look ---
  // The change marks: a change reported but not yet marked is marked first.
  bool IsLineUnsaved(int line);
  bool IsLineSaved(int line);
  int BookmarkLine(int n) const { return bookmarks_.LineOf(n); }
  editor::SelectionMode SelectionMode() const { return mover_.Mode(); }
  std::optional<editor::BracketPair> HighlightedBrackets() const { return brackets_; }
  const std::string& MarkedWord() const { return markup_.Word(); }
  CppLexer* Highlighter() const { return lexer_; }
  // Text that counts as coloured but is not yet (coloured once shown).
  const std::vector<editor::Spans::Span>& SkippedColouring() const { return text_.SkippedColouring(); }

  // --- The compiler's messages, underlined at their places ---
  // Replaces those shown; an empty list takes them all away. They go too
  // with the text (a load), and an edited line loses its own at once.
  void ShowCompilerMessages(const std::vector<CompilerMessage>& messages) { compilerMarks_.Show(messages); }
  // The compiler's line for the underline at a byte position, as the mouse
  // resting there shows it; empty when there is none.
  std::string CompilerMessageAt(long pos) const { return compilerMarks_.MessageAt(pos); }

  // The interface screen readers query: the text in UTF-16 offsets.
  QAccessibleInterface* NewAccessibleInterface();

  // Runs one command of the key table, as its chord would.
  void ExecuteCommand(editor::Command command);

  // The editor's operations for menus: as the key table's commands.
  void cut() override;
  void copy() override;
  void removeSelectedText() override;  // nothing without a selection
  void undo() override;
  void redo() override;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // The font changes only through the font buttons: Ctrl does not make the
  // wheel zoom, it scrolls as without Ctrl.
  void wheelEvent(QWheelEvent* e) override;
  // The clipboard carries the exact bytes beside the plain text.
  QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
  QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

 private:
  void ApplyBaseSettings();
  // Settings Scintilla keeps with the text rather than the view: every new
  // text a load brings needs them again.
  void ApplyDocumentSettings();
  void ClearKeyBindings();
  void ApplyFont();
  std::optional<editor::Command> CommandFor(const QKeyEvent* e) const;
  bool RunMovement(editor::Command command);
  bool RunEditing(editor::Command command);
  bool RunMarkers(editor::Command command);
  // Whole lines down to the end of the text, selected in the line mode, go
  // with the line break before them and reach the clipboard as whole lines.
  bool RunOnLastLines(editor::Command command);
  void TypeCharacter(const QKeyEvent& e);
  // Typing at a single caret in insert mode; false for everything else.
  bool TypeAtLoneCaret(const QString& text);
  // Typed text replaces a whole column block and is typed once, at the caret.
  void ClearColumnBlock();
  // An empty column block is only a caret: keys act there alone.
  void DropEmptyColumnBlock();

  // Notifications. Scintilla reports changes before it makes them (the
  // reports after them make QScintilla count characters from the start of
  // the text on every change); the change marks of a change are set once it
  // is made: at the next report or when the editor is next asked.
  void OnModified(int position, int type, int length);
  void FlushChangeMarks() {
    changes_.Flush();
    compilerMarks_.Flush();
  }
  editor::LineMoves FollowLines();
  // Bookmarks or change marks of lines first..last came, went or moved
  // (last editor::kToTheEnd: every line from first on): those rows of the
  // gutter are painted again.
  void GutterMarksChanged(int first, int last);
  void OnUiUpdated();
  // The mouse rests at a place: the message of an underline there shows.
  void OnDwellStart(int position, int x, int y);
  // After a user action: leaving an edited line drops its trailing blanks;
  // the bracket pair and the word marks follow the caret.
  void AfterUserAction();
  editor::EditOrigin OriginOf(int modificationType) const;
  void CheckCaretLine();
  void ForgetLineState();
  editor::TextLoad::Editor LoadSteps();
  // Puts `text` in place of the whole text as one undo step.
  void ReplaceAllText(std::string_view text);
  // A new document is shown.
  void DocumentShown();
  void FitLineNumbers();

  editor::SciChannel view_{*this};
  editor::CaretMover mover_{view_};
  editor::ChangeTracker changes_{view_, FollowLines(), [this](int first, int last) { GutterMarksChanged(first, last); }};
  editor::Bookmarks bookmarks_{view_, [this](int first, int last) { GutterMarksChanged(first, last); }};
  editor::BookmarkImages bookmarkImages_;
  editor::WordMarkup markup_{view_};
  editor::CompilerMarks compilerMarks_{view_};
  editor::ShownDocument text_{view_};
  editor::TextLoad load_{text_, LoadSteps()};
  editor::TypingRun typingRun_{view_};
  editor::BlankTrimming trimming_{view_, changes_, [this] { FlushChangeMarks(); }, [this] { typingRun_.End(); }};
  editor::ExactClipboard clipboard_{view_};
  editor::Utf16Offsets readerOffsets_{view_};
  editor::AccessibleReports readerReports_{*this, view_, readerOffsets_};
  CppLexer* lexer_ = nullptr;
  editor::NativeKeys nativeKeys_ = editor::NativeKeys::None;

  bool noLines_ = true;
  int programEdits_ = 0;      // changes made by the program, not the user
  bool checkQueued_ = false;  // a look at the caret's line waits in the event queue
  std::optional<editor::BracketPair> brackets_;
  int lineNumberDigits_ = 0;
  int fontHeight_ = -15;
};

}  // namespace csedit
