// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Space completion on the real editor: the word list read at start, the
// popup, its key table and what accepting an entry does to the text.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <Qsci/qsciscintilla.h>

#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/temp_dir.h"
#include "ui/completion/completion_popup.h"
#include "ui/completion/word_completion.h"

namespace {

using csedit::CompletionPopup;
using testsupport::TempDir;
using testsupport::WriteBytes;
using Entries = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Each test gets its own folder, which serves as the program's folder. The form exists only after
// StartWithWordList, so the accessors below must not be used before it.
class CompletionTest : public testsupport::FormTest {
 protected:
  // Starts the program from a folder holding a key_c#.ini with these bytes
  // (none when nullopt).
  csedit::MainWindow& StartWithWordList(std::optional<std::string> wordList,
                                    std::vector<std::string> arguments = {}) {
    // Written before Start because the list is read at start-up. With nullopt the folder is left
    // as it is, so a test can first put a directory, link or FIFO under that name.
    if (wordList) WriteBytes(dir.file("key_c#.ini"), *wordList);
    Start(std::move(arguments), dir.file("csedit"));
    form->show();
    form->activateWindow();
    // Returns as soon as the window is active (at once on the offscreen platform).
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    editor()->setFocus();
    return *form;
  }

  csedit::CodeEditor* editor() { return form->editor; }
  csedit::WordCompletion& completion() { return *form->wordCompletion; }
  // Most checks go through this pointer, so a test sees the same popup that the completion object
  // drives.
  CompletionPopup* popup() { return completion().Popup(); }

  // Types each character as a key with that text (letters of any script too).
  void Type(const char* utf8) { TypeInto(editor(), utf8); }
  // Goes through the UTF-16 units of the text and sends one key for each. ASCII letters and digits
  // get their key code, which in Qt equals the upper-case character; a line break becomes Return
  // with "\r". Other characters carry only their text under Key_unknown, which is how Cyrillic
  // letters can be typed.
  static void TypeInto(QWidget* widget, const char* utf8) {
    const QString text = QString::fromUtf8(utf8);
    for (int i = 0; i < text.size(); ++i) {
      const QChar c = text.at(i);
      Qt::Key key = c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key_unknown;
      if (c.isLetterOrNumber() && c.unicode() < 128) key = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Click, widget, key, key == Qt::Key_Return ? QStringLiteral("\r") : QString(c),
                          Qt::NoModifier);
    }
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor(), key, modifiers);
  }
  void CtrlSpace() { Press(Qt::Key_Space, Qt::ControlModifier); }

  Lines Text() { return editor()->AllLines(); }
  // Distance from the start of the line in Scintilla positions, which count bytes. It equals the
  // number of characters only for ASCII text, which is what the tests calling it have on the
  // caret's line.
  long CaretColumn() {
    long position = editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    long line = editor()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    return position - editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  }
  // The position counts from the start of the document, not of the line; for the one-line texts
  // here the two agree.
  void PutCaret(long position) { editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, position); }
  // Needs a highlighted row: currentItem() is null without one.
  std::string Highlighted() { return popup()->currentItem()->text().toStdString(); }

  TempDir dir;
};

// --- The built-in list: one entry, accepted at once ---

TEST_F(CompletionTest, NoWordListGivesUsingWithoutPopup) {
  StartWithWordList(std::nullopt);
  EXPECT_EQ(completion().ItemList(), Entries{"using"});
  Type("   us");
  CtrlSpace();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"   using"});
  // Three blanks plus the five letters of "using".
  EXPECT_EQ(CaretColumn(), 8);
}

// The word abc covers positions 2 to 5. The letters on both sides of the caret are replaced and
// the semicolon stays, so the caret ends at 2 + 5 = 7.
TEST_F(CompletionTest, CaretInsideWordReplacesWholeWord) {
  StartWithWordList(std::nullopt);
  Type("x abc;");
  PutCaret(3);  // between a and b
  CtrlSpace();
  EXPECT_EQ(Text(), Lines{"x using;"});
  EXPECT_EQ(CaretColumn(), 7);
}

