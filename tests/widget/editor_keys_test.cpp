// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's keys as rows of text before, keys and the text after (with the
// caret and selection marked), pressed on the real window's editor: every
// chord of the key table, the indentation rules of Tab, Enter and Backspace,
// typing and its undo steps, the trailing blanks of edited lines, and the
// exact bytes of copy, cut and paste; and chords outside the table that must
// change nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor_marked_text.h"
#include "support/form_fixture.h"
#include "core/editing/key_table.h"
#include "core/editing/virtual_keys.h"

namespace {

using editortest::Marked;
using editortest::SetMarked;

// These have the flags type and not the single-modifier type, so rows can join them with | and
// still pass one value, as in kCtrl | kAlt | kShift.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// One key press, or text typed key by key (key == 0).
struct Step {
  // An int and not a Qt::Key, because the bookmark rows compute it as Qt::Key_0 + n. The value 0
  // makes RunStep type the text, and the modifiers are then not used.
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  std::string typed;
};

// Leaves the typed text empty. Without a second argument the key is pressed bare.
Step Key(int key, Qt::KeyboardModifiers modifiers = kNone) { return {key, modifiers, {}}; }
// The 0 is what sends the step to the typing branch of RunStep. The text is given in UTF-8, so a
// Cyrillic letter is written as its two bytes, "\xD0\x96".
Step Type(std::string text) { return {0, kNone, std::move(text)}; }

// An aggregate: a row may stop after any member, and the members left out are empty. Since empty
// means "do not set" or "do not check", a row of four values tests just the text, the caret and
// the selection.
struct KeyRow {
  // Becomes the last part of the test's name, so it must be made of letters, digits or underscores
  // and be unique over all the tables together, not just within its own.
  std::string name;
  // In the rows, | is the caret and ^ the other end of a stream selection; ] is the caret's corner
  // of a column block and [ the fixed one; each ~ is a column past the end of the line. The text
  // must be in the exact form that Marked() gives back, as the test compares the two before it
  // presses a key.
  std::string before;
  std::vector<Step> steps;  // the last one is the chord the row is about
  std::string after;
  // Put on the clipboard as plain text after the editor is filled and before the first key. When
  // it is empty the clipboard is left as it was, so a row must not count on an empty clipboard.
  std::string clipboardBefore;
  // Compared with the clipboard's plain text, not with the bytes the editor itself pastes. A row
  // cannot demand an empty clipboard here, since an empty value skips the comparison.
  std::string clipboardAfter;  // checked when not empty
  // Runs last, after the text and the clipboard were compared, for state that the marked text
  // cannot show: insert mode, selection mode, bookmarks, the marked word, unsaved lines.
  std::function<void(csedit::CodeEditor&)> check;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of KeyRow.
// Without it a failure would show the raw bytes of the struct instead of the row's name.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

// With Shift a move draws a stream selection from the old caret (^ to |), with Alt+Shift a column
// block ([ to ]). The caret keeps its column on shorter lines: in downKeepsTheColumnPastTheEnd it
// stands after 8 characters, "five" has 4, so 4 columns past the end are expected, written ~~~~.
std::vector<KeyRow> MovementRows() {
  // A text shorter than the window: a page reaches the first or last line.
  return {
      {"up", "one two\nthr|ee four\nfive", {Key(Qt::Key_Up)}, "one| two\nthree four\nfive"},
      {"selUp", "one two\nthr|ee four\nfive", {Key(Qt::Key_Up, kShift)}, "one| two\nthr^ee four\nfive"},
      {"colSelUp", "one two\nthr|ee four\nfive", {Key(Qt::Key_Up, kAlt | kShift)}, "one] two\nthr[ee four\nfive"},
      {"down", "one| two\nthree four\nfive", {Key(Qt::Key_Down)}, "one two\nthr|ee four\nfive"},
      {"downKeepsTheColumnPastTheEnd", "one two\nthree fo|ur\nfive", {Key(Qt::Key_Down)},
       "one two\nthree four\nfive~~~~|"},
      {"selDown", "one| two\nthree four\nfive", {Key(Qt::Key_Down, kShift)}, "one^ two\nthr|ee four\nfive"},
      {"colSelDown", "one| two\nthree four\nfive", {Key(Qt::Key_Down, kAlt | kShift)}, "one[ two\nthr]ee four\nfive"},
      {"left", "one t|wo", {Key(Qt::Key_Left)}, "one |two"},
      {"leftFromASelectionMovesFromTheCaret", "o^ne t|wo", {Key(Qt::Key_Left)}, "one |two"},
      {"leftPastTheEndOnlyMovesTheCaret", "ab~~|", {Key(Qt::Key_Left)}, "ab~|"},
      {"selLeft", "one t|wo", {Key(Qt::Key_Left, kShift)}, "one |t^wo"},
      {"colSelLeft", "ab\none t|wo", {Key(Qt::Key_Left, kAlt | kShift)}, "ab\none ]t[wo"},
      {"right", "one |two", {Key(Qt::Key_Right)}, "one t|wo"},
      {"rightAtTheEndGoesPastIt", "ab|\ncd", {Key(Qt::Key_Right)}, "ab~|\ncd"},
      {"selRight", "one |two", {Key(Qt::Key_Right, kShift)}, "one ^t|wo"},
      {"colSelRight", "one |two", {Key(Qt::Key_Right, kAlt | kShift)}, "one [t]wo"},
      {"wordLeft", "one tw|o", {Key(Qt::Key_Left, kCtrl)}, "one |two"},
      {"selWordLeft", "one tw|o", {Key(Qt::Key_Left, kCtrl | kShift)}, "one |tw^o"},
      {"wordRight", "o|ne two", {Key(Qt::Key_Right, kCtrl)}, "one |two"},
      {"selWordRight", "o|ne two", {Key(Qt::Key_Right, kCtrl | kShift)}, "o^ne |two"},
      {"pageDown", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown)}, "one two\nthree four\nfi|ve"},
      {"selPageDown", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown, kShift)}, "on^e two\nthree four\nfi|ve"},
      {"colSelPageDown", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown, kAlt | kShift)},
       "on[e two\nthree four\nfi]ve"},
      {"pageUp", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp)}, "on|e two\nthree four\nfive"},
      {"selPageUp", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp, kShift)}, "on|e two\nthree four\nfi^ve"},
      {"colSelPageUp", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp, kAlt | kShift)},
       "on]e two\nthree four\nfi[ve"},
      {"pageBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown, kCtrl)}, "one two\nthree four\nfi|ve"},
      {"selPageBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown, kCtrl | kShift)},
       "on^e two\nthree four\nfi|ve"},
      {"colSelPageBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_PageDown, kCtrl | kAlt | kShift)},
       "on[e two\nthree four\nfi]ve"},
      {"pageTop", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp, kCtrl)}, "on|e two\nthree four\nfive"},
      {"selPageTop", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp, kCtrl | kShift)},
       "on|e two\nthree four\nfi^ve"},
      {"colSelPageTop", "one two\nthree four\nfi|ve", {Key(Qt::Key_PageUp, kCtrl | kAlt | kShift)},
       "on]e two\nthree four\nfi[ve"},
      {"lineStart", "  one t|wo", {Key(Qt::Key_Home)}, "|  one two"},
      {"selLineStart", "one t|wo", {Key(Qt::Key_Home, kShift)}, "|one t^wo"},
      {"colSelLineStart", "ab\none t|wo", {Key(Qt::Key_Home, kAlt | kShift)}, "ab\n]one t[wo"},
      {"lineEnd", "on|e two\nx", {Key(Qt::Key_End)}, "one two|\nx"},
      {"selLineEnd", "on|e two", {Key(Qt::Key_End, kShift)}, "on^e two|"},
      {"colSelLineEnd", "on|e two", {Key(Qt::Key_End, kAlt | kShift)}, "on[e two]"},
      {"editorTop", "one two\nthree f|our\nfive", {Key(Qt::Key_Home, kCtrl)}, "|one two\nthree four\nfive"},
      {"selEditorTop", "one two\nthree f|our\nfive", {Key(Qt::Key_Home, kCtrl | kShift)},
       "|one two\nthree f^our\nfive"},
      {"colSelEditorTop", "one two\nthree f|our\nfive", {Key(Qt::Key_Home, kCtrl | kAlt | kShift)},
       "]one two\nthree f[our\nfive"},
      {"editorBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_End, kCtrl)}, "one two\nthree four\nfive|"},
      {"selEditorBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_End, kCtrl | kShift)},
       "on^e two\nthree four\nfive|"},
      {"colSelEditorBottom", "on|e two\nthree four\nfive", {Key(Qt::Key_End, kCtrl | kAlt | kShift)},
       "on[e two\nthree four\nfive]"},
      // Nothing to scroll in a short text: the caret stays (see the scrolling test).
      {"scrollUp", "one two\nthr|ee four\nfive", {Key(Qt::Key_Up, kCtrl)}, "one two\nthr|ee four\nfive"},
      {"scrollDown", "one two\nthr|ee four\nfive", {Key(Qt::Key_Down, kCtrl)}, "one two\nthr|ee four\nfive"},
  };
}

