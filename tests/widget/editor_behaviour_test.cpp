// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's behaviour that a text before, keys and the text after do not
// tell (those are rows of editor_keys_test's table): trailing blanks kept or
// saved, change marks and bookmarks that follow the text, brackets and word
// marks, the mouse, the clipboard of other programs, a text longer than the
// window, and the chords that belong to the editor and not to the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScreen>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "editor_marked_text.h"
#include "core/files/text_file.h"
#include "support/temp_dir.h"
#include "ui/editor/gutter.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using editortest::Marked;
using editortest::SetMarked;
using Lines = std::vector<std::string>;
using B = QsciScintillaBase;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(700, 500);
    // The window takes ownership of the editor here, which is why the raw pointer below is never
    // deleted by the fixture.
    window.setCentralWidget(editor);
    window.show();
    editor->setFocus();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor, key, modifiers);
  }
  void Type(const char* text) { QTest::keyClicks(editor, QString::fromUtf8(text)); }
  std::string Save() {
    const std::string path = dir.file("saved.cs");
    csedit::SaveEditorLines(*editor, path, unwatched);
    return testsupport::ReadBytes(path);
  }
  long Send(unsigned int msg, unsigned long w = 0, long l = 0) { return editor->SendScintilla(msg, w, l); }

  QMainWindow window;
  csedit::CodeEditor* editor = new csedit::CodeEditor;
  testsupport::TempDir dir;
};

// --- Shift+Space ---

// The window's editor types a blank for Shift+Space only when no completion
// list takes the chord; an editor on its own has none.
TEST_F(EditorTest, ShiftSpaceWithoutCompletionTypesABlank) {
  SetMarked(*editor, "a|b");
  Key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(Marked(*editor), "a |b");
}

// --- Trailing blanks of edited lines ---

TEST_F(EditorTest, ASaveRightAfterTypingBlanksWritesTheLineWithoutThem) {
  SetMarked(*editor, "one|\ntwo  ");
  Type("  ");
  // Line numbers in this list count from 0. The second line was loaded with its blanks and not
  // typed in, so it is not listed and the save leaves it as it is.
  EXPECT_EQ(editor->EditedLines(), std::vector<int>{0});
  EXPECT_EQ(Save(), "one\r\ntwo  \r\n");  // the loaded line keeps its blanks
  EXPECT_EQ(Marked(*editor), "one  |\ntwo  ");  // the caret's line still has them
}

TEST_F(EditorTest, LinesOfTheProgramKeepTheirBlanksUntilEdited) {
  editor->LinesClear();
  editor->LinesAdd("a  ");
  editor->LinesAdd("b  ");
  // Inserting at index 1 puts "c  " between the other two, so the order is a, c, b. Lines put in
  // by these calls do not count as edited, and moving the caret over them must not trim them.
  editor->LinesInsert(1, "c  ");
  EXPECT_TRUE(editor->EditedLines().empty());
  editor->setCursorPosition(0, 3);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(editor->AllLines(), (Lines{"a  ", "c  ", "b  "}));
  // One typed character makes the line an edited one: "cx  " loses its old blanks as well once the
  // caret leaves it.
  editor->setCursorPosition(1, 1);
  Type("x");
  Key(Qt::Key_Up);
  EXPECT_EQ(editor->AllLines(), (Lines{"a  ", "cx", "b  "}));
}

// --- Change marks ---

// The viewport's row through the middle of a line, as Scintilla places it.
int MiddleOfLine(csedit::CodeEditor& editor, int line) {
  // The result is in viewport coordinates, so the line must be scrolled into view; the row of a
  // line outside it lies outside the grabbed picture too.
  const long start = editor.SendScintilla(B::SCI_POSITIONFROMLINE, line);
  const int top = static_cast<int>(editor.SendScintilla(B::SCI_POINTYFROMPOSITION, 0UL, start));
  return top + static_cast<int>(editor.SendScintilla(B::SCI_TEXTHEIGHT, line)) / 2;
}

int PixelsOfColourInRow(const QImage& image, int y, const QColor& colour) {
  int count = 0;
  // Only exact matches count, so blended edge pixels of text are left out. The width of a mark in
  // pixels can therefore be compared as an exact number, provided that one widget pixel is one
  // image pixel.
  for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
  return count;
}

