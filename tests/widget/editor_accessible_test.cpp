// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as a screen reader queries it through Qt's accessibility API:
// the text around the caret far into a large file, in UTF-16 offsets across
// Cyrillic and characters beyond the Basic Multilingual Plane; the caret and
// the selection both ways; offsets that stay right across edits; and no
// index of offsets kept while no reader is active.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>

#include "core/files/text_file.h"
#include "support/temp_dir.h"
#include "ui/code_editor.h"
#include "core/program/progress.h"

namespace {

// The file operations here run unwatched: no window gets turns.
csedit::NoProgress unwatched;

using B = QsciScintillaBase;
using testsupport::TempDir;
using testsupport::WriteBytes;

// Code with Cyrillic, some 1 KB; each copy is a run of lines of its own.
const std::string kBlock =
    "    // Счётчик строк: сумма по всем файлам\n"
    "    public int Count(string имя, int limit)\n"
    "    {\n"
    "        var total = 0; // итог\n"
    "        for (int i = 0; i < limit; i++) total += i;\n"
    "        return total + имя.Length;\n"
    "    }\n";
// The caret's line: Cyrillic, and a character outside the Basic Multilingual
// Plane (two UTF-16 units, four UTF-8 bytes) right before the caret.
const std::string kCaretHead = "        string привет = \"мир \xF0\x9F\x98\x80";
const std::string kCaretTail = " конец\"; // 😀 ещё\n";
constexpr long kLargeFileBytes = 100L << 20;

int Units(const std::string& utf8) {
  return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).size());
}

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())); }

QAccessibleTextInterface* TextOf(csedit::CodeEditor& editor) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
  return accessible ? accessible->textInterface() : nullptr;
}

long Send(csedit::CodeEditor& editor, unsigned int msg, unsigned long w = 0, long l = 0) {
  return editor.SendScintilla(msg, w, l);
}

// Types each character as a key with that text (Cyrillic too).
void Type(QWidget* widget, const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  for (const QChar c : text) {
    const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<Qt::Key>(c.toUpper().unicode())
                                                                  : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
  }
}

bool Indexed(csedit::CodeEditor& editor) {
  return (Send(editor, B::SCI_GETLINECHARACTERINDEX) & B::SC_LINECHARACTERINDEX_UTF16) != 0;
}

// A reader becoming active and leaving again, as the platform reports it.
class ActiveReader {
 public:
  ActiveReader() { QAccessible::setActive(true); }
  ~ActiveReader() { QAccessible::setActive(false); }
  ActiveReader(const ActiveReader&) = delete;
  ActiveReader& operator=(const ActiveReader&) = delete;
};

TEST(EditorAccessible, ReadsAroundTheCaretFarIntoALargeFile) {
  const long copiesBefore = (kLargeFileBytes * 9 / 10) / static_cast<long>(kBlock.size());
  const long copiesAfter = (kLargeFileBytes / 10) / static_cast<long>(kBlock.size());
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>((copiesBefore + copiesAfter) * kBlock.size() + 256));
  for (long i = 0; i < copiesBefore; ++i) bytes += kBlock;
  const long caretLineStart = static_cast<long>(bytes.size());
  bytes += kCaretHead + kCaretTail;
  for (long i = 0; i < copiesAfter; ++i) bytes += kBlock;
  TempDir dir;
  const std::string path = dir.file("Large.cs");
  WriteBytes(path, bytes);
  bytes = {};

  csedit::CodeEditor editor;
  editor.resize(700, 400);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  editor.setFocus();
  csedit::LoadEditorLines(editor, path, unwatched);
  const long caretPos = caretLineStart + static_cast<long>(kCaretHead.size());
  Send(editor, B::SCI_GOTOPOS, static_cast<unsigned long>(caretPos));

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().multiLine);
  EXPECT_TRUE(accessible->state().editable);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr) << "the editor offers screen readers no text";

  const int lineOffset = static_cast<int>(copiesBefore) * Units(kBlock);
  const int caretOffset = lineOffset + Units(kCaretHead);
  // The text is lines joined by line breaks: the file's last break is none.
  EXPECT_EQ(text->characterCount(),
            static_cast<int>(copiesBefore + copiesAfter) * Units(kBlock) + Units(kCaretHead + kCaretTail) - 1);
  ASSERT_EQ(text->cursorPosition(), caretOffset);

  // The caret's line, as a reader speaks it after a move.
  int start = -1;
  int end = -1;
  EXPECT_EQ(text->textAtOffset(caretOffset, QAccessible::LineBoundary, &start, &end), Q(kCaretHead + kCaretTail));
  EXPECT_EQ(start, lineOffset);
  EXPECT_EQ(end, lineOffset + Units(kCaretHead + kCaretTail));
  // Text on both sides of the caret, the non-BMP character included.
  EXPECT_EQ(text->text(caretOffset - 6, caretOffset + 6), Q("мир \xF0\x9F\x98\x80 конец"));
  // The character before the caret is the pair; asked between its halves too.
  EXPECT_EQ(text->textAtOffset(caretOffset - 1, QAccessible::CharBoundary, &start, &end), Q("\xF0\x9F\x98\x80"));
  EXPECT_EQ(start, caretOffset - 2);
  EXPECT_EQ(end, caretOffset);
  EXPECT_EQ(text->textBeforeOffset(caretOffset, QAccessible::LineBoundary, &start, &end), Q("    }\n"));
  EXPECT_EQ(end, lineOffset);
  EXPECT_EQ(text->textAfterOffset(caretOffset, QAccessible::LineBoundary, &start, &end),
            Q("    // Счётчик строк: сумма по всем файлам\n"));
  EXPECT_EQ(start, lineOffset + Units(kCaretHead + kCaretTail));

  // The caret moves back over the pair: two units.
  QTest::keyClick(&editor, Qt::Key_Left);
  EXPECT_EQ(Send(editor, B::SCI_GETCURRENTPOS), caretPos - 4);
  EXPECT_EQ(text->cursorPosition(), caretOffset - 2);

  // A reader places the caret after "при" and selects "вет".
  const int privetOffset = lineOffset + Units("        string ");
  const long privetPos = caretLineStart + static_cast<long>(std::string("        string ").size());
  text->setCursorPosition(privetOffset + 3);
  EXPECT_EQ(Send(editor, B::SCI_GETCURRENTPOS), privetPos + 6);
  EXPECT_EQ(text->cursorPosition(), privetOffset + 3);
  EXPECT_EQ(text->selectionCount(), 0);
  text->setSelection(0, privetOffset + 3, privetOffset + 6);
  EXPECT_EQ(Send(editor, B::SCI_GETSELECTIONSTART), privetPos + 6);
  EXPECT_EQ(Send(editor, B::SCI_GETSELECTIONEND), privetPos + 12);
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, privetOffset + 3);
  EXPECT_EQ(end, privetOffset + 6);
  EXPECT_EQ(text->text(start, end), Q("вет"));
  // The user's own selection, read back in offsets.
  Send(editor, B::SCI_SETSEL, static_cast<unsigned long>(caretPos - 4), caretPos + 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, caretOffset - 2);
  EXPECT_EQ(end, caretOffset + 1);
}