// Many rows name a rule that the result alone does not explain. In typeOverAColumnBlock the two
// Rights and the Down mark "ab" and "ef"; both go, and the X is put in once, on the caret's line,
// which gives "cd" and "Xgh".
std::vector<KeyRow> EditingRows() {
  // The text "abx|d" shows that the c was overwritten; this adds that the editor stays in
  // overwrite mode after the typing.
  auto overwrite = [](csedit::CodeEditor& e) { EXPECT_TRUE(e.overwriteMode()); };
  // In redoPutsBackOverwriteTypingAtOnce the second undo must find nothing left, so that one redo
  // brings back all of XYZ. Were each letter its own step, two undos would leave X and the redo
  // would give XY. In overwriteRunsEndWhenTheCaretMoves the text is XYcZef before the undo, which
  // takes back just the Z and leaves XY in place.
  return {
      {"toggleModeThenTypeOverwrites", "ab|cd", {Key(Qt::Key_Insert), Type("x")}, "abx|d", {}, {}, overwrite},
      {"deleteChar", "ab|cd", {Key(Qt::Key_Delete)}, "ab|d"},
      {"deleteCharTakesTheSelection", "a^bc|d", {Key(Qt::Key_Delete)}, "a|d"},
      {"backspace", "ab|cd", {Key(Qt::Key_Backspace)}, "a|cd"},
      {"backspaceJoinsLines", "ab\n|cd", {Key(Qt::Key_Backspace)}, "ab|cd"},
      {"backspacePastTheEndOnlyMovesTheCaret", "ab~~|", {Key(Qt::Key_Backspace)}, "ab~|"},
      {"shiftBackspace", "ab|cd", {Key(Qt::Key_Backspace, kShift)}, "a|cd"},
      {"deleteLastWord", "one tw|o", {Key(Qt::Key_Backspace, kCtrl)}, "one |o"},
      {"deleteWord", "one t|wo three", {Key(Qt::Key_T, kCtrl)}, "one t| three"},
      {"deleteLine", "one\ntw|o\nthree", {Key(Qt::Key_Y, kCtrl)}, "one\n|three"},
      // N lines become N - 1: the last line goes with the break before it.
      {"deleteLineOnTheLastLine", "l1\nl2\nl|3", {Key(Qt::Key_Y, kCtrl)}, "l1\n|l2"},
      {"deleteLineOnAnEmptyLastLine", "l1\nl2\n|", {Key(Qt::Key_Y, kCtrl)}, "l1\n|l2"},
      {"deleteLineOnTheOnlyLineEmptiesIt", "l|1", {Key(Qt::Key_Y, kCtrl)}, "|"},
      {"deleteEOL", "one t|wo\nx", {Key(Qt::Key_Y, kCtrl | kShift)}, "one t|\nx"},
      {"lineBreakIndents", "  ab|cd", {Key(Qt::Key_Return)}, "  ab\n  |cd"},
      {"ctrlMBreaksTheLine", "  ab|cd", {Key(Qt::Key_M, kCtrl)}, "  ab\n  |cd"},
      {"insertLineKeepsTheCaret", "  ab|cd", {Key(Qt::Key_N, kCtrl)}, "  ab|\n  cd"},
      {"tabAtColumn1OfTheFirstLine", "|x", {Key(Qt::Key_Tab)}, "        |x"},
      {"tabReplacesTheSelection", "^ab|c", {Key(Qt::Key_Tab)}, "        |c"},
      {"shiftTabDoesNothing", "  ab|c\nx", {Key(Qt::Key_Backtab, kShift)}, "  ab|c\nx"},
      {"blockIndent", "^ab\ncd|", {Key(Qt::Key_I, kCtrl | kShift)}, "^  ab\n  cd|"},
      {"blockIndentOfTheCaretLine", "a|b\ncd", {Key(Qt::Key_I, kCtrl | kShift)}, "  a|b\ncd"},
      {"blockUnindent", "^   ab\n cd|", {Key(Qt::Key_U, kCtrl | kShift)}, "^ ab\ncd|"},
      {"copyCtrlInsert", "^ab|c", {Key(Qt::Key_Insert, kCtrl)}, "^ab|c", "old", "ab"},
      {"copyCtrlC", "^ab|c", {Key(Qt::Key_C, kCtrl)}, "^ab|c", "old", "ab"},
      {"copyWithoutSelectionLeavesTheClipboard", "ab|c", {Key(Qt::Key_C, kCtrl)}, "ab|c", "old", "old"},
      {"cutShiftDelete", "^ab|c", {Key(Qt::Key_Delete, kShift)}, "|c", "old", "ab"},
      {"cutCtrlX", "^ab|c", {Key(Qt::Key_X, kCtrl)}, "|c", "old", "ab"},
      {"pasteShiftInsert", "a|b", {Key(Qt::Key_Insert, kShift)}, "aXY|b", "XY", "XY"},
      {"pasteCtrlV", "a^b|c", {Key(Qt::Key_V, kCtrl)}, "aXY|c", "XY", "XY"},
      {"pastePastTheEndPads", "a~~|", {Key(Qt::Key_V, kCtrl)}, "a  XY|", "XY", "XY"},
      {"selectAll", "a|b\ncd", {Key(Qt::Key_A, kCtrl)}, "^ab\ncd|"},
      // Typing over a column block replaces the whole block, once, at the caret.
      {"typeOverAColumnBlock", "|abcd\nefgh",
       {Key(Qt::Key_Right, kAlt | kShift), Key(Qt::Key_Right, kAlt | kShift), Key(Qt::Key_Down, kAlt | kShift),
        Type("X")},
       "cd\nX|gh"},
      {"typeCyrillicOverAColumnBlock", "a[bc\nde]f", {Type("\xD0\x96")}, "ac\nd\xD0\x96|f"},
      // With no character selected, deleting acts at the caret only.
      {"deleteWithAnEmptyColumnBlock", "|abc\ndef\nghi",
       {Key(Qt::Key_Down, kAlt | kShift), Key(Qt::Key_Down, kAlt | kShift), Key(Qt::Key_Delete)}, "abc\ndef\n|hi"},
      {"backspaceWithAnEmptyColumnBlock", "a|bc\ndef\nghi",
       {Key(Qt::Key_Down, kAlt | kShift), Key(Qt::Key_Down, kAlt | kShift), Key(Qt::Key_Backspace)},
       "abc\ndef\n|hi"},
      {"undoAltBackspaceTakesBackTheTypedWord", "a|b", {Type("xyz"), Key(Qt::Key_Backspace, kAlt)}, "a|b"},
      {"undoCtrlZ", "a|b", {Type("xyz"), Key(Qt::Key_Z, kCtrl)}, "a|b"},
      {"redoAltShiftBackspace", "a|b", {Type("xyz"), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Backspace, kAlt | kShift)},
       "axyz|b"},
      {"redoCtrlShiftZ", "a|b", {Type("xyz"), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl | kShift)}, "axyz|b"},
      // A run of typing in overwrite mode is one undo step, as in insert mode.
      // (Scintilla leaves the caret after the first character it puts back.)
      {"undoTakesBackOverwriteTypingAtOnce", "|abcdef", {Key(Qt::Key_Insert), Type("XYZ"), Key(Qt::Key_Z, kCtrl)},
       "a|bcdef"},
      {"redoPutsBackOverwriteTypingAtOnce", "|abcdef",
       {Key(Qt::Key_Insert), Type("XYZ"), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl | kShift)},
       "XYZ|def"},
      {"overwriteRunsEndWhenTheCaretMoves", "|abcdef",
       {Key(Qt::Key_Insert), Type("XY"), Key(Qt::Key_Right), Type("Z"), Key(Qt::Key_Z, kCtrl)}, "XYcd|ef"},
  };
}

