// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu, the console-program template and the font buttons on the
// real window.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// The two lines the pause command inserts. The tests compare whole lines, so the leading blanks,
// the tabs and the trailing space of kPause all count.
const std::string kPauseComment = "    //остановка закрытия окна";
const std::string kPause = "\t\tConsole.ReadKey(); ";

class EditingTest : public testsupport::FormTest {
 protected:
  // Start() has to come first, because the lines go into the editor of the window it opens.
  csedit::MainWindow& StartWithLines(const Lines& lines) {
    Start();
    for (const auto& line : lines) form->editor->LinesAdd(line);
    return *form;
  }
  void PutCaretOnLine(int line1Based) { form->editor->setCursorPosition(line1Based - 1, 1); }
  Lines Text() { return form->editor->AllLines(); }
  testsupport::TempDir dir;
};

TEST_F(EditingTest, PauseLinesBelowTheCaretLine) {
  StartWithLines({"one", "two", "three", "four", "five"});
  PutCaretOnLine(3);
  form->consolePauseAction->trigger();
  EXPECT_EQ(Text(), (Lines{"one", "two", "three", kPauseComment, kPause, "four", "five"}));
  // CaretLine() counts from 1, so the caret is still on "three", and the column read below shows
  // that it did not move within the line either.
  EXPECT_EQ(form->editor->CaretLine(), 3);
  int line = 0, index = 0;
  form->editor->getCursorPosition(&line, &index);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(errors.empty());
}

// Here no line follows the caret line, so the pause goes at the very end, with no empty line
// before or after it.
TEST_F(EditingTest, PauseLinesAfterTheLastLine) {
  StartWithLines({"one", "two"});
  PutCaretOnLine(2);
  form->consolePauseAction->trigger();
  EXPECT_EQ(Text(), (Lines{"one", "two", kPauseComment, kPause}));
  EXPECT_EQ(form->editor->CaretLine(), 2);
}

TEST_F(EditingTest, PauseLinesDoNotReplaceTheSelection) {
  StartWithLines({"one", "two", "three"});
  // Selects the whole word "one" and leaves the caret on the first line. An insertion that typed
  // over the selection would lose that word.
  form->editor->setSelection(0, 0, 0, 3);
  form->consolePauseAction->trigger();
  EXPECT_EQ(Text(), (Lines{"one", kPauseComment, kPause, "two", "three"}));
  EXPECT_EQ(form->editor->CaretLine(), 1);
}

TEST_F(EditingTest, PauseLinesOnAnEmptyEditorIsAnError) {
  Start();
  form->consolePauseAction->trigger();
  // An empty editor counts as zero lines, so there is no line to insert after. Exactly one error
  // is reported and neither pause line gets in.
  EXPECT_EQ(errors, std::vector<std::string>{"Invalid stringlist index 1"});
  EXPECT_EQ(form->editor->LinesCount(), 0);
  EXPECT_EQ(form->editor->text().toStdString(), "");
}

TEST_F(EditingTest, FontButtonsStepOnePoint) {
  Start();
  ASSERT_EQ(form->editor->FontHeight(), -15);
  // One click is one point, not one unit of height. The heights match points * 96 / 72, rounded
  // and negated: 11 points give -15, 12 give -16, 13 give -17 and 14 (18.67) give -19, so -18 is
  // skipped.
  const int upHeights[] = {-16, -17, -19};
  for (int height : upHeights) {
    form->fontLargerButton->click();
    EXPECT_EQ(form->editor->FontHeight(), height);
  }
  const int downHeights[] = {-17, -16, -15};
  for (int height : downHeights) {
    form->fontSmallerButton->click();
    EXPECT_EQ(form->editor->FontHeight(), height);
  }
}

TEST_F(EditingTest, FontGoesBelowZeroPointsAndComesBack) {
  Start();
  form->editor->LinesAdd("int x;");
  // Asks Scintilla for the size its default style really has, in hundredths of a point, whereas
  // FontHeight() gives the height the buttons have reached.
  auto drawnSize = [this] {
    return form->editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                         QsciScintillaBase::STYLE_DEFAULT);
  };
  const long normalSize = drawnSize();
  for (int i = 0; i < 10; ++i) form->fontSmallerButton->click();
  ASSERT_EQ(form->editor->FontHeight(), -1);  // 1 point
  const long smallestSize = drawnSize();
  EXPECT_LT(smallestSize, normalSize);
  // From here the height goes on changing while the drawn size stays at its smallest value.
  form->fontSmallerButton->click();
  EXPECT_EQ(form->editor->FontHeight(), 0);  // 0 points
  EXPECT_EQ(drawnSize(), smallestSize);
  // Four more clicks go from 0 to -4 points. 4 * 96 / 72 is 5.33, hence 5, and the sign turns
  // positive.
  for (int i = 0; i < 4; ++i) form->fontSmallerButton->click();
  EXPECT_EQ(form->editor->FontHeight(), 5);  // -4 points
  EXPECT_EQ(drawnSize(), smallestSize);
  form->editor->repaint();
  // From -4 points, 15 clicks lead back to 11. Had the count stopped at 1 point, they would end at
  // 16 and the height would not be -15.
  for (int i = 0; i < 15; ++i) form->fontLargerButton->click();
  EXPECT_EQ(form->editor->FontHeight(), -15);
  EXPECT_EQ(drawnSize(), normalSize);
  EXPECT_TRUE(errors.empty());
}