TEST(EditorAccessible, OffsetsFollowEdits) {
  csedit::CodeEditor editor;
  editor.resize(500, 300);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  editor.setFocus();
  editor.SetJoinedText("абв\nx\xF0\x9F\x98\x80y\nконец", true);
  QAccessibleTextInterface* text = TextOf(editor);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 3 + 1 + 4 + 1 + 5);

  // Typing after the pair on the second line.
  text->setCursorPosition(4 + 3);
  Type(&editor, "ЖZ");
  EXPECT_EQ(text->cursorPosition(), 4 + 5);
  EXPECT_EQ(text->characterCount(), 16);
  int start = -1;
  int end = -1;
  EXPECT_EQ(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), Q("x\xF0\x9F\x98\x80ЖZy\n"));
  EXPECT_EQ(text->textAtOffset(14, QAccessible::LineBoundary, &start, &end), Q("конец"));
  EXPECT_EQ(start, 11);

  // A new line before the pair, then Backspace over the pair.
  text->setCursorPosition(5);
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_EQ(text->textAtOffset(0, QAccessible::NoBoundary, &start, &end),
            Q("абв\nx\n\xF0\x9F\x98\x80ЖZy\nконец"));
  text->setCursorPosition(8);
  QTest::keyClick(&editor, Qt::Key_Backspace);
  EXPECT_EQ(text->text(0, -1), Q("абв\nx\nЖZy\nконец"));
  EXPECT_EQ(text->cursorPosition(), 6);
  EXPECT_EQ(text->characterCount(), 15);

  // Edits through the reader's own editing interface.
  QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(&editor)->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  editable->insertText(1, Q("\xF0\x9F\x98\x80"));
  editable->deleteText(0, 1);
  EXPECT_EQ(text->text(0, -1), Q("\xF0\x9F\x98\x80бв\nx\nЖZy\nконец"));
  EXPECT_EQ(text->textAtOffset(10, QAccessible::LineBoundary, &start, &end), Q("ЖZy\n"));
  EXPECT_EQ(start, 7);
}

TEST(EditorAccessible, KeepsNoIndexWithoutAnActiveReader) {
  csedit::CodeEditor editor;
  editor.resize(500, 300);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  editor.setFocus();
  editor.SetJoinedText("int счёт = 0;\nvoid F() {}", true);
  Type(&editor, "ab");
  QTest::keyClick(&editor, Qt::Key_Right);
  QApplication::processEvents();
  EXPECT_FALSE(Indexed(editor)) << "offsets are kept with no reader";

  {
    // A reader comes and asks: from then on the edits and caret moves are
    // reported to it, counted in its offsets.
    ActiveReader reader;
    Type(&editor, "cd");
    QApplication::processEvents();
    EXPECT_FALSE(Indexed(editor)) << "offsets are kept for a reader that asked for nothing";
    QAccessibleTextInterface* text = TextOf(editor);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->cursorPosition(), 5);
    EXPECT_TRUE(Indexed(editor));
    Type(&editor, "Ж");
    QApplication::processEvents();
    EXPECT_TRUE(Indexed(editor));
    EXPECT_EQ(text->text(0, -1), Q("abicdЖnt счёт = 0;\nvoid F() {}"));
  }
  // It leaves: the index goes, and nothing keeps it up on the next keys.
  EXPECT_FALSE(Indexed(editor));
  Type(&editor, "ef");
  QApplication::processEvents();
  EXPECT_FALSE(Indexed(editor));
}

}  // namespace
