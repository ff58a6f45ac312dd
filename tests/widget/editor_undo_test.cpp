// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text the user did not touch never changes: Ctrl+Y on the last line leaves
// the line above as it was, and undo and redo give back the exact bytes,
// trailing blanks included, both in the editor and in what a save writes.
// Everything through real key events on the real editor.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "core/files/text_file.h"
#include "editor_marked_text.h"
#include "support/temp_dir.h"
#include "ui/completion/completion_popup.h"
#include "ui/completion/word_completion.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using editortest::Marked;
using editortest::SetMarked;

class UndoTest : public ::testing::Test {
 public:
  void SetUp() override {
    window.resize(700, 500);
    window.setCentralWidget(editor);
    window.show();
    editor->setFocus();
    completion->SetItemList({"Console", "class"});
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(editor, key, modifiers); }
  void Keys(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) Key(key, modifiers);
  }
  void Type(const char* text) { editortest::TypeText(editor, text); }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  // What a save writes now.
  std::string Saved() {
    const std::string path = dir.file("saved.cs");
    csedit::SaveEditorLines(*editor, path, unwatched);
    return testsupport::ReadBytes(path);
  }

  QMainWindow window;
  csedit::CodeEditor* editor = new csedit::CodeEditor;
  csedit::WordCompletion* completion = new csedit::WordCompletion(editor);
  testsupport::TempDir dir;
};

// --- Ctrl+Y ---

struct DeleteLineCase {
  const char* name;
  const char* text;     // with the caret where the keys start
  const char* typed;    // typed on the line first, so that it counts as edited
  Qt::Key move;         // to the line Ctrl+Y deletes
  const char* saved;    // after Ctrl+Y
  const char* undone;   // saved after Ctrl+Z
};

void PrintTo(const DeleteLineCase& c, std::ostream* os) { *os << c.name; }

class DeleteLineTest : public UndoTest, public ::testing::WithParamInterface<DeleteLineCase> {};