// The plus sign ends the word to the left, so "a+" stays and only "b" gives way to the entry.
TEST_F(CompletionTest, OnlyTheLastLetterAfterAPlusIsReplaced) {
  StartWithWordList(std::nullopt);
  Type("a+b");
  CtrlSpace();
  EXPECT_EQ(Text(), Lines{"a+using"});
}

// With no word at all the entry is simply inserted. Repeating the chord at the line start must not
// give "usingusing".
TEST_F(CompletionTest, EmptyEditorAndLineStart) {
  StartWithWordList(std::nullopt);
  CtrlSpace();
  EXPECT_EQ(Text(), Lines{"using"});
  Press(Qt::Key_Home);
  CtrlSpace();  // at column 1 the word after the caret is replaced
  EXPECT_EQ(Text(), Lines{"using"});
  EXPECT_EQ(CaretColumn(), 5);
}

// Replacing a word removes and inserts text. Both must be one step, or the first undo would leave
// the line without either word.
TEST_F(CompletionTest, AcceptIsOneUndoStep) {
  StartWithWordList(std::nullopt);
  Type("   us");
  CtrlSpace();
  ASSERT_EQ(Text(), Lines{"   using"});
  form->undoAction->trigger();
  EXPECT_EQ(Text(), Lines{"   us"});
  form->redoAction->trigger();
  EXPECT_EQ(Text(), Lines{"   using"});
}

// A lone line break makes one empty entry, and a list of one entry is accepted without a popup.
// The caret at 5 is inside abc, so the whole word is replaced by nothing and "int " remains.
TEST_F(CompletionTest, OnlyLineEmptyDeletesTheWord) {
  StartWithWordList("\r\n");
  EXPECT_EQ(completion().ItemList(), Entries{""});
  Type("int abc");
  PutCaret(5);
  CtrlSpace();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"int "});
}

// A file of zero bytes has no entries, unlike a file with one blank line. It also does not fall
// back to the built-in entry.
TEST_F(CompletionTest, EmptyWordListDoesNothing) {
  StartWithWordList("");
  EXPECT_TRUE(completion().ItemList().empty());
  Type("us");
  CtrlSpace();
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"us"});
}

// The text is typed first, because the editor takes no typing once it is read-only.
TEST_F(CompletionTest, ReadOnlyEditorIgnoresTheChord) {
  StartWithWordList(std::nullopt);
  Type("us");
  editor()->setReadOnly(true);
  CtrlSpace();
  EXPECT_EQ(Text(), Lines{"us"});
}

// --- The word list file at start-up ---

struct WordListCase {
  // Becomes the suffix of the test name, so it may hold only letters and digits.
  const char* name;
  std::string bytes;
};

// The parameter comes as an extra interface because CompletionTest is already a fixture.
class WordListEncodings : public CompletionTest, public ::testing::WithParamInterface<WordListCase> {};

// The blank last line counts as an entry of its own, but the line break that ends it does not
// start a fourth one. Entries are compared as UTF-8 whatever the file's encoding.
TEST_P(WordListEncodings, SameEntriesAsUtf8) {
  StartWithWordList(GetParam().bytes);
  EXPECT_EQ(completion().ItemList(), (Entries{"Console", "класс", ""}));
  EXPECT_TRUE(errors.empty());
}

