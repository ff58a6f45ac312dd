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

#include "core/files/text_file.h"
#include "support/form_fixture.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kPauseComment = "    //остановка закрытия окна";
const std::string kPause = "\t\tConsole.ReadKey(); ";

class EditingTest : public testsupport::FormTest {
 protected:
  csedit::TForm1& StartWithLines(const Lines& lines) {
    Start();
    for (const auto& line : lines) form->SynEdit1->LinesAdd(line);
    return *form;
  }
  void PutCaretOnLine(int line1Based) { form->SynEdit1->setCursorPosition(line1Based - 1, 1); }
  Lines Text() { return form->SynEdit1->AllLines(); }
  testsupport::TempDir dir;
};

TEST_F(EditingTest, PauseLinesBelowTheCaretLine) {
  StartWithLines({"one", "two", "three", "four", "five"});
  PutCaretOnLine(3);
  form->MenuItem8->trigger();
  EXPECT_EQ(Text(), (Lines{"one", "two", "three", kPauseComment, kPause, "four", "five"}));
  EXPECT_EQ(form->SynEdit1->CaretLine(), 3);
  int line = 0, index = 0;
  form->SynEdit1->getCursorPosition(&line, &index);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EditingTest, PauseLinesAfterTheLastLine) {
  StartWithLines({"one", "two"});
  PutCaretOnLine(2);
  form->MenuItem8->trigger();
  EXPECT_EQ(Text(), (Lines{"one", "two", kPauseComment, kPause}));
  EXPECT_EQ(form->SynEdit1->CaretLine(), 2);
}

TEST_F(EditingTest, PauseLinesDoNotReplaceTheSelection) {
  StartWithLines({"one", "two", "three"});
  form->SynEdit1->setSelection(0, 0, 0, 3);
  form->MenuItem8->trigger();
  EXPECT_EQ(Text(), (Lines{"one", kPauseComment, kPause, "two", "three"}));
  EXPECT_EQ(form->SynEdit1->CaretLine(), 1);
}

TEST_F(EditingTest, PauseLinesOnAnEmptyEditorIsAnError) {
  Start();
  form->MenuItem8->trigger();
  EXPECT_EQ(errors, std::vector<std::string>{"Invalid stringlist index 1"});
  EXPECT_EQ(form->SynEdit1->LinesCount(), 0);
  EXPECT_EQ(form->SynEdit1->text().toStdString(), "");
}

TEST_F(EditingTest, FontButtonsStepOnePoint) {
  Start();
  ASSERT_EQ(form->SynEdit1->FontHeight(), -15);
  const int upHeights[] = {-16, -17, -19};
  for (int height : upHeights) {
    form->SpeedButton12->click();
    EXPECT_EQ(form->SynEdit1->FontHeight(), height);
  }
  const int downHeights[] = {-17, -16, -15};
  for (int height : downHeights) {
    form->SpeedButton13->click();
    EXPECT_EQ(form->SynEdit1->FontHeight(), height);
  }
}

TEST_F(EditingTest, FontGoesBelowZeroPointsAndComesBack) {
  Start();
  form->SynEdit1->LinesAdd("int x;");
  auto drawnSize = [this] {
    return form->SynEdit1->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                         QsciScintillaBase::STYLE_DEFAULT);
  };
  const long normalSize = drawnSize();
  for (int i = 0; i < 10; ++i) form->SpeedButton13->click();
  ASSERT_EQ(form->SynEdit1->FontHeight(), -1);  // 1 point
  const long smallestSize = drawnSize();
  EXPECT_LT(smallestSize, normalSize);
  form->SpeedButton13->click();
  EXPECT_EQ(form->SynEdit1->FontHeight(), 0);  // 0 points
  EXPECT_EQ(drawnSize(), smallestSize);
  for (int i = 0; i < 4; ++i) form->SpeedButton13->click();
  EXPECT_EQ(form->SynEdit1->FontHeight(), 5);  // -4 points
  EXPECT_EQ(drawnSize(), smallestSize);
  form->SynEdit1->repaint();
  for (int i = 0; i < 15; ++i) form->SpeedButton12->click();
  EXPECT_EQ(form->SynEdit1->FontHeight(), -15);
  EXPECT_EQ(drawnSize(), normalSize);
  EXPECT_TRUE(errors.empty());
}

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

TEST_F(EditingTest, TemplateReplacesTheTextAndIsSavedByteForByte) {
  const std::string file = dir.file("Hello.cs");
  testsupport::WriteBytes(file, "old text\r\n");
  Start({file});
  const std::string caption = form->Caption();
  form->SpeedButton5->click();
  EXPECT_EQ(Text(), kTemplate);
  EXPECT_EQ(form->Caption(), caption);
  EXPECT_EQ(csedit::CurrentFileName, file);
  csedit::SaveEditorLines(*form->SynEdit1, file);
  std::string expected;
  for (const auto& line : kTemplate) expected += line + "\r\n";
  EXPECT_EQ(testsupport::ReadBytes(file), expected);
  EXPECT_EQ(expected.size(), 14u + 0 + 21 + 1 + 16 + 4 + 35 + 7 + 37 + 21 + 6 + 4 + 2 + 13 * 2);
}

TEST_F(EditingTest, TemplateOnAnEmptyEditorAndItsUndo) {
  StartWithLines({"keep me"});
  form->SpeedButton5->click();
  EXPECT_EQ(Text(), kTemplate);
  form->SpeedButton5->click();
  EXPECT_EQ(Text(), kTemplate);  // again 13 lines, not 26
  form->MenuItem6->trigger();
  form->MenuItem6->trigger();
  EXPECT_EQ(Text(), Lines{"keep me"});
}

TEST_F(EditingTest, ClipboardItems) {
  StartWithLines({"hello world"});
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText("kept");
  form->MenuItem2->trigger();  // copy without a selection
  EXPECT_EQ(clipboard->text().toStdString(), "kept");
  form->MenuItem1->trigger();  // cut without a selection
  form->MenuItem4->trigger();  // delete without a selection
  EXPECT_EQ(Text(), Lines{"hello world"});
  EXPECT_EQ(clipboard->text().toStdString(), "kept");

  form->SynEdit1->setSelection(0, 6, 0, 11);
  form->MenuItem1->trigger();
  EXPECT_EQ(Text(), Lines{"hello "});
  EXPECT_EQ(clipboard->text().toStdString(), "world");
  form->MenuItem3->trigger();
  form->MenuItem3->trigger();
  EXPECT_EQ(Text(), Lines{"hello worldworld"});
  form->MenuItem5->trigger();
  EXPECT_EQ(form->SynEdit1->selectedText().toStdString(), "hello worldworld");
  form->MenuItem2->trigger();
  EXPECT_EQ(clipboard->text().toStdString(), "hello worldworld");
  form->MenuItem4->trigger();
  EXPECT_EQ(form->SynEdit1->text().toStdString(), "");
  form->MenuItem6->trigger();
  EXPECT_EQ(Text(), Lines{"hello worldworld"});
  form->MenuItem7->trigger();
  EXPECT_EQ(form->SynEdit1->text().toStdString(), "");
  EXPECT_TRUE(errors.empty());
}

TEST_F(EditingTest, UndoAndRedoWithNothingToDoChangeNothing) {
  Start();
  form->MenuItem6->trigger();
  form->MenuItem7->trigger();
  QApplication::clipboard()->clear();
  form->MenuItem3->trigger();
  EXPECT_EQ(form->SynEdit1->LinesCount(), 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
