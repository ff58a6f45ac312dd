// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a long line: each key colours the line again only around what
// was typed, and the colours must still be those that a full colouring of the
// whole text gives, whatever is typed (quotes, comment marks, '#', '@', a
// backslash, a word that becomes a reserved word); the caret stays in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "editor_marked_text.h"
#include "ui/code_editor.h"

namespace {

using B = QsciScintillaBase;

// C# statements of every kind the lexer tells apart, all on one line.
std::string LongLine(int statements) {
  std::string line;
  for (int i = 0; i < statements; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 8) {
      case 0: line += "int count" + n + " = " + n + ";"; break;
      case 1: line += "string s" + n + " = \"text with /* and // inside " + n + "\";"; break;
      case 2: line += "/* comment " + n + " with \"quote\" and 'q' */"; break;
      case 3: line += "var v" + n + " = @\"C:\\dir\\\" + \"x\";"; break;
      case 4: line += "char c" + n + " = '\\''; char d = '\"';"; break;
      case 5: line += "if (a" + n + " > 0) { total += a" + n + " / 2; }"; break;
      case 6: line += "x" + n + " = y / z; w = (a) / b; e = 1e5 + 0x1F;"; break;
      default: line += "return value" + n + ";"; break;
    }
    line += ' ';
  }
  return line;
}

// The styles of a text coloured whole from its start.
std::string FullStyles(const std::string& text) {
  csedit::CodeEditor reference;
  reference.SetJoinedText(text, true);
  reference.SendScintilla(B::SCI_COLOURISE, 0L, -1L);
  std::string both(2 * text.size() + 2, '\0');
  reference.SendScintilla(B::SCI_GETSTYLEDTEXT, 0L, static_cast<long>(text.size()), both.data());
  std::string styles(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) styles[i] = both[2 * i + 1];
  return styles;
}

class LongLineTypingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor_.resize(700, 400);
    editor_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
    editor_.setFocus();
  }

  long Send(unsigned int msg, unsigned long w = 0, long l = 0) { return editor_.SendScintilla(msg, w, l); }

  bool Skipped(long pos) {
    for (const auto& span : editor_.SkippedColouring()) {
      if (pos >= span.begin && pos < span.end) return true;
    }
    return false;
  }

  // Everything Scintilla takes as coloured, and not skipped, has the colours
  // of a full colouring.
  void ExpectFullColours(const std::string& what) {
    const std::string text(editor_.JoinedBytes());
    const std::string full = FullStyles(text);
    const long styled = Send(B::SCI_GETENDSTYLED);
    std::string both(2 * text.size() + 2, '\0');
    editor_.SendScintilla(B::SCI_GETSTYLEDTEXT, 0L, static_cast<long>(text.size()), both.data());
    for (long pos = 0; pos < styled; ++pos) {
      if (Skipped(pos)) continue;
      ASSERT_EQ(static_cast<unsigned char>(both[2 * pos + 1]), static_cast<unsigned char>(full[pos]))
          << what << ": style at " << pos << " in \""
          << text.substr(static_cast<std::size_t>(std::max(0L, pos - 20)), 40) << "\"";
    }
  }

  csedit::CodeEditor editor_;
};

struct Typing {
  const char* before;  // the caret goes before the first place of this text; "" the line's end
  const char* typed;
};

TEST_F(LongLineTypingTest, EveryKeyGivesTheColoursOfAFullColouring) {
  const std::string line = LongLine(800);
  editor_.SetJoinedText(line + "\nint next = 1;", true);
  const std::vector<Typing> typings = {
      {"", " int x = 1; string t = \"open"},
      {"count16 =", "in"},
      {"s17 =", "\""},
      {"s25 =", "\"closed\" "},
      {"comment 34", "*/ int"},
      {"var v35", "/* "},
      {"c36 =", "@"},
      {"a37 > 0", "/ 2 /"},
      {"value39", "#x \\"},
      {"x38 = y", "'"},
      {"count400", "1e"},
      {"nt count24", " "},  // a reserved word split by a blank
      {"eturn value47", " "},
      {"y / z", "/"},  // after '=' a slash starts a regular expression
  };
  for (const Typing& typing : typings) {
    const std::string text(editor_.JoinedBytes());
    const std::size_t at = *typing.before ? text.find(typing.before) : line.size();
    ASSERT_NE(at, std::string::npos) << typing.before;
    Send(B::SCI_GOTOPOS, static_cast<long>(at));
    QApplication::processEvents();
    for (const char c : std::string(typing.typed)) {
      editortest::TypeText(&editor_, std::string(1, c));
      ExpectFullColours(std::string("typing ") + c + " before \"" + typing.before + "\"");
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(LongLineTypingTest, TheCaretStaysInViewAtTheEndOfTheText) {
  editor_.SetJoinedText(LongLine(400), true);
  QTest::keyClick(&editor_, Qt::Key_End);
  for (const char c : std::string("int y; /* open")) {
    editortest::TypeText(&editor_, std::string(1, c));
    ExpectFullColours(std::string("typing ") + c + " at the end of the text");
    if (HasFatalFailure()) return;
  }
  QApplication::processEvents();
  const long caret = Send(B::SCI_GETCURRENTPOS);
  ASSERT_EQ(caret, Send(B::SCI_GETLENGTH));
  const long x = Send(B::SCI_POINTXFROMPOSITION, 0, caret);
  EXPECT_GT(x, 0);
  EXPECT_LT(x, editor_.viewport()->width());
}

}  // namespace