// The UTF-16 rows state their length because a string built from the bare literal would end at its
// first zero byte: 2 for the mark, then 2 for each unit, 38 in all for utf16Le. The literals are
// split after the mark since the C that follows would be read as another hex digit. The rows also
// vary the line ends: CR LF, LF and CR alone.
INSTANTIATE_TEST_SUITE_P(
    Files, WordListEncodings,
    ::testing::Values(
        WordListCase{"utf8", "Console\r\nкласс\r\n\r\n"},
        WordListCase{"utf8Mark", "\xEF\xBB\xBF" "Console\nкласс\n\n"},
        WordListCase{"utf16Le", std::string("\xFF\xFE" "C\0o\0n\0s\0o\0l\0e\0\r\0\n\0"
                                            "\x3A\x04\x3B\x04\x30\x04\x41\x04\x41\x04\r\0\n\0\r\0\n\0",
                                            2 + 2 * 9 + 2 * 9)},
        WordListCase{"utf16Be", std::string("\xFE\xFF" "\0C\0o\0n\0s\0o\0l\0e\0\r"
                                            "\x04\x3A\x04\x3B\x04\x30\x04\x41\x04\x41\0\r\0\r",
                                            2 + 2 * 8 + 2 * 7)}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder is made before the start, and nullopt keeps the helper from writing a file over it.
// The result is the same as with no list, without an error message.
TEST_F(CompletionTest, FolderOfThatNameIsIgnored) {
  std::filesystem::create_directory(dir.file("key_c#.ini"));
  StartWithWordList(std::nullopt);
  EXPECT_EQ(completion().ItemList(), Entries{"using"});
  EXPECT_TRUE(errors.empty());
}

// The link sits beside the program while the list has another name, so the entries can only come
// from following it.
TEST_F(CompletionTest, LinkCountsAsItsTarget) {
  WriteBytes(dir.file("words.txt"), "alpha\nbeta\n");
  std::filesystem::create_symlink(dir.file("words.txt"), dir.file("key_c#.ini"));
  StartWithWordList(std::nullopt);
  EXPECT_EQ(completion().ItemList(), (Entries{"alpha", "beta"}));
}

// The two folders differ: the working directory has a list and the program's folder has none.
// Getting the built-in entry shows that only the latter is searched.
TEST_F(CompletionTest, WordListInWorkingDirectoryIsNotUsed) {
  TempDir work;
  WriteBytes(work.file("key_c#.ini"), "alpha\nbeta\n");
  platform::ChangeDirectory(work.path().string());
  StartWithWordList(std::nullopt);
  EXPECT_EQ(completion().ItemList(), Entries{"using"});
}

// The list fails before the file named on the command line is shown. Comparing the whole vector
// checks that there is exactly one message, and the later checks that the file still opens and the
// built-in entry takes over.
TEST_F(CompletionTest, UnreadableWordListIsReportedOnceAndStartGoesOn) {
  WriteBytes(dir.file("Hello.cs"), "class Hello {}\r\n");
  const std::string path = dir.file("key_c#.ini");
  // A FIFO is refused by the reader (and, unlike a permission, also for root).
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  StartWithWordList(std::nullopt, {dir.file("Hello.cs")});
  EXPECT_EQ(errors, std::vector<std::string>{"Unable to open file \"" + path + "\": Invalid argument"});
  EXPECT_EQ(Text(), Lines{"class Hello {}"});
  EXPECT_EQ(form->Caption(), dir.file("Hello.cs"));
  EXPECT_EQ(completion().ItemList(), Entries{"using"});
}

// --- The popup ---

TEST_F(CompletionTest, ConsoleAndClass) {
  // Two entries are needed here, since a single one would be accepted without opening the popup.
  // The typed "con" finds "Console" although the case differs.
  StartWithWordList("Console\r\nclass\r\n");
  Type("con");
  CtrlSpace();
  ASSERT_TRUE(popup()->isVisible());
  EXPECT_EQ(popup()->count(), 2);
  EXPECT_EQ(Highlighted(), "Console");
  Press(Qt::Key_Return);
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"Console"});
  EXPECT_EQ(CaretColumn(), 7);
  EXPECT_EQ(editor()->LinesCount(), 1);  // Enter did not break the line
}