// Tab, Enter and Backspace by the indentation of the lines around, typing
// and its undo steps, and the trailing blanks of edited lines.
std::vector<KeyRow> IndentAndBlankRows() {
  auto unsavedLine1 = [](csedit::CodeEditor& e) { EXPECT_TRUE(e.IsLineUnsaved(0)); };
  // Tab goes to the next word start of the line above: from column 3 below "int  x" three blanks
  // reach column 6, under the x. With no line above it goes to the next stop of eight columns,
  // from 1 to 9. Backspace inside the indentation goes to the nearest smaller indentation above:
  // from 6 blanks to the 2 of "  b", then to the 0 of "a". In
  // typedTrailingBlanksGoWhenTheCaretLeavesTheLine the caret leaves after 8 characters and "two"
  // has 3, hence five ~.
  return {
      {"tabAtColumn3BelowIntTwoBlanksXInsertsThree", "int  x\nab|", {Key(Qt::Key_Tab)}, "int  x\nab   |"},
      {"tabIsNeverATabCharacter", "|x", {Key(Qt::Key_Tab), Key(Qt::Key_Tab)}, "                |x"},
      {"tabIsOneUndoStep", "|x", {Key(Qt::Key_Tab), Key(Qt::Key_Tab), Key(Qt::Key_Z, kCtrl)}, "        |x"},
      // From column 5 to the stop at column 9.
      {"tabPastTheEndOfALineFillsTheGapWithBlanks", "ab~~|", {Key(Qt::Key_Tab)}, "ab      |"},
      {"enterKeepsTheIndentation", "    foo|", {Key(Qt::Key_Return)}, "    foo\n    |"},
      {"backspaceTakesTheIndentationOfEnterBackAtOnce", "    foo|", {Key(Qt::Key_Return), Key(Qt::Key_Backspace)},
       "    foo\n|"},
      {"backspaceAtTheIndentationGoesToTheNextLesserIndentAbove", "a\n  b\n      |c", {Key(Qt::Key_Backspace)},
       "a\n  b\n  |c"},
      {"backspaceAtTheIndentationThenToTheLineStart", "a\n  b\n      |c",
       {Key(Qt::Key_Backspace), Key(Qt::Key_Backspace)}, "a\n  b\n|c"},
      {"enterAfterAnEmptyLineTakesTheIndentFromAbove", "   x\n|", {Key(Qt::Key_Return)}, "   x\n\n   |"},
      {"typingPastTheEndOfALinePadsWithBlanks", "ab~~~|\ncd", {Type("x")}, "ab   x|\ncd"},
      {"typedWordsAreOneUndoStep", "x|", {Type("abc def"), Key(Qt::Key_Z, kCtrl)}, "x|"},
      {"typedTrailingBlanksStayWhileTheCaretIsOnTheLine", "one|\ntwo", {Type("  x  ")}, "one  x  |\ntwo"},
      {"typedTrailingBlanksGoWhenTheCaretLeavesTheLine", "one|\ntwo", {Type("  x  "), Key(Qt::Key_Down)},
       "one  x\ntwo~~~~~|"},
      {"deleteLineKeepsTheBlanksOfTheLineBelow", "a  \n|b  \nc", {Key(Qt::Key_Up), Key(Qt::Key_Y, kCtrl)},
       "|b  \nc"},
      {"undoPutsBackLinesAsTheyWereBlanksIncluded", "a  \n|b  \nc",
       {Key(Qt::Key_Up), Key(Qt::Key_Y, kCtrl), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Down), Key(Qt::Key_Down)},
       "a  \nb  \nc|", {}, {}, unsavedLine1},
      {"enterDropsTheBlanksLeftAtTheEndOfTheBrokenLine", "ab|", {Type("   "), Key(Qt::Key_Return)}, "ab\n|"},
  };
}