TEST_P(DeleteLineTest, LeavesTheOtherLinesAsTheyWere) {
  const DeleteLineCase& c = GetParam();
  SetMarked(*editor, c.text);
  Type(c.typed);
  if (c.move != Qt::Key_unknown) Key(c.move, Qt::ControlModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Saved(), c.saved);
  Undo();
  EXPECT_EQ(Saved(), c.undone);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DeleteLineTest,
    ::testing::Values(
        DeleteLineCase{"lastLine", "|one\ntwo  \nthree", "", Qt::Key_End, "one\r\ntwo  \r\n",
                       "one\r\ntwo  \r\nthree\r\n"},
        DeleteLineCase{"editedLastLine", "one\ntwo  \nthree|", "X", Qt::Key_unknown, "one\r\ntwo  \r\n",
                       "one\r\ntwo  \r\nthreeX\r\n"},
        DeleteLineCase{"editedMiddleLine", "one\ntwo|\nthree  ", "X", Qt::Key_unknown, "one\r\nthree  \r\n",
                       "one\r\ntwoX\r\nthree  \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Undo gives back trailing blanks ---

TEST_F(UndoTest, UndoOfTypingGivesBackTheLineWithItsBlanks) {
  SetMarked(*editor, "a|bc   \ndef");
  Type("X");
  Undo();
  Key(Qt::Key_Down);
  EXPECT_EQ(Saved(), "abc   \r\ndef\r\n");
  Undo();  // nothing left to undo
  EXPECT_EQ(Saved(), "abc   \r\ndef\r\n");
}

TEST_F(UndoTest, UndoOfAColumnCutGivesBackTheLinesWithTheirBlanks) {
  SetMarked(*editor, "a[bcdef\nghi]jkl  \nmnop");
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(editor->JoinedBytes(), "adef\ngjkl  \nmnop");
  Undo();
  Keys(Qt::Key_Down, 2);
  EXPECT_EQ(Saved(), "abcdef\r\nghijkl  \r\nmnop\r\n");
}

TEST_F(UndoTest, TheBlanksDroppedOnLeavingALineComeBackWithTheEdit) {
  SetMarked(*editor, "one|\ntwo");
  Type("  x  ");
  Key(Qt::Key_Down);
  ASSERT_EQ(editor->JoinedBytes(), "one  x\ntwo");
  Undo();
  EXPECT_EQ(Marked(*editor), "one|\ntwo");
  EXPECT_EQ(Saved(), "one\r\ntwo\r\n");
  Redo();
  EXPECT_EQ(editor->JoinedBytes(), "one  x\ntwo");
}

// Dropping the blanks would be a new edit and take away what can be redone.
TEST_F(UndoTest, WhileSomethingCanBeRedoneLeavingALineKeepsItsBlanks) {
  SetMarked(*editor, "one|\ntwo");
  Type("a  ");
  Key(Qt::Key_Return);
  ASSERT_EQ(editor->JoinedBytes(), "onea\n\ntwo");
  Undo();
  ASSERT_EQ(Marked(*editor), "onea  |\ntwo");
  Key(Qt::Key_Down);
  EXPECT_EQ(editor->JoinedBytes(), "onea  \ntwo");
  EXPECT_EQ(Saved(), "onea\r\ntwo\r\n");  // the line was edited: a save drops them
  Redo();
  EXPECT_EQ(editor->JoinedBytes(), "onea\n\ntwo");
}

// --- Undo all, redo all ---

// One row: keys, and whether they begin a step of the undo history (caret
// moves do not; a move that drops a line's blanks joins the step before).
struct Row {
  const char* what;
  std::function<void(UndoTest&)> keys;
  bool step = true;
};

struct Bytes {
  std::string text, saved;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

void PrintTo(const Bytes& bytes, std::ostream* os) { *os << ::testing::PrintToString(bytes.text); }

class UndoAllTest : public UndoTest {
 protected:
  Bytes Now() { return {std::string(editor->JoinedBytes()), Saved()}; }
};

TEST_F(UndoAllTest, EveryUndoAndRedoGivesBackTheBytesOfItsPlace) {
  SetMarked(*editor,
            "|using System;  \n"
            "class Program \n"
            "{\n"
            "  static void Main()  \n"
            "  {\n"
            "    int count = 0;   \n"
            "    count++;\n"
            "  }\n"
            "}  ");
  const std::vector<Row> rows = {
      // The moved line gets the indent and loses its blanks as the caret
      // stays above it; undone, it is the loaded line again, not an edited one.
      {"to the last line's start", [](UndoTest& t) { t.Key(Qt::Key_End, Qt::ControlModifier); t.Key(Qt::Key_Home); },
       false},
      {"insert a line above it", [](UndoTest& t) { t.Key(Qt::Key_N, Qt::ControlModifier); }},
      {"back to the start", [](UndoTest& t) { t.Key(Qt::Key_Home, Qt::ControlModifier); }, false},
      {"down to the int line", [](UndoTest& t) { t.Keys(Qt::Key_Down, 5); t.Key(Qt::Key_End); }, false},
      {"type after its blanks", [](UndoTest& t) { t.Type(" x  "); }},
      {"down: its blanks go", [](UndoTest& t) { t.Key(Qt::Key_Down); }, false},
      {"overwrite mode, home", [](UndoTest& t) { t.Key(Qt::Key_Insert); t.Key(Qt::Key_Home); }, false},
      {"type over", [](UndoTest& t) { t.Type("    c = 1;"); }},
      {"insert mode", [](UndoTest& t) { t.Key(Qt::Key_Insert); }, false},
      {"column block over three lines",
       [](UndoTest& t) {
         t.Key(Qt::Key_Home, Qt::ControlModifier);
         t.Keys(Qt::Key_Down, 2, Qt::AltModifier | Qt::ShiftModifier);
         t.Keys(Qt::Key_Right, 3, Qt::AltModifier | Qt::ShiftModifier);
       },
       false},
      {"cut it", [](UndoTest& t) { t.Key(Qt::Key_X, Qt::ControlModifier); }},
      {"to the end", [](UndoTest& t) { t.Key(Qt::Key_End, Qt::ControlModifier); }, false},
      {"paste the block", [](UndoTest& t) { t.Key(Qt::Key_V, Qt::ControlModifier); }},
      {"to the static line", [](UndoTest& t) { t.Key(Qt::Key_Home, Qt::ControlModifier); t.Keys(Qt::Key_Down, 3); },
       false},
      {"delete it", [](UndoTest& t) { t.Key(Qt::Key_Y, Qt::ControlModifier); }},
      {"to the end of the count line", [](UndoTest& t) { t.Keys(Qt::Key_Down, 2); t.Key(Qt::Key_End); }, false},
      {"type a word start", [](UndoTest& t) { t.Type(" con"); }},
      {"complete it", [](UndoTest& t) { t.Key(Qt::Key_Space, Qt::ControlModifier); }, false},
      {"accept", [](UndoTest& t) { t.Key(Qt::Key_Return); }},
      {"select the line's start", [](UndoTest& t) { t.Key(Qt::Key_Home); t.Keys(Qt::Key_Right, 4, Qt::ShiftModifier); },
       false},
      {"copy", [](UndoTest& t) { t.Key(Qt::Key_C, Qt::ControlModifier); }, false},
      {"to the first line's end", [](UndoTest& t) { t.Key(Qt::Key_Home, Qt::ControlModifier); t.Key(Qt::Key_End); },
       false},
      {"paste", [](UndoTest& t) { t.Key(Qt::Key_V, Qt::ControlModifier); }},
      {"break the line", [](UndoTest& t) { t.Key(Qt::Key_Return); }},
      {"tab", [](UndoTest& t) { t.Key(Qt::Key_Tab); }},
      {"type blanks", [](UndoTest& t) { t.Type("y  "); }},
      {"up: they go", [](UndoTest& t) { t.Key(Qt::Key_Up); }, false},
      {"backspace at the line's end", [](UndoTest& t) { t.Key(Qt::Key_End); t.Key(Qt::Key_Backspace); }},
      {"to the last line", [](UndoTest& t) { t.Key(Qt::Key_End, Qt::ControlModifier); }, false},
      {"delete the last line", [](UndoTest& t) { t.Key(Qt::Key_Y, Qt::ControlModifier); }},
  };
  std::vector<Bytes> places;  // before each step, and at the end
  std::vector<const char*> steps;
  for (const Row& row : rows) {
    if (row.step) {
      places.push_back(Now());
      steps.push_back(row.what);
    }
    row.keys(*this);
    ASSERT_FALSE(completion->Popup()->isVisible() && row.step) << row.what;
  }
  places.push_back(Now());
  ASSERT_EQ(places.size(), steps.size() + 1);
  for (std::size_t i = 1; i < places.size(); ++i) ASSERT_NE(places[i], places[i - 1]) << steps[i - 1];

  for (std::size_t n = steps.size(); n-- > 0;) {
    Undo();
    EXPECT_EQ(Now(), places[n]) << "undo of: " << steps[n];
  }
  Undo();
  EXPECT_EQ(Now(), places.front()) << "an undo with nothing left";
  for (std::size_t n = 0; n < steps.size(); ++n) {
    Redo();
    EXPECT_EQ(Now(), places[n + 1]) << "redo of: " << steps[n];
  }
  Redo();
  EXPECT_EQ(Now(), places.back()) << "a redo with nothing left";
}

}  // namespace