// The 25 entries exceed the ten visible rows, so the height must stop at ten and the scroll bar
// must appear.
TEST_F(CompletionTest, PopupGeometry) {
  std::string words;
  for (int i = 0; i < 25; ++i) words += "word" + std::to_string(i) + "\n";
  StartWithWordList(words);
  // Text on a second line, behind an indent, gives the caret a place away from both edges, so that
  // the position check below can tell x and y from zero.
  Type("int x;\n    wo");
  CtrlSpace();
  ASSERT_TRUE(popup()->isVisible());
  EXPECT_EQ(popup()->width(), 262);
  // Taken from the list itself, so the expected height follows whatever font the platform uses.
  const int row = popup()->sizeHintForRow(0);
  ASSERT_GT(row, 0);
  EXPECT_EQ(popup()->viewport()->height(), 10 * row);
  EXPECT_TRUE(popup()->verticalScrollBar()->isVisible());
  EXPECT_EQ(popup()->count(), 25);  // never filtered

  long position = editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  // This message reads the position from its second argument. The 0ul fills the unused first one
  // and selects the overload that takes two numbers.
  int x = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, position));
  int lineTop = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, position));
  int lineHeight = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 1));
  EXPECT_GT(x, 0);
  EXPECT_GT(lineTop, 0);
  // The popup starts one pixel below the caret's line, its left edge at the caret. Scintilla's
  // points are relative to the viewport, while a popup is placed in screen coordinates.
  EXPECT_EQ(popup()->pos(), editor()->viewport()->mapToGlobal(QPoint(x, lineTop + lineHeight + 1)));
}

// The two leading entries shift the rest: alpha is 0, beta 1, and itemNN stands at NN + 2, so the
// last one, item29, is at 31. The tests below count on these positions.
class PopupKeys : public CompletionTest {
 protected:
  // Thirty entries item00 … item29 after two others; the popup open on "it".
  void SetUp() override {
    CompletionTest::SetUp();
    std::string words = "alpha\nbeta\n";
    // The zero padding gives all names the same length, so typing a digit picks a group: "item2"
    // first meets item20, not item2.
    for (int i = 0; i < 30; ++i) words += (i < 10 ? "item0" : "item") + std::to_string(i) + "\n";
    StartWithWordList(words);
    Type("x it");
    CtrlSpace();
    // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without an
    // open popup.
    ASSERT_TRUE(popup()->isVisible());
    ASSERT_EQ(completion().Position(), 2);
  }
};

// The position is the one expected after the key. Steps build on each other, so their order in a
// table matters.
struct MoveStep {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int position;
};

// A click outside the open popup closes it and still reaches what it lands on,
// delivered through the window as the window system would.
class PopupClicks : public PopupKeys {
 protected:
  // The target must lie inside the form, because the point is converted from its coordinates to
  // the window's. Sending the events to the window lets Qt decide which widget receives them.
  void ClickThroughTheWindow(QWidget* target, QPoint at) {
    QWindow* window = form->windowHandle();
    // This ASSERT leaves only the helper; the calling test goes on and then fails at its own
    // checks.
    ASSERT_NE(window, nullptr);
    const QPoint inWindow = target->mapTo(form.get(), at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    // What the press sets going is delivered before the release comes.
    QCoreApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow);
    QCoreApplication::processEvents();
  }
};

// FontHeight goes down as the font grows, so a larger font is expected as height - 1. The value is
// read before the click to compare with.
TEST_F(PopupClicks, ToolbarButtonClosesThePopupAndActs) {
  const int height = editor()->FontHeight();
  ClickThroughTheWindow(form->fontLargerButton, form->fontLargerButton->rect().center());
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(editor()->FontHeight(), height - 1);  // one point larger
}

// Position 1 lies between "x" and the blank. The caret was at 4, so column 1 shows that the click
// was not used up by closing the popup.
TEST_F(PopupClicks, ClickInTheTextClosesThePopupAndPlacesTheCaret) {
  const int x = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, 1));
  const int y = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, 1));
  // A small offset puts the point inside the text line and nearest to the left edge of the
  // character, so it rounds to position 1.
  ClickThroughTheWindow(editor()->viewport(), QPoint(x + 1, y + 2));
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(CaretColumn(), 1);
  EXPECT_EQ(Text(), Lines{"x it"});
}