// Bytes that are not UTF-8, as in a Windows-1251 file before re-encoding.
const std::string kCp1251Word = "\xCF\xF0\xE8\xE2\xE5\xF2";

// Copy, cut and paste within the editor keep the exact bytes, NUL bytes
// included, in a stream and in a column block; other programs get the plain
// text, with a blank for each NUL.
std::vector<KeyRow> ExactByteRows() {
  using namespace std::string_literals;
  // QClipboard::text() gives the plain text form, the one other programs read. QString keeps a NUL
  // as a character and toStdString() passes it on, so a NUL left in that form would be found here.
  // The parameter has no name because only the clipboard is looked at.
  auto noNulForOthers = [](csedit::CodeEditor&) {
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().find('\0'), std::string::npos);
  };
  // Then the caret to the end of the text: where undo and redo leave it is
  // not what these rows are about.
  const std::vector<Step> undoTwiceRedoTwice = {Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl),
                                                Key(Qt::Key_Z, kCtrl | kShift), Key(Qt::Key_Z, kCtrl | kShift),
                                                Key(Qt::Key_End, kCtrl)};
  // The first list is taken by value and extended, the second is only read, so lists such as
  // copyStream and pasteBelow can serve several rows unchanged.
  auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  // End drops the selection and goes to the end of the caret's line, so Enter opens a new line
  // below it without replacing what was selected. The original and the pasted copy then both stand
  // in the expected text.
  const std::vector<Step> pasteBelow = {Key(Qt::Key_End), Key(Qt::Key_Return), Key(Qt::Key_V, kCtrl)};
  const std::vector<Step> copyStream = then({Key(Qt::Key_C, kCtrl)}, pasteBelow);
  // The pasted text is the only copy left after the cut: "x^\0\0|y" becomes "xy", and the two NULs
  // must come back on the line below.
  const std::vector<Step> cutStream = then({Key(Qt::Key_X, kCtrl)}, pasteBelow);
  // Line mode with Shift+Right takes the whole caret line, though the text has no break after it.
  // The copy still ends with a break, so the paste leaves the caret on a new empty line:
  // "a\0b\n|".
  const std::vector<Step> copyLastLine =
      then({Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Right, kShift), Key(Qt::Key_C, kCtrl)}, pasteBelow);
  // Texts with a NUL need the s suffix: without it the string would be built from a char pointer
  // and end at the first NUL. The rows that undo and redo twice expect the same text as their
  // plain partners, so what is put back must be exact too. The six bytes of kCp1251Word are not
  // valid UTF-8; the plain text on the clipboard therefore holds replacement characters, which is
  // why that row computes it with fromUtf8, while the paste in the editor must give the bytes
  // themselves.
  return {
      {"copyAndPasteWithinTheEditorKeepTheExactBytes", "^" + kCp1251Word + "|\nx",
       {Key(Qt::Key_C, kCtrl), Key(Qt::Key_End, kCtrl), Key(Qt::Key_V, kCtrl)}, kCp1251Word + "\nx" + kCp1251Word + "|",
       {}, QString::fromUtf8(kCp1251Word.data(), 6).toStdString()},
      {"cutAndPasteWithinTheEditorKeepTheExactBytes", "a^" + kCp1251Word + "|b",
       {Key(Qt::Key_X, kCtrl), Key(Qt::Key_End), Key(Qt::Key_V, kCtrl)}, "ab" + kCp1251Word + "|"},
      {"nulSurvivesCopyAndPaste", "^a\0b|"s, copyStream, "a\0b\na\0b|"s, {}, {}, noNulForOthers},
      {"nulSurvivesCopyAndPasteUndoAndRedo", "^a\0b|"s, then(copyStream, undoTwiceRedoTwice), "a\0b\na\0b|"s, {}, {},
       noNulForOthers},
      {"nulSurvivesCutAndPaste", "x^\0\0|y"s, cutStream, "xy\n\0\0|"s, {}, {}, noNulForOthers},
      {"nulSurvivesCutAndPasteUndoAndRedo", "x^\0\0|y"s, then(cutStream, undoTwiceRedoTwice), "xy\n\0\0|"s, {}, {},
       noNulForOthers},
      {"nulSurvivesCopyAndPasteOfAColumnBlock", "[\0ab\n\0c]d"s, then(copyStream, {Key(Qt::Key_End, kCtrl)}),
       "\0ab\n\0cd\n\0a\n\0c|"s, {}, {}, noNulForOthers},
      {"nulSurvivesCopyAndPasteOfAColumnBlockUndoAndRedo", "[\0ab\n\0c]d"s, then(copyStream, undoTwiceRedoTwice),
       "\0ab\n\0cd\n\0a\n\0c|"s, {}, {}, noNulForOthers},
      {"nulSurvivesCopyAndPasteOfTheWholeLastLine", "x\na|\0b"s, copyLastLine, "x\na\0b\na\0b\n|"s, {}, {},
       noNulForOthers},
      {"nulSurvivesCopyAndPasteOfTheWholeLastLineUndoAndRedo", "x\na|\0b"s, then(copyLastLine, undoTwiceRedoTwice),
       "x\na\0b\na\0b\n|"s, {}, {}, noNulForOthers},
      {"aNulInPlainTextFromAnotherProgramIsPastedAsIs", "|", {Key(Qt::Key_V, kCtrl)}, "x\0\xD0\x96|"s,
       "x\0\xD0\x96"s},
  };
}