// Leading and trailing blanks are part of the expected text, and the second line is truly empty.
const Lines kTemplate = {
    " using System;",
    "",
    "namespace HelloWorld ",
    "{",
    "  class Program ",
    "  { ",
    "    static void Main(string[] args)",
    "    {  ",
    "\t\tConsole.WriteLine(\"Hello World!\"); ",
    "\t\tConsole.ReadKey(); ",
    "    } ",
    "  } ",
    "} ",
};

// The template as the file a save makes of it: every line with its blanks
// and tabs, each ended by CR LF.
const std::string kTemplateFile =
    " using System;\r\n"
    "\r\n"
    "namespace HelloWorld \r\n"
    "{\r\n"
    "  class Program \r\n"
    "  { \r\n"
    "    static void Main(string[] args)\r\n"
    "    {  \r\n"
    "\t\tConsole.WriteLine(\"Hello World!\"); \r\n"
    "\t\tConsole.ReadKey(); \r\n"
    "    } \r\n"
    "  } \r\n"
    "} \r\n";

TEST_F(EditingTest, TemplateReplacesTheTextAndIsSavedByteForByte) {
  const std::string file = dir.file("Hello.cs");
  testsupport::WriteBytes(file, "old text\r\n");
  Start({file});
  // Taken before the click, since the template replaces only the text: the caption and current
  // file stay, so the save below overwrites Hello.cs.
  const std::string caption = form->Caption();
  form->templateButton->click();
  EXPECT_EQ(Text(), kTemplate);
  EXPECT_EQ(form->Caption(), caption);
  EXPECT_EQ(state->CurrentFileName(), file);
  form->saveButton->click();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(testsupport::ReadBytes(file), kTemplateFile);
}

TEST_F(EditingTest, TemplateOnAnEmptyEditorAndItsUndo) {
  StartWithLines({"keep me"});
  form->templateButton->click();
  EXPECT_EQ(Text(), kTemplate);
  form->templateButton->click();
  EXPECT_EQ(Text(), kTemplate);  // again 13 lines, not 26
  // Two clicks are taken back by two undos, so each replacement is a single undo step. If clearing
  // and inserting were separate steps, the first template would still be there.
  form->undoAction->trigger();
  form->undoAction->trigger();
  EXPECT_EQ(Text(), Lines{"keep me"});
}

TEST_F(EditingTest, ClipboardItems) {
  StartWithLines({"hello world"});
  QClipboard* clipboard = QApplication::clipboard();
  // A known text on the clipboard shows whether copy or cut without a selection overwrites it.
  clipboard->setText("kept");
  form->copyAction->trigger();  // copy without a selection
  EXPECT_EQ(clipboard->text().toStdString(), "kept");
  form->cutAction->trigger();  // cut without a selection
  form->deleteAction->trigger();  // delete without a selection
  EXPECT_EQ(Text(), Lines{"hello world"});
  EXPECT_EQ(clipboard->text().toStdString(), "kept");

  // Columns 6 to 11 hold "world". The cut leaves "hello " with its trailing space and the caret
  // behind it, which is where both pastes then go.
  form->editor->setSelection(0, 6, 0, 11);
  form->cutAction->trigger();
  EXPECT_EQ(Text(), Lines{"hello "});
  EXPECT_EQ(clipboard->text().toStdString(), "world");
  form->pasteAction->trigger();
  form->pasteAction->trigger();
  EXPECT_EQ(Text(), Lines{"hello worldworld"});
  form->selectAllAction->trigger();
  EXPECT_EQ(form->editor->selectedText().toStdString(), "hello worldworld");
  form->copyAction->trigger();
  EXPECT_EQ(clipboard->text().toStdString(), "hello worldworld");
  form->deleteAction->trigger();
  EXPECT_EQ(form->editor->text().toStdString(), "");
  form->undoAction->trigger();
  EXPECT_EQ(Text(), Lines{"hello worldworld"});
  form->redoAction->trigger();
  EXPECT_EQ(form->editor->text().toStdString(), "");
  EXPECT_TRUE(errors.empty());
}

TEST_F(EditingTest, UndoAndRedoWithNothingToDoChangeNothing) {
  Start();
  form->undoAction->trigger();
  form->redoAction->trigger();
  // The clipboard outlives a single test, so it is emptied here to leave paste with nothing to
  // insert.
  QApplication::clipboard()->clear();
  form->pasteAction->trigger();
  EXPECT_EQ(form->editor->LinesCount(), 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
