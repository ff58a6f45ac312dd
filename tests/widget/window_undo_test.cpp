// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo on the real window, judged by the bytes a click on the save button
// writes: lines that undo gave back are saved as they stand, blanks included.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;
using B = QsciScintillaBase;

class WindowUndoTest : public testsupport::FormTest {
 public:
  // The window shown with the file open, the editor focused.
  csedit::MainWindow& OpenShown(const std::string& bytes) {
    path = dir.file("Program.cs");
    WriteBytes(path, bytes);
    csedit::MainWindow& window = Start({path});
    window.resize(800, 600);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.editor->setFocus();
    return window;
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form->editor, key, modifiers);
  }
  // A click into the text of a line (from 0), after its first character.
  void ClickInLine(int line) {
    csedit::CodeEditor& editor = *form->editor;
    const long pos = editor.SendScintilla(B::SCI_POSITIONFROMLINE, line) + 1;
    const int x = static_cast<int>(editor.SendScintilla(B::SCI_POINTXFROMPOSITION, 0, pos));
    const int y = static_cast<int>(editor.SendScintilla(B::SCI_POINTYFROMPOSITION, 0, pos)) +
                  static_cast<int>(editor.SendScintilla(B::SCI_TEXTHEIGHT, line)) / 2;
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  std::string SavedByTheButton() {
    QTest::mouseClick(form->saveButton, Qt::LeftButton);
    EXPECT_EQ(errors, std::vector<std::string>{});
    return ReadBytes(path);
  }

  testsupport::TempDir dir;
  std::string path;
};

// One row: a file, keys on it that end in undo, and what the save button writes then.
struct UndoSaveCase {
  const char* name;
  std::string file;
  std::function<void(WindowUndoTest&)> keys;
  std::string saved;
};

void PrintTo(const UndoSaveCase& c, std::ostream* os) { *os << c.name; }

class UndoSaveTest : public WindowUndoTest, public ::testing::WithParamInterface<UndoSaveCase> {};

TEST_P(UndoSaveTest, WritesTheLinesUndoGaveBackWithTheirBlanks) {
  const UndoSaveCase& c = GetParam();
  OpenShown(c.file);
  c.keys(*this);
  EXPECT_EQ(SavedByTheButton(), c.saved);
}

const std::string kProgram =
    "using System;\r\nclass P {   \r\n\tstatic void Main() {\t\r\n        int alpha = 1;  \r\n"
    "        int beta = 2;\r\n        Console.WriteLine(\"Привет\"); \r\n\r\n        // comment line here\r\n"
    "    }\r\n}\r\n";

INSTANTIATE_TEST_SUITE_P(
    Keys, UndoSaveTest,
    ::testing::Values(
        UndoSaveCase{"insertLineUndone", kProgram,
                     [](WindowUndoTest& t) {
                       t.ClickInLine(3);
                       t.Key(Qt::Key_Home);
                       t.Key(Qt::Key_N, Qt::ControlModifier);
                       t.Key(Qt::Key_Backspace, Qt::AltModifier);
                     },
                     kProgram},
        UndoSaveCase{"pastedLinesUndone", "x \r\ny\r\nz\r\n",
                     [](WindowUndoTest& t) {
                       t.ClickInLine(1);
                       t.Key(Qt::Key_Home);
                       t.Key(Qt::Key_Down, Qt::ShiftModifier);
                       t.Key(Qt::Key_Down, Qt::ShiftModifier);
                       t.Key(Qt::Key_End, Qt::ShiftModifier);
                       t.Key(Qt::Key_C, Qt::ControlModifier);
                       t.Key(Qt::Key_Home, Qt::ControlModifier);
                       t.Key(Qt::Key_End);
                       t.Key(Qt::Key_V, Qt::ControlModifier);
                       t.Key(Qt::Key_Z, Qt::ControlModifier);
                       t.Key(Qt::Key_Down);
                     },
                     "x \r\ny\r\nz\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// --- Re-encoding taken back ---

// A file in Windows-1251 with trailing blanks, shown as it was read.
const std::string kCp1251File = "int a;  \r\n// \xCF\xF0\xE8\xE2\xE5\xF2  \r\n";
const std::string kReencoded = "int a;  \n// \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82  ";

TEST_F(WindowUndoTest, UndoGivesBackTheTextTypedBeforeTheReencodingAndRedoTakesItAgain) {
  csedit::MainWindow& window = OpenShown(kCp1251File);
  ClickInLine(0);
  Key(Qt::Key_End);
  QTest::keyClicks(window.editor, " b  ");
  const std::string typed(window.editor->JoinedBytes());

  QTest::mouseClick(window.reencodeButton, Qt::LeftButton);
  ASSERT_EQ(window.editor->JoinedBytes(), kReencoded);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.editor->JoinedBytes(), typed);
  // The typed line is still an edited one: its blanks go; the other keeps its own.
  EXPECT_EQ(SavedByTheButton(), "int a;   b\r\n// \xCF\xF0\xE8\xE2\xE5\xF2  \r\n");

  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window.editor->JoinedBytes(), kReencoded);
  EXPECT_EQ(SavedByTheButton(), "int a;  \r\n// Привет  \r\n");

  // Undo goes on past the re-encoding to the file as it was opened.
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.editor->JoinedBytes(), "int a;  \n// \xCF\xF0\xE8\xE2\xE5\xF2  ");
  EXPECT_EQ(SavedByTheButton(), kCp1251File);
}