// Indexed by the digit, so it starts with the symbol of 0 and not with that of 1, as the keyboard
// row would: entry 0 is ")", entry 1 "!", entry 9 "(".
const int kShiftedDigitKeys[] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign,
                                 Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                 Qt::Key_Asterisk, Qt::Key_ParenLeft};

std::vector<KeyRow> BookmarkAndFoldRows() {
  std::vector<KeyRow> rows;
  // Relies on Qt's digit keys having consecutive codes, so that Qt::Key_0 + 3 is Qt::Key_3. The
  // digit in each name keeps the names of the ten rounds apart.
  for (int n = 0; n <= 9; ++n) {
    const std::string digit = std::to_string(n);
    // The digit is captured by value because the check runs long after this loop has ended. Lines
    // are counted from 0 here, so 1 is the line "cd" with the caret.
    auto bookmarkOnLine1 = [n](csedit::CodeEditor& e) { EXPECT_EQ(e.BookmarkLine(n), 1); };
    rows.push_back({"setMarker" + digit, "ab\nc|d", {Key(Qt::Key_0 + n, kCtrl | kShift)}, "ab\nc|d", {}, {},
                    bookmarkOnLine1});
    // X11 with a US layout: Ctrl+Shift+1 arrives as "!" with Shift and Ctrl.
    rows.push_back({"setMarker" + digit + "AsShiftedSymbol", "ab\nc|d",
                    {Key(kShiftedDigitKeys[n], kCtrl | kShift)}, "ab\nc|d", {}, {}, bookmarkOnLine1});
    // Ctrl+End between setting and going takes the caret to the end of "ef". Coming back to "c|d"
    // then shows that both the line and the column were kept.
    rows.push_back({"gotoMarker" + digit, "ab\nc|d\nef",
                    {Key(Qt::Key_0 + n, kCtrl | kShift), Key(Qt::Key_End, kCtrl), Key(Qt::Key_0 + n, kCtrl)},
                    "ab\nc|d\nef"});
    rows.push_back({"foldLevel" + digit + "ChangesNothing", "a|b\ncd", {Key(Qt::Key_0 + n, kAlt | kShift)}, "a|b\ncd"});
  }
  // Setting a bookmark again on its own line keeps it there, at the new column.
  auto bookmark3OnLine1 = [](csedit::CodeEditor& e) { EXPECT_EQ(e.BookmarkLine(3), 1); };
  // The bookmark is first set after the c, then again at the end of the same line. From the top of
  // the text Ctrl+3 must land at "cd|"; landing at "c|d" would mean that the first column was
  // kept, and BookmarkLine() that setting it twice took it away.
  rows.push_back({"setMarkerAgainOnItsLineMovesItsColumn", "ab\nc|d",
                  {Key(Qt::Key_3, kCtrl | kShift), Key(Qt::Key_End), Key(Qt::Key_3, kCtrl | kShift),
                   Key(Qt::Key_Home, kCtrl), Key(Qt::Key_3, kCtrl)},
                  "ab\ncd|", {}, {}, bookmark3OnLine1});
  // No step sets bookmark 4 first, so the jump has no goal and the caret must stay.
  rows.push_back({"gotoMarkerNotSetDoesNothing", "ab\nc|d", {Key(Qt::Key_4, kCtrl)}, "ab\nc|d"});
  rows.push_back({"foldCurrentChangesNothing", "a|b", {Key(Qt::Key_Insert, kAlt | kShift)}, "a|b"});
  rows.push_back({"unfoldCurrentChangesNothing", "a|b", {Key(Qt::Key_Execute, kAlt | kShift)}, "a|b"});
  return rows;
}