// The pixels of one colour in the row through the middle of a line.
int PixelsOfColourOnLine(csedit::CodeEditor& editor, int line, const QColor& colour) {
  // grab() makes the viewport paint itself anew. A change that forgot to ask for a repaint goes
  // unnoticed here; ScreenShowsOnLine is the check for that.
  return PixelsOfColourInRow(editor.viewport()->grab().toImage(), MiddleOfLine(editor, line), colour);
}

TEST_F(EditorTest, ChangeMarksAreUnsavedAfterTypingAndSavedAfterASave) {
  SetMarked(*editor, "one\nt|wo\nthree");
  EXPECT_FALSE(editor->IsLineUnsaved(1));
  Type("x");
  EXPECT_TRUE(editor->IsLineUnsaved(1));
  EXPECT_FALSE(editor->IsLineUnsaved(0));
  EXPECT_FALSE(editor->IsLineUnsaved(2));
  Save();
  EXPECT_FALSE(editor->IsLineUnsaved(1));
  EXPECT_TRUE(editor->IsLineSaved(1));
  // A saved line that is edited again goes back to unsaved, and its saved mark goes: a line has
  // one of the two marks, not both.
  Type("y");
  EXPECT_TRUE(editor->IsLineUnsaved(1));
  EXPECT_FALSE(editor->IsLineSaved(1));
}

// The same count on what the screen shows: what was painted, not what a
// fresh rendering would paint. Waits (at most 5 s) for the row to show it.
bool ScreenShowsOnLine(csedit::CodeEditor& editor, int line, const QColor& colour, int pixels) {
  // grabWindow counts from the window's corner and not from the viewport's, hence the mapping.
  // Only a strip one pixel high is taken, so its row is 0 below.
  const QPoint origin = editor.viewport()->mapTo(editor.window(), QPoint(0, MiddleOfLine(editor, line)));
  QElapsedTimer waited;
  waited.start();
  do {
    // Repaints are queued as events, so without this the screen would keep its old contents
    // however long the loop waited.
    QApplication::processEvents();
    const QImage row = editor.screen()->grabWindow(editor.window()->winId(), origin.x(), origin.y(),
                                                   editor.viewport()->width(), 1).toImage();
    if (PixelsOfColourInRow(row, 0, colour) == pixels) return true;
  } while (waited.elapsed() < 5000);
  return false;
}

TEST_F(EditorTest, AMarkThatComesOrChangesIsPaintedOnTheScreen) {
  using csedit::editor::kSavedChangeColour;
  using csedit::editor::kUnsavedChangeColour;
  constexpr int kColumnWidth = 4;
  SetMarked(*editor, "one\ntwo\nth|ree\nfour");
  // No pixel of the mark's colour may be in the row beforehand; otherwise the exact counts below
  // would not stand for the mark alone.
  ASSERT_TRUE(ScreenShowsOnLine(*editor, 2, kUnsavedChangeColour, 0));
  Type("x");
  EXPECT_TRUE(ScreenShowsOnLine(*editor, 2, kUnsavedChangeColour, kColumnWidth));
  Type("y");
  Save();
  EXPECT_TRUE(ScreenShowsOnLine(*editor, 2, kSavedChangeColour, kColumnWidth));
  Key(Qt::Key_Down);
  Type("z");
  EXPECT_TRUE(ScreenShowsOnLine(*editor, 3, kUnsavedChangeColour, kColumnWidth));
  EXPECT_TRUE(ScreenShowsOnLine(*editor, 2, kSavedChangeColour, kColumnWidth));
}