// The click in the text that closes the popup is the same click as without a
// popup: its press and its release both reach the editor, even when the window
// system hands over both before the editor has had the press, as it does for
// a quick click. A press left without its release would make the editor drag
// a selection after the pointer, which the next typing would replace.
TEST_F(CompletionTest, AClickThatClosesThePopupLeavesNoDragBehind) {
  // The result is checked in the saved file, so the test needs a real one with two lines for the
  // pointer to move between.
  const std::string file = dir.file("Hello.cs");
  WriteBytes(file, "first line here\r\nsecond line here\r\n");
  StartWithWordList("Console\r\nclass\r\nconst\r\n", {file});
  // Ctrl+Home and End put the caret behind the first line, where " con" is then typed: "first line
  // here con".
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_End);
  Type(" con");
  CtrlSpace();
  ASSERT_TRUE(popup()->isVisible());
  QWindow* window = form->windowHandle();
  ASSERT_NE(window, nullptr);
  // Turns a document position into a point of the main window, slightly inside the character so
  // that a click there lands on that position.
  auto inWindow = [&](long position) {
    const int x = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, position));
    const int y = static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, position));
    return editor()->viewport()->mapTo(form.get(), QPoint(x + 1, y + 2));
  };
  // The open popup has the pointer grabbed: the window system hands the
  // click to the popup's window, at a place outside it.
  QWindow* popupWindow = popup()->windowHandle();
  ASSERT_NE(popupWindow, nullptr);
  // The click goes to the start of the second line. It is converted through screen coordinates
  // into the popup window's own, where it lies outside the popup.
  const QPoint lineTwo = inWindow(editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1));
  const QPoint onPopup = popupWindow->mapFromGlobal(window->mapToGlobal(lineTwo));
  // A click: the release follows before any event that the press posted.
  QTest::mouseClick(popupWindow, Qt::LeftButton, Qt::NoModifier, onPopup);
  QCoreApplication::processEvents();
  EXPECT_FALSE(popup()->isVisible());
  // On its way to the toolbar the pointer crosses the first line.
  QTest::mouseMove(window, inWindow(3));
  const QPoint emptyToolbar(form->toolbarPanel->width() - 3, form->toolbarPanel->height() / 2);
  // Makes sure that the click hits no button, so it cannot change the text or the font by itself.
  ASSERT_EQ(form->toolbarPanel->childAt(emptyToolbar), nullptr);
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, form->toolbarPanel->mapTo(form.get(), emptyToolbar));
  QCoreApplication::processEvents();
  Type("abc");
  form->saveButton->click();
  // "abc" stands at the start of the second line, where the click put the caret, and nothing else
  // is lost. A selection left by a drag would have been replaced by it.
  EXPECT_EQ(testsupport::ReadBytes(file), "first line here con\r\nabcsecond line here\r\n");
}

// The walk starts at 2. A page is ten entries: 1, 11, 21, 31, and at 31 both Page Down and Down
// stay put. Ctrl+Up and Ctrl+Down jump to the ends like Home and End. Page Up from 1 stops at 0
// instead of going below it.
TEST_F(PopupKeys, MovesStopAtTheEnds) {
  const MoveStep steps[] = {
      {Qt::Key_Up, Qt::NoModifier, 1},        {Qt::Key_Up, Qt::NoModifier, 0},
      {Qt::Key_Up, Qt::NoModifier, 0},        {Qt::Key_Down, Qt::NoModifier, 1},
      {Qt::Key_PageDown, Qt::NoModifier, 11}, {Qt::Key_PageDown, Qt::NoModifier, 21},
      {Qt::Key_PageDown, Qt::NoModifier, 31}, {Qt::Key_PageDown, Qt::NoModifier, 31},
      {Qt::Key_Down, Qt::NoModifier, 31},     {Qt::Key_PageUp, Qt::NoModifier, 21},
      {Qt::Key_Home, Qt::NoModifier, 0},      {Qt::Key_End, Qt::NoModifier, 31},
      {Qt::Key_Up, Qt::ControlModifier, 0},   {Qt::Key_Down, Qt::ControlModifier, 31},
      {Qt::Key_PageUp, Qt::NoModifier, 21},   {Qt::Key_PageUp, Qt::NoModifier, 11},
      {Qt::Key_PageUp, Qt::NoModifier, 1},    {Qt::Key_PageUp, Qt::NoModifier, 0},
  };
  for (const MoveStep& step : steps) {
    Press(step.key, step.modifiers);
    EXPECT_EQ(completion().Position(), step.position) << "key " << step.key;
    // The position kept by the completion and the row shown in the list must agree after every
    // step.
    EXPECT_EQ(popup()->currentRow(), step.position);
  }
  EXPECT_TRUE(popup()->isVisible());
  // Moving the highlight alone changes neither the text nor the caret, which stays behind "x it".
  EXPECT_EQ(Text(), Lines{"x it"});
  EXPECT_EQ(CaretColumn(), 4);
}