std::vector<KeyRow> ModeRows() {
  // Makes a check for one expected word. The pointer is captured, not the text, which is fine for
  // string literals since they live as long as the program. An empty word stands for no marking.
  auto marked = [](const char* word) {
    return [word](csedit::CodeEditor& e) { EXPECT_EQ(e.MarkedWord(), word); };
  };
  // Makes a check for one expected mode. The mode is looked at after all keys, so it must outlast
  // the selecting and moving that follow the chord that set it.
  auto mode = [](csedit::editor::SelectionMode m) {
    return [m](csedit::CodeEditor& e) { EXPECT_EQ(e.SelectionMode(), m); };
  };
  using csedit::editor::SelectionMode;
  return {
      {"toggleMarkupWordOn", "foo b|ar foo\nbar", {Key(Qt::Key_M, kAlt)}, "foo b|ar foo\nbar", {}, {}, marked("bar")},
      {"toggleMarkupWordOff", "foo b|ar", {Key(Qt::Key_M, kAlt), Key(Qt::Key_M, kAlt)}, "foo b|ar", {}, {},
       marked("")},
      {"columnSelectThenShiftDown", "a|bc\ndef", {Key(Qt::Key_C, kCtrl | kShift), Key(Qt::Key_Down, kShift),
                                                  Key(Qt::Key_Right, kShift)},
       "a[bc\nde]f", {}, {}, mode(SelectionMode::Column)},
      {"columnSelectMode", "a|bc\ndef", {Key(Qt::Key_C, kCtrl | kShift)}, "a|bc\ndef", {}, {},
       mode(SelectionMode::Column)},
      {"lineSelectThenShiftRight", "ab|c\ndef\ng", {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Right, kShift)},
       "^abc\n|def\ng", {}, {}, mode(SelectionMode::Line)},
      {"lineSelectTwoLines", "ab|c\ndef\ng",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Down, kShift), Key(Qt::Key_Right, kShift)},
       "^abc\ndef\n|g", {}, {}, mode(SelectionMode::Line)},
      // Whole lines at the end of the text go with the break before them.
      {"lineSelectDeleteOfTheLastLines", "l1\nl2\nl|3",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Up, kShift), Key(Qt::Key_Delete)}, "|l1"},
      {"lineSelectBackspaceOfTheLastLine", "l1\nl|2",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Right, kShift), Key(Qt::Key_Backspace)}, "|l1"},
      {"lineSelectCutOfTheLastLines", "l1\nl2\nl|3",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Up, kShift), Key(Qt::Key_X, kCtrl)}, "|l1", "old",
       "l2\nl3\n"},
      {"lineSelectCutOfAllLines", "l1\nl|2",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Up, kShift), Key(Qt::Key_X, kCtrl)}, "|", "old", "l1\nl2\n"},
      {"lineSelectCopyOfTheLastLineGivesWholeLines", "l1\nl|2",
       {Key(Qt::Key_L, kCtrl | kShift), Key(Qt::Key_Right, kShift), Key(Qt::Key_C, kCtrl)}, "l1\n^l2|", "old",
       "l2\n"},
      {"lineSelectMode", "a|b", {Key(Qt::Key_L, kCtrl | kShift)}, "a|b", {}, {}, mode(SelectionMode::Line)},
      {"normalSelectBackFromColumns", "a|bc\ndef",
       {Key(Qt::Key_C, kCtrl | kShift), Key(Qt::Key_N, kCtrl | kShift), Key(Qt::Key_Down, kShift)},
       "a^bc\nd|ef", {}, {}, mode(SelectionMode::Normal)},
      {"normalSelectMode", "a|b", {Key(Qt::Key_C, kCtrl | kShift), Key(Qt::Key_N, kCtrl | kShift)}, "a|b", {}, {},
       mode(SelectionMode::Normal)},
      {"matchBracketForward", "f|(a(b)c)", {Key(Qt::Key_B, kCtrl | kShift)}, "f(a(b)c|)"},
      {"matchBracketBack", "f(a(b)c|)", {Key(Qt::Key_B, kCtrl | kShift)}, "f|(a(b)c)"},
      {"matchBracketFromTheLeftSide", "f(a(b)c)|", {Key(Qt::Key_B, kCtrl | kShift)}, "f(|a(b)c)"},
  };
}

