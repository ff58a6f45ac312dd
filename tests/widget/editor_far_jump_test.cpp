// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours after far jumps in a large text: the lines shown after Ctrl+End,
// Ctrl+Home, PageDown or a scroll bar move must carry the colours that a
// full colouring from the start gives, also where long block comments,
// verbatim strings and continued preprocessor lines reach over the places
// where the colouring may start; and so must every line coloured later.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/editing/lex_checkpoints.h"
#include "ui/code_editor.h"

namespace {

using B = QsciScintillaBase;
using csedit::editor::LexCheckpoints;
using csedit::editor::LexStateScanner;

constexpr long kSpacing = LexCheckpoints::kCheckpointSpacing;

// Ordinary code, about 1 KB, with the short constructs that look like the
// start of long ones: quotes in comments, comment marks in strings.
std::string CodeBlock(int n) {
  const std::string id = std::to_string(n);
  return "    // line comment with \"quote and /* mark\n"
         "    /// doc line comment @param x\n"
         "    public int Compute" + id + "(int limit, string text)\n"
         "    {\n"
         "        char q = '\"'; char a = '\\''; char s = '/';\n"
         "        string p = \"a /* not a comment \\\\\";\n"
         "        string e = \"escaped \\\" quote // not a comment\";\n"
         "        var v = @\"C:\\path\\\" + \"x\";\n"
         "        int sum = 0x1F + 42 / 2; /* short */ sum += 3;\n"
         "        /** doc comment */ /*/ odd start */ /**/\n"
         "        #region Part" + id + "\n"
         "        if (sum > limit) { return sum; } // done\n"
         "        #endregion\n"
         "        string u = \"unterminated\n"
         "        return text.Length + " + id + ";\n"
         "    }\n";
}

// Long constructs, each longer than the spacing of the checkpoints.
std::string LongComment(long size) {
  std::string text = "/* a long block comment: \"quote @\"verbatim // line #if\n";
  while (static_cast<long>(text.size()) < size) text += "   still inside the comment, * and / apart, \"x\" 'y' @\"z\n";
  return text + "   end */ int after = 1;\n";
}

std::string LongVerbatim(long size) {
  std::string text = "var big = @\"first line of a verbatim string /* not a comment\n";
  while (static_cast<long>(text.size()) < size) text += "inside the verbatim string \"\"doubled\"\" quotes // and marks */\n";
  return text + "last line\"; int afterVerbatim = 2;\n";
}

std::string LongPreprocessor(int lines) {
  std::string text = "#define LONG_MACRO(x) \\\n";
  for (int i = 0; i < lines; ++i) text += "    (x) + " + std::to_string(i) + " /* part */ \\\n";
  text += "    0\n#if DEBUG /* a comment that\n";
  for (int i = 0; i < lines; ++i) text += "   goes on over the lines of the preprocessor " + std::to_string(i) + "\n";
  return text + "   ends here */ && TRACE\nint afterPreprocessor = 3;\n";
}

std::string LongLineComment(int lines) {
  std::string text = "// a line comment continued \\\n";
  for (int i = 0; i < lines; ++i) text += "   over many lines " + std::to_string(i) + " \\\n";
  return text + "   last continued line\nint afterLineComment = 4;\n";
}

std::string ContinuedString(int lines) {
  std::string text = "string continued = \"start \\\n";
  for (int i = 0; i < lines; ++i) text += "more of the string " + std::to_string(i) + " \\\n";
  return text + "end\";\n";
}

// About 3 MB: the long constructs cross checkpoints.
std::string Fixture() {
  std::string text = "using System;\n";
  int n = 0;
  auto code = [&](long size) {
    const long until = static_cast<long>(text.size()) + size;
    while (static_cast<long>(text.size()) < until) text += CodeBlock(++n);
  };
  code(kSpacing / 2);
  text += LongComment(3 * kSpacing / 2);
  code(kSpacing / 3);
  text += LongVerbatim(kSpacing + kSpacing / 2);
  code(kSpacing / 4);
  text += LongPreprocessor(6000);
  code(kSpacing / 5);
  text += LongLineComment(8000);
  code(kSpacing / 6);
  text += ContinuedString(7000);
  code(kSpacing);
  text += "/* the text ends inside a comment\n";
  code(kSpacing / 2);
  return text;
}

// The styles of the whole text coloured from its start, as Scintilla does
// when nothing is skipped.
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

class EditorFarJumpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    text_ = new std::string(Fixture());
    styles_ = new std::string(FullStyles(*text_));
  }
  static void TearDownTestSuite() {
    delete text_;
    delete styles_;
  }

  void SetUp() override {
    editor_.resize(700, 400);
    editor_.SetJoinedText(*text_, true);
    editor_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
    editor_.setFocus();
  }

  long Send(unsigned int msg, unsigned long w = 0, long l = 0) { return editor_.SendScintilla(msg, w, l); }

  // Lines on screen.
  std::pair<long, long> View() {
    const long first = Send(B::SCI_DOCLINEFROMVISIBLE, Send(B::SCI_GETFIRSTVISIBLELINE));
    const long last = Send(B::SCI_DOCLINEFROMVISIBLE, Send(B::SCI_GETFIRSTVISIBLELINE) + Send(B::SCI_LINESONSCREEN));
    return {Send(B::SCI_POSITIONFROMLINE, first), Send(B::SCI_GETLINEENDPOSITION, last)};
  }

  bool Skipped(long pos) {
    for (const auto& span : editor_.SkippedColouring()) {
      if (pos >= span.begin && pos < span.end) return true;
    }
    return false;
  }

  // Painting colours the view; waits (at most 5 s) until it has.
  void WaitPainted(const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      QApplication::processEvents();
      const auto [begin, end] = View();
      bool done = Send(B::SCI_GETENDSTYLED) >= end;
      for (long pos = begin; done && pos < end; pos += 64) done = !Skipped(pos);
      if (done) return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << what << ": the view was not coloured within 5 s";
      QTest::qWait(10);
    }
  }

  // The colours on screen match the full colouring.
  void ExpectViewColours(const std::string& what) {
    const auto [begin, end] = View();
    for (long pos = begin; pos < end; ++pos) {
      ASSERT_EQ(Send(B::SCI_GETSTYLEAT, pos), static_cast<unsigned char>((*styles_)[pos]))
          << what << ": style at " << pos << " (line " << Send(B::SCI_LINEFROMPOSITION, pos) + 1 << ")";
    }
  }

  // Everything Scintilla takes as coloured, and not skipped, matches too.
  void ExpectAllColouredMatch() {
    const long styled = Send(B::SCI_GETENDSTYLED);
    std::string both(2 * text_->size() + 2, '\0');
    editor_.SendScintilla(B::SCI_GETSTYLEDTEXT, 0L, static_cast<long>(text_->size()), both.data());
    long mismatches = 0, first = -1;
    for (long pos = 0; pos < styled; ++pos) {
      if (both[2 * pos + 1] != (*styles_)[pos] && !Skipped(pos)) {
        if (first < 0) first = pos;
        ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << "first at " << first;
  }

  void ScrollToLine(long line) {
    editor_.verticalScrollBar()->setValue(static_cast<int>(line));
  }

  long LineOf(const std::string& needle) {
    return Send(B::SCI_LINEFROMPOSITION, static_cast<long>(text_->find(needle)));
  }

  static std::string* text_;
  static std::string* styles_;
  csedit::CodeEditor editor_;
};

std::string* EditorFarJumpTest::text_ = nullptr;
std::string* EditorFarJumpTest::styles_ = nullptr;

// The scan that places the checkpoints agrees with the lexer at every line
// start of the fixture, however the text is cut into pieces.
TEST_F(EditorFarJumpTest, ScannedStatesMatchTheLexerAtEveryLineStart) {
  for (std::size_t piece : {text_->size(), std::size_t{4096}, std::size_t{7}}) {
    LexStateScanner scanner;
    scanner.StartAt(0, 0);
    long checked = 0, wrong = 0, firstWrong = -1;
    const auto lineStart = [&](long pos, std::optional<std::uint8_t> style) {
      if (!style || pos >= static_cast<long>(text_->size())) return;
      ++checked;
      if (*style != static_cast<unsigned char>((*styles_)[pos - 1])) {
        if (firstWrong < 0) firstWrong = pos;
        ++wrong;
      }
    };
    for (std::size_t at = 0; at < text_->size(); at += piece) {
      scanner.Feed(text_->data() + at, std::min(piece, text_->size() - at), lineStart);
    }
    EXPECT_GT(checked, 10000) << "pieces of " << piece;
    EXPECT_EQ(wrong, 0) << "pieces of " << piece << ": first at line start " << firstWrong;
  }
}

TEST_F(EditorFarJumpTest, KeysAndScrollBarJumpsShowTheColoursOfAFullColouring) {
  struct Jump {
    const char* what;
    std::function<void()> go;
  };
  const std::vector<Jump> jumps = {
      {"Ctrl+End", [&] { QTest::keyClick(&editor_, Qt::Key_End, Qt::ControlModifier); }},
      {"Ctrl+Home", [&] { QTest::keyClick(&editor_, Qt::Key_Home, Qt::ControlModifier); }},
      {"scroll bar: inside the long comment", [&] { ScrollToLine(LineOf("still inside the comment") + 3000); }},
      {"PageDown", [&] { QTest::keyClick(&editor_, Qt::Key_PageDown); }},
      {"scroll bar: just after the long comment", [&] { ScrollToLine(LineOf("end */ int after")); }},
      {"scroll bar: inside the verbatim string", [&] { ScrollToLine(LineOf("inside the verbatim") + 2500); }},
      {"scroll bar: inside the preprocessor comment", [&] { ScrollToLine(LineOf("goes on over the lines") + 4000); }},
      {"scroll bar: inside the continued line comment", [&] { ScrollToLine(LineOf("over many lines") + 5000); }},
      {"scroll bar: inside the continued string", [&] { ScrollToLine(LineOf("more of the string") + 5000); }},
      {"Ctrl+End again", [&] { QTest::keyClick(&editor_, Qt::Key_End, Qt::ControlModifier); }},
  };
  for (const Jump& jump : jumps) {
    jump.go();
    WaitPainted(jump.what);
    ExpectViewColours(jump.what);
  }
  ExpectAllColouredMatch();
}

// An edit before the checkpoints changes the states after it: taking away
// the start of the long comment turns its inside into code.
TEST_F(EditorFarJumpTest, AJumpAfterAnEditFarAboveSeesTheChangedStates) {
  QTest::keyClick(&editor_, Qt::Key_End, Qt::ControlModifier);
  WaitPainted("Ctrl+End");
  const long opening = static_cast<long>(text_->find("/* a long block comment"));
  Send(B::SCI_GOTOPOS, opening);
  QTest::keyClick(&editor_, Qt::Key_Delete);
  QTest::keyClick(&editor_, Qt::Key_Delete);
  QApplication::processEvents();
  std::string edited = *text_;
  edited.erase(static_cast<std::size_t>(opening), 2);
  ASSERT_EQ(Send(B::SCI_GETLENGTH), static_cast<long>(edited.size()));
  const std::string editedStyles = FullStyles(edited);
  // Lines far enough below the edit that the colouring starts at a checkpoint.
  const std::pair<const char*, int> places[] = {
      {"still inside the comment", 5000}, {"inside the verbatim", 2000}, {"over many lines", 2000}};
  for (const auto& [place, below] : places) {
    ScrollToLine(Send(B::SCI_LINEFROMPOSITION, static_cast<long>(edited.find(place))) + below);
    WaitPainted(place);
    const auto [begin, end] = View();
    for (long pos = begin; pos < end; ++pos) {
      ASSERT_EQ(Send(B::SCI_GETSTYLEAT, pos), static_cast<unsigned char>(editedStyles[pos])) << place << " at " << pos;
    }
  }
}

}  // namespace