// Each key changes both the text and the prefix, and the highlight goes to the first entry that
// starts with the new prefix: "ite" gives item00, "item2" item20, "item27" item27. Backspace runs
// the same search again on the shortened prefix.
TEST_F(PopupKeys, TypedLettersAndBackspaceFollowThePrefix) {
  Type("e");
  EXPECT_EQ(completion().CurrentString(), "ite");
  EXPECT_EQ(Highlighted(), "item00");
  Type("m2");
  EXPECT_EQ(Highlighted(), "item20");
  Type("7");
  EXPECT_EQ(Highlighted(), "item27");
  EXPECT_EQ(Text(), Lines{"x item27"});
  Type("z");  // no match: the highlight stays
  EXPECT_EQ(Highlighted(), "item27");
  EXPECT_EQ(Text(), Lines{"x item27z"});
  Press(Qt::Key_Backspace);
  // The first Backspace removes the z, the second the 7.
  Press(Qt::Key_Backspace);
  EXPECT_EQ(completion().CurrentString(), "item2");
  EXPECT_EQ(Text(), Lines{"x item2"});
  EXPECT_EQ(Highlighted(), "item20");
  // Five presses remove the five characters of "item2" and stop at the blank before it.
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Backspace);
  EXPECT_EQ(completion().CurrentString(), "");
  EXPECT_EQ(Text(), Lines{"x "});
  EXPECT_EQ(Highlighted(), "alpha");  // the empty prefix matches the first entry
  Press(Qt::Key_Backspace);  // empty prefix: nothing
  EXPECT_EQ(Text(), Lines{"x "});
  EXPECT_TRUE(popup()->isVisible());
}

// Neither character continues any entry, yet both are typed and the popup stays open. Backspace
// must remove the whole Cyrillic letter, not one byte of its UTF-8 form.
TEST_F(PopupKeys, UnderscoreAndCyrillicLettersAreTyped) {
  Type("_ж");
  EXPECT_EQ(Text(), Lines{"x it_ж"});
  EXPECT_EQ(completion().CurrentString(), QString::fromUtf8("it_ж"));
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Text(), Lines{"x it_"});
  EXPECT_TRUE(popup()->isVisible());
}

// Down moves from item00 to item01, so the accepted text shows that the highlighted entry was
// taken. The semicolon only triggers this and is swallowed.
TEST_F(PopupKeys, OtherPrintableCharacterAcceptsWithoutBeingTyped) {
  Press(Qt::Key_Down);
  Type(";");
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"x item01"});
}

// The highlight is moved first, so an Escape that accepted would leave item01 in the text.
TEST_F(PopupKeys, EscapeClosesWithTextUnchanged) {
  Press(Qt::Key_Down);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"x it"});
  EXPECT_TRUE(editor()->hasFocus());
}

// Tab neither accepts the highlighted item00 nor inserts a tab character.
TEST_F(PopupKeys, TabClosesWithTextUnchanged) {
  Press(Qt::Key_Tab);
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"x it"});
}