// Called once when googletest registers the tests and again by the coverage test. At registration
// no form exists yet, so the functions that build rows must leave editor and clipboard to the
// lambdas, which run inside a test.
std::vector<KeyRow> AllRows() {
  std::vector<KeyRow> rows;
  // A new table has to be added to this list, or its rows are neither run nor counted as covering
  // the key table.
  for (auto part : {MovementRows(), EditingRows(), IndentAndBlankRows(), ExactByteRows(), BookmarkAndFoldRows(),
                    ModeRows()}) {
    rows.insert(rows.end(), part.begin(), part.end());
  }
  return rows;
}

// Shared by the tests of the table and those of the unbound chords, so both press their keys on
// the editor of the form and not on one standing alone.
class EditorFormTest : public testsupport::FormTest {
 protected:
  // Start() comes first, as the lines after it use the form. The window is far taller than the few
  // lines of a row, which the page rows need: a page must reach the first or last line. The editor
  // returned belongs to the form, so the reference must not be kept longer than the test.
  csedit::CodeEditor& Editor() {
    Start();
    form->resize(800, 600);
    form->show();
    csedit::CodeEditor& editor = *form->editor;
    editor.setFocus();
    return editor;
  }
};

// WithParamInterface adds GetParam() to a fixture that already has a base of its own;
// TestWithParam would bring in a second ::testing::Test.
class EditorKeysTest : public EditorFormTest, public ::testing::WithParamInterface<KeyRow> {};

// The three branches give the rows one way to press anything. The test for 0 has to come first,
// since a typed step has no key to send.
void RunStep(QWidget* widget, const Step& step) {
  if (step.key == 0) {
    editortest::TypeText(widget, step.typed);
  } else if (step.key == Qt::Key_Execute) {
    editortest::Press(widget, step.key, step.modifiers);  // a key QTest cannot spell
  } else {
    QTest::keyClick(widget, static_cast<Qt::Key>(step.key), step.modifiers);
  }
}