TEST_F(EditorTest, ChangeMarksAndBookmarksMoveWithTheirLines) {
  SetMarked(*editor, "one\ntwo\nth|ree");
  Key(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
  Type("x");
  Key(Qt::Key_Home, Qt::ControlModifier);
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  EXPECT_EQ(editor->BookmarkLine(5), 4);
  EXPECT_TRUE(editor->IsLineUnsaved(4));
  const QColor bookmarkFill(255, 214, 90);  // the colour of a bookmark's picture
  EXPECT_GT(PixelsOfColourOnLine(*editor, 4, bookmarkFill), 0);
  EXPECT_EQ(PixelsOfColourOnLine(*editor, 2, bookmarkFill), 0);
  Key(Qt::Key_5, Qt::ControlModifier);
  EXPECT_EQ(editor->CaretLine(), 5);
}

TEST_F(EditorTest, LoadingAndClearingStartWithoutMarks) {
  SetMarked(*editor, "one\nt|wo");
  Type("x");
  Key(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  editor->SetJoinedText("a\nb\nc", true);
  EXPECT_EQ(Send(B::SCI_MARKERNEXT, 0, -1), -1);
  for (int line = 0; line < 3; ++line) EXPECT_FALSE(editor->IsLineUnsaved(line) || editor->IsLineSaved(line)) << line;
  EXPECT_EQ(editor->BookmarkLine(1), -1);
  Type("y");
  Key(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  editor->LinesClear();
  EXPECT_EQ(Send(B::SCI_MARKERNEXT, 0, -1), -1);
  EXPECT_EQ(editor->BookmarkLine(1), -1);
  // Scintilla's own document has at least one line even when empty; the editor's count is 0 for a
  // cleared text.
  EXPECT_EQ(editor->LinesCount(), 0);
}

TEST_F(EditorTest, TheChangeColumnShowsEachLinesMarkWhereverTheLineIsShown) {
  using csedit::editor::kSavedChangeColour;
  using csedit::editor::kUnsavedChangeColour;
  constexpr int kColumnWidth = 4;
  // Eighty lines are more than the window shows, which leaves room for the scrolling at the end of
  // the test.
  std::string text = "line 0";
  for (int line = 1; line < 80; ++line) text += "\nline " + std::to_string(line);
  editor->SetJoinedText(text, true);
  Send(B::SCI_GOTOLINE, 2);
  Type("x");
  Save();
  Send(B::SCI_GOTOLINE, 4);
  Type("y");
  const struct {
    int line;
    int unsaved, saved;
  } shown[] = {{0, 0, 0}, {2, 0, kColumnWidth}, {3, 0, 0}, {4, kColumnWidth, 0}};
  for (const auto& row : shown) {
    EXPECT_EQ(PixelsOfColourOnLine(*editor, row.line, kUnsavedChangeColour), row.unsaved) << "line " << row.line;
    EXPECT_EQ(PixelsOfColourOnLine(*editor, row.line, kSavedChangeColour), row.saved) << "line " << row.line;
  }
  // A line break typed at the top moves the marks down with their lines,
  // and scrolling shows them in their new rows.
  Send(B::SCI_GOTOLINE, 0);
  Key(Qt::Key_Return);
  Send(B::SCI_SETFIRSTVISIBLELINE, 2);
  EXPECT_EQ(PixelsOfColourOnLine(*editor, 3, kSavedChangeColour), kColumnWidth);
  EXPECT_EQ(PixelsOfColourOnLine(*editor, 5, kUnsavedChangeColour), kColumnWidth);
  EXPECT_EQ(PixelsOfColourOnLine(*editor, 4, kUnsavedChangeColour), 0);
}

// --- Brackets and word marks ---

TEST_F(EditorTest, ABracketBesideTheCaretIsShownWithItsPartner) {
  SetMarked(*editor, "f|(a{b}c) x");  // ([ and ] mark column selections here)
  // The caret goes away and comes back to position 1, so the check sees the result of a caret
  // move. The partner is the closing bracket at 7; the inner braces at 3 and 5 are passed over.
  Key(Qt::Key_Right);
  Key(Qt::Key_Left);
  ASSERT_TRUE(editor->HighlightedBrackets().has_value());
  EXPECT_EQ(editor->HighlightedBrackets()->bracket, 1);
  EXPECT_EQ(editor->HighlightedBrackets()->partner, 7);
  Key(Qt::Key_End);
  EXPECT_FALSE(editor->HighlightedBrackets().has_value());
  EXPECT_EQ(Send(B::SCI_STYLEGETBOLD, B::STYLE_BRACELIGHT), 1);
}

TEST_F(EditorTest, WordMarksCoverEveryVisibleOccurrence) {
  SetMarked(*editor, "int |count;\ncount = counter + count;");
  Key(Qt::Key_M, Qt::AltModifier);
  const std::string text = editor->text().toStdString();
  std::vector<long> marked;
  for (long pos = 0; pos < static_cast<long>(text.size()); ++pos) {
    // Each byte position is asked on its own, so a mark that is one character too long or too
    // short shows up. The text is ASCII, which makes byte and character positions the same.
    if (Send(B::SCI_INDICATORVALUEAT, csedit::editor::kMarkupIndicator, pos)) marked.push_back(pos);
  }
  // "count" at 4, 11 and 29 (not "counter").
  std::vector<long> expected;
  for (long start : {4L, 11L, 29L}) {
    for (long i = 0; i < 5; ++i) expected.push_back(start + i);
  }
  EXPECT_EQ(marked, expected);
  // The same chord on the same word takes the marks away again.
  Key(Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Send(B::SCI_INDICATORVALUEAT, csedit::editor::kMarkupIndicator, 4), 0);
}

// --- Mouse and clipboard ---

// A point of the text area at a text position (a little right of the boundary).
QPoint PointAt(csedit::CodeEditor& editor, long position) {
  const int x = static_cast<int>(editor.SendScintilla(B::SCI_POINTXFROMPOSITION, 0ul, position));
  const int y = static_cast<int>(editor.SendScintilla(B::SCI_POINTYFROMPOSITION, 0ul, position));
  // The small offset puts the point inside the character after the boundary, yet close enough to
  // the boundary for a click to land on it.
  return {x + 1, y + 2};
}

void Mouse(csedit::CodeEditor& editor, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QWidget* area = editor.viewport();
  // Qt's move events name no button of their own; the held ones are in buttons, which is the state
  // after the event. A release therefore passes Qt::NoButton there.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(area->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(area, &event);
}

TEST_F(EditorTest, DraggingSelectedTextSelectsInsteadOfMovingIt) {
  SetMarked(*editor, "^one| two three");
  const QPoint from = PointAt(*editor, 1);
  const QPoint to = PointAt(*editor, 9);
  // Were a drag started, its event loop would wait for the mouse: Escape ends it.
  bool dragStarted = false;
  QTimer escape;
  escape.setSingleShot(true);
  QObject::connect(&escape, &QTimer::timeout, [&] {
    dragStarted = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &press);
  });
  escape.start(2000);
  // The press is inside the selected "one". The old selection must give way to a new one from the
  // press at 1 to the release at 9, with the text unchanged.
  Mouse(*editor, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Mouse(*editor, QEvent::MouseMove, from + QPoint(8, 0), Qt::LeftButton);
  Mouse(*editor, QEvent::MouseMove, to, Qt::LeftButton);
  Mouse(*editor, QEvent::MouseButtonRelease, to, Qt::NoButton);
  // The mouse events are delivered directly and the test runs no event loop of its own, so the
  // timer gets its chance only inside the loop that a drag would start.
  escape.stop();
  EXPECT_FALSE(dragStarted) << "a drag of the selected text did not end within 2 seconds";
  EXPECT_EQ(Marked(*editor), "o^ne two t|hree");
}

void Wheel(csedit::CodeEditor& editor, int steps, Qt::KeyboardModifiers modifiers) {
  QWidget* area = editor.viewport();
  const QPoint at(10, 10);
  // One notch of a usual wheel is 120 in Qt's units; positive steps turn it away from the user,
  // which scrolls up.
  QWheelEvent event(QPointF(at), QPointF(area->mapToGlobal(at)), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(area, &event);
}

TEST_F(EditorTest, CtrlWheelLeavesTheFontSize) {
  SetMarked(*editor, "a|b");
  const int height = editor->FontHeight();
  const long textWidth = Send(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, reinterpret_cast<long>("abcdefgh"));
  Wheel(*editor, 1, Qt::ControlModifier);
  Wheel(*editor, 1, Qt::ControlModifier);
  EXPECT_EQ(Send(B::SCI_GETZOOM), 0);
  EXPECT_EQ(editor->FontHeight(), height);
  // Were zooming on, two notches up and one down would leave 1, so this check cannot pass by the
  // steps cancelling out. The text width catches a font change that the zoom value does not show.
  Wheel(*editor, -1, Qt::ControlModifier);
  EXPECT_EQ(Send(B::SCI_GETZOOM), 0);
  EXPECT_EQ(Send(B::SCI_TEXTWIDTH, B::STYLE_DEFAULT, reinterpret_cast<long>("abcdefgh")), textWidth);
}

// Bytes that are not UTF-8, as in a Windows-1251 file before re-encoding.
const std::string kCp1251Word = "\xCF\xF0\xE8\xE2\xE5\xF2";

// Another program's copy after the editor's own: its plain text is pasted,
// not the exact bytes the editor copied before.
TEST_F(EditorTest, PlainTextFromOtherProgramsIsPastedAsText) {
  SetMarked(*editor, "^" + kCp1251Word + "|");
  Key(Qt::Key_C, Qt::ControlModifier);
  // This replaces what the editor put on the clipboard. The bytes of the earlier copy must not win
  // over it; the word is still selected, so the paste takes its place.
  QApplication::clipboard()->setText(QStringLiteral("\u0416x"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->JoinedBytes(), "\xD0\x96x");
}

// --- A text longer than the window ---

class LongTextTest : public EditorTest {
 protected:
  void SetUp() override {
    // The base comes first because it sizes and shows the window, on which the number of lines on
    // screen depends.
    EditorTest::SetUp();
    std::string text;
    // No break follows the last line, so the text has exactly 300 lines and not an empty one more.
    for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + (i + 1 < 300 ? "\n" : "");
    editor->SetJoinedText(text, true);
    page = static_cast<int>(Send(B::SCI_LINESONSCREEN));
    // The tests need a window of some lines to page and scroll through; a fatal failure in SetUp
    // keeps the test body from running.
    ASSERT_GT(page, 5);
  }
  // Counts from 0, while CaretLine counts from 1: the first visible line is Top() + 1 and the last
  // full one Top() + page.
  int Top() { return static_cast<int>(Send(B::SCI_GETFIRSTVISIBLELINE)); }
  int page = 0;
};

TEST_F(LongTextTest, PageKeysMoveByAWindowAndToItsEdges) {
  Key(Qt::Key_PageDown);
  EXPECT_EQ(editor->CaretLine(), page + 1);
  EXPECT_EQ(Top(), page);
  Key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(editor->CaretLine(), Top() + page);
  Key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(editor->CaretLine(), Top() + 1);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(editor->CaretLine(), 1);
  EXPECT_EQ(Top(), 0);
}

TEST_F(LongTextTest, CtrlWheelScrollsLikeTheWheel) {
  Wheel(*editor, -2, Qt::ControlModifier);
  const int scrolled = Top();
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(Send(B::SCI_GETZOOM), 0);
  // The same number of plain notches back must reach the top again, so the wheel with Ctrl scrolls
  // no further than without it.
  Wheel(*editor, 2, Qt::NoModifier);
  EXPECT_EQ(Top(), 0);
}

TEST_F(LongTextTest, CtrlDownScrollsAndMovesTheCaretOnlyToKeepItInView) {
  editor->setCursorPosition(3, 2);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Top(), 1);
  EXPECT_EQ(editor->CaretLine(), 4);
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Top(), 6);
  EXPECT_EQ(editor->CaretLine(), 7);  // the first visible line
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Top(), 5);
  EXPECT_EQ(editor->CaretLine(), 7);
}

// --- The window's shortcuts do not take the table's chords ---

TEST_F(EditorTest, TableChordsBeatTheWindowsShortcuts) {
  int fired = 0;
  auto* action = new QAction(&window);
  action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
  QObject::connect(action, &QAction::triggered, [&] { ++fired; });
  window.addAction(action);
  auto* other = new QAction(&window);
  other->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  QObject::connect(other, &QAction::triggered, [&] { ++fired; });
  window.addAction(other);
  // The window's shortcuts work only while it is active. Without this the action could not fire
  // anyway, and a count of 0 would prove nothing.
  QApplication::setActiveWindow(&window);
  SetMarked(*editor, "one\nt|wo\nthree");
  Key(Qt::Key_Y, Qt::ControlModifier);
  // Ctrl+Y has deleted the line "two" in the editor, although the window has an action with the
  // same chord.
  EXPECT_EQ(Marked(*editor), "one\n|three");
  EXPECT_EQ(fired, 0);
  Key(Qt::Key_D, Qt::ControlModifier);  // not the editor's: the window may have it
  EXPECT_EQ(Marked(*editor), "one\n|three");
}

}  // namespace