// Left and Right would move the caret in a plain editor. With the popup open it has to stay at 4,
// or the prefix would no longer be the text before it.
TEST_F(PopupKeys, LeftRightAndOtherKeysDoNothing) {
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_F3, Qt::Key_Insert}) Press(key);
  EXPECT_TRUE(popup()->isVisible());
  EXPECT_EQ(CaretColumn(), 4);
  EXPECT_EQ(Text(), Lines{"x it"});
  EXPECT_EQ(completion().Position(), 2);
}

// The fixture's popup is closed first so that the word can be extended and the caret placed inside
// it. From "x it|em" the e is removed, while the prefix "it" is unchanged and the popup stays.
TEST_F(PopupKeys, DeleteRemovesTheCharacterRightOfTheCaret) {
  Press(Qt::Key_Escape);
  Type("em");
  PutCaret(4);  // x it|em
  CtrlSpace();
  Press(Qt::Key_Delete);
  EXPECT_EQ(Text(), Lines{"x itm"});
  EXPECT_TRUE(popup()->isVisible());
}

// With the caret after "it", Shift+Enter replaces only those two letters: item01 goes before em42
// and the caret lands at 2 + 6 = 8. Plain Enter from the same place replaces all of item01em42.
TEST_F(PopupKeys, EnterReplacesWholeWordShiftEnterOnlyTheLeftPart) {
  Press(Qt::Key_Escape);
  Type("em42");
  PutCaret(4);  // x it|em42
  CtrlSpace();
  Press(Qt::Key_Down);
  Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Text(), Lines{"x item01em42"});
  EXPECT_EQ(CaretColumn(), 8);
  PutCaret(4);
  CtrlSpace();
  Press(Qt::Key_Return);  // the prefix "it" highlights the first item again
  EXPECT_EQ(Text(), Lines{"x item00"});
}

// Page Down moves from 2 to 12, which is item10. That position outlives the closed popup, and as
// no entry starts with "zz", the next popup opens on it again.
TEST_F(PopupKeys, HighlightPersistsWhenThePrefixMatchesNothing) {
  Press(Qt::Key_PageDown);
  Press(Qt::Key_Escape);
  Type(" zz");
  CtrlSpace();
  ASSERT_TRUE(popup()->isVisible());
  EXPECT_EQ(completion().Position(), 12);
  EXPECT_EQ(Highlighted(), "item10");
}

// The first click only moves the highlight to row 5, which is item03 after the two leading
// entries. The double click then accepts that row.
TEST_F(PopupKeys, DoubleClickAccepts) {
  QListWidgetItem* item = popup()->item(5);
  QTest::mouseClick(popup()->viewport(), Qt::LeftButton, {}, popup()->visualItemRect(item).center());
  EXPECT_EQ(completion().Position(), 5);
  QTest::mouseDClick(popup()->viewport(), Qt::LeftButton, {}, popup()->visualItemRect(item).center());
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"x item03"});
}

// These events go to the popup, not the editor, and must still act on the editor's text. Down
// reaches 3, but typing "e" searches again for "ite" and returns to item00, which Return accepts.
TEST_F(PopupKeys, KeysThatReachThePopupItselfActAlike) {
  QTest::keyClick(popup(), Qt::Key_Down);
  EXPECT_EQ(completion().Position(), 3);
  TypeInto(popup(), "e");
  EXPECT_EQ(Text(), Lines{"x ite"});
  QTest::keyClick(popup(), Qt::Key_Return);
  EXPECT_FALSE(popup()->isVisible());
  EXPECT_EQ(Text(), Lines{"x item00"});
}

// Here the entry was picked from the open popup instead of being accepted at once, and it must
// still be undone in one step, back to the typed prefix.
TEST_F(PopupKeys, AcceptIsOneUndoStep) {
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  ASSERT_EQ(Text(), Lines{"x item29"});
  editor()->undo();
  EXPECT_EQ(Text(), Lines{"x it"});
}

}  // namespace