// The marked form puts text, caret and selection into one string, so a single comparison covers
// all three, and a failure shows them together.
TEST_P(EditorKeysTest, ChordLeavesTextCaretAndSelection) {
  const KeyRow& row = GetParam();
  csedit::CodeEditor& editor = Editor();
  SetMarked(editor, row.before);
  // Stops the test when a row's starting text cannot be set up as written, for instance when a
  // marker is misplaced. Otherwise the keys would act on another state and the failure would seem
  // to be theirs.
  ASSERT_EQ(Marked(editor), row.before);
  if (!row.clipboardBefore.empty()) QApplication::clipboard()->setText(QString::fromStdString(row.clipboardBefore));
  for (const Step& step : row.steps) RunStep(&editor, step);
  EXPECT_EQ(Marked(editor), row.after);
  if (!row.clipboardAfter.empty()) {
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), row.clipboardAfter);
  }
  // Most rows have no check, and calling an empty std::function throws, so it is tested first.
  if (row.check) row.check(editor);
}

INSTANTIATE_TEST_SUITE_P(Table, EditorKeysTest, ::testing::ValuesIn(AllRows()),
                         [](const auto& info) { return info.param.name; });

// The rows above press every chord of the table.
TEST(EditorKeyRows, CoverTheWholeTable) {
  // Holds the chords in the same 16-bit form as the bindings of the key table, so the two can be
  // compared directly.
  std::set<std::uint16_t> pressed;
  for (const KeyRow& row : AllRows()) {
    // Takes in every key step and not just the last, so a chord that merely prepares another row
    // counts as pressed too.
    for (const Step& step : row.steps) {
      if (step.key == 0) continue;
      csedit::editor::KeyPress key;
      key.qtKey = step.key;
      key.modifiers = step.modifiers;
      pressed.insert(csedit::editor::ShortCutOf(key));
    }
  }
  // Goes one way: a binding that no row presses fails, while a row may press chords that the table
  // does not have. As an EXPECT it names all the missing chords in one run.
  for (const auto& binding : csedit::editor::KeyTable()) {
    EXPECT_TRUE(pressed.count(binding.shortCut))
        << csedit::editor::CommandName(binding.command) << " " << std::hex << binding.shortCut;
  }
}

// Chords outside the table do nothing at all, not even type a character.
class UnboundChordTest : public EditorFormTest {};

TEST_F(UnboundChordTest, ChangeNothing) {
  struct Chord {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  // Several are near misses of chords that the rows above use: Alt+Up beside Up and Alt+Shift+Up,
  // Ctrl+Tab beside Tab, Ctrl+L beside Ctrl+Shift+L. They would fail if a modifier were ignored
  // when the chord is looked up.
  const Chord chords[] = {
      {"Ctrl+D", Qt::Key_D, kCtrl},           {"Ctrl+L", Qt::Key_L, kCtrl},
      {"Ctrl+U", Qt::Key_U, kCtrl},           {"Alt+A", Qt::Key_A, kAlt},
      {"Ctrl+Shift+D", Qt::Key_D, kCtrl | kShift}, {"Alt+Shift+1", Qt::Key_1, kAlt | kShift},
      {"Alt+Shift+! (X11 form)", Qt::Key_Exclam, kAlt | kShift}, {"Ctrl+F", Qt::Key_F, kCtrl},
      {"Alt+Up", Qt::Key_Up, kAlt},           {"Shift+Enter", Qt::Key_Return, kShift},
      {"Ctrl+Tab", Qt::Key_Tab, kCtrl},       {"Escape", Qt::Key_Escape, kNone},
      {"F5", Qt::Key_F5, kNone},
  };
  csedit::CodeEditor& editor = Editor();
  // The caret stands inside the middle line, with text on all sides, so that a move in any
  // direction or a deletion either way would show.
  const std::string text = "abc def\nghi|j\nklm";
  for (const Chord& chord : chords) {
    // All chords share one editor, so the text and the caret are set anew for each; a chord that
    // did change something then does not spoil the next one.
    SetMarked(editor, text);
    QTest::keyClick(&editor, static_cast<Qt::Key>(chord.key), chord.modifiers);
    EXPECT_EQ(Marked(editor), text) << chord.name;
    // Index 1 is the caret's line. This catches a chord that touched the line and yet left the
    // same text, which the comparison above cannot see.
    EXPECT_FALSE(editor.IsLineUnsaved(1)) << chord.name;
  }
}

// Bookmarks as an X11 server delivers Ctrl+Shift+1 with a US layout:
// the key "!" with Shift and Ctrl, and the digit key's native code.
TEST_F(UnboundChordTest, BookmarkChordsInTheX11Form) {
  csedit::CodeEditor& editor = Editor();
  SetMarked(editor, "a\nb|c\nd");
  // With Shift held the layout delivers the symbol instead of the digit; the goto below has no
  // Shift and arrives as a plain 1. Both must mean bookmark 1.
  editortest::Press(&editor, Qt::Key_Exclam, kCtrl | kShift, "!", 10, 0x21);
  EXPECT_EQ(editor.BookmarkLine(1), 1);
  // Takes the caret away from the bookmark, since otherwise the last comparison would hold even if
  // the goto did nothing.
  QTest::keyClick(&editor, Qt::Key_Home, kCtrl);
  editortest::Press(&editor, Qt::Key_1, kCtrl, "1", 10, 0x31);
  EXPECT_EQ(Marked(editor), "a\nb|c\nd");
}

}  // namespace
