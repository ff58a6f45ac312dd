// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as it lays out and paints its text: the font and its size (the
// places of the characters and lines), the colour, weight and slant of each
// kind of C# text under the C/C++ highlighter (which kind each piece of text
// is: editor_colouring_test's references), the gutter's columns, and the
// settings each load must keep.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/editor/cpp_lexer.h"
#include "ui/editor/gutter.h"
#include "ui/code_editor.h"

namespace {

using B = QsciScintillaBase;
using namespace csedit::editor;

// The painted pixels of a piece of text, measured against the paper (white)
// for a colour with at least one channel at zero: ink is the part of a pixel
// that is the colour rather than the paper, from 0 to 1.
struct Ink {
  double amount = 0;  // all the ink
  double darkest = 0;  // the most of it in one pixel
  QColor darkestPixel;
  double lean = 0;  // how far the upper half's ink lies right of the lower half's, in pixels
};

Ink InkOf(const QImage& image, const QRect& rect, const QColor& colour) {
  Ink ink;
  double upper = 0, upperX = 0, lower = 0, lowerX = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      double part = 0;
      int channels = 0;
      for (const auto& [want, got] : {std::pair{colour.red(), pixel.red()}, std::pair{colour.green(), pixel.green()},
                                      std::pair{colour.blue(), pixel.blue()}}) {
        if (want != 0) continue;
        part += (255 - got) / 255.0;
        ++channels;
      }
      part /= channels;
      ink.amount += part;
      if (part > ink.darkest) {
        ink.darkest = part;
        ink.darkestPixel = pixel;
      }
      if (y < rect.center().y()) {
        upper += part;
        upperX += part * x;
      } else {
        lower += part;
        lowerX += part * x;
      }
    }
  }
  if (upper > 0 && lower > 0) ink.lean = upperX / upper - lowerX / lower;
  return ink;
}

class EditorSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.resize(900, 400);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }

  long Send(unsigned int msg, unsigned long w = 0, long l = 0) { return editor.SendScintilla(msg, w, l); }
  int X(long pos) { return static_cast<int>(editor.SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, pos)); }
  int Y(long pos) { return static_cast<int>(editor.SendScintilla(B::SCI_POINTYFROMPOSITION, 0UL, pos)); }
  int LineHeight() { return static_cast<int>(Send(B::SCI_TEXTHEIGHT, 0)); }
  long LineStart(int line) { return Send(B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)); }
  QImage Painted() {
    editor.viewport()->repaint();
    return editor.viewport()->grab().toImage();
  }
  // The places of the characters of line `line` from its start, relative to
  // the first, for `count` characters and the place after them.
  std::vector<int> Places(int line, int count) {
    std::vector<int> places;
    const long start = LineStart(line);
    for (long i = 0; i <= count; ++i) places.push_back(X(start + i) - X(start));
    return places;
  }
  int StyleOfText(const std::string& text, const std::string& token) {
    const long pos = static_cast<long>(text.find(token));
    EXPECT_GE(pos, 0) << token;
    return static_cast<int>(Send(B::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
  }

  csedit::CodeEditor editor;
};

std::vector<int> EveryNinePixels(int count) {
  std::vector<int> places;
  for (int i = 0; i <= count; ++i) places.push_back(9 * i);
  return places;
}

// Courier New, and Liberation Mono that stands in for it, advance every
// character 0.6 of the height (9 pixels at 15) in every weight and slant;
// a line is as high as the toolkit makes the font's ascent and descent (0.83
// and 0.30 of the height, 17 pixels, rounded up by the font engine; a pixel
// more where a bold or italic face rounds up further).
TEST_F(EditorSetupTest, TextIsLaidOutInCourierNewOf15Pixels) {
  editor.SetJoinedText("iiiiiiiiii\nWWWWWWWWWW\nclass Program { int n = 42; } /* note */ // end", true);
  EXPECT_EQ(Places(0, 10), EveryNinePixels(10)) << "narrow letters";
  EXPECT_EQ(Places(1, 10), EveryNinePixels(10)) << "wide letters";
  // Bold reserved words and names, regular operators and numbers, an italic
  // comment; the last italic letter may lean past its place.
  EXPECT_EQ(Places(2, 46), EveryNinePixels(46)) << "every kind of text";
  QFont courierNew(QStringLiteral("Courier New"));
  courierNew.setPixelSize(15);
  const QFontMetrics metrics(courierNew);
  EXPECT_GE(LineHeight(), metrics.ascent() + metrics.descent());
  EXPECT_LE(LineHeight(), metrics.ascent() + metrics.descent() + 1);
  EXPECT_GE(LineHeight(), 17);
  EXPECT_EQ(Y(LineStart(2)) - Y(LineStart(0)), 2 * LineHeight());
  // The line numbers are in the same font.
  EXPECT_EQ(Send(B::SCI_TEXTWIDTH, B::STYLE_LINENUMBER, reinterpret_cast<long>("99")), 18);
}

TEST_F(EditorSetupTest, FontHeightLaysOutTextAndGutterAgain) {
  editor.SetJoinedText("WWWWWWWWWW", true);
  const long lineHeight = Send(B::SCI_TEXTHEIGHT, 0);
  const long numbersWidth = Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin);
  const long textLeft = X(0);
  editor.SetFontHeight(-19);
  // 0.6 of 19 pixels a character.
  EXPECT_NEAR(X(10) - X(0), 114, 1);
  EXPECT_GT(Send(B::SCI_TEXTHEIGHT, 0), lineHeight);
  EXPECT_GT(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), numbersWidth);
  EXPECT_GT(X(0), textLeft);
  editor.SetFontHeight(-15);
  EXPECT_EQ(X(10) - X(0), 90);
  EXPECT_EQ(Send(B::SCI_TEXTHEIGHT, 0), lineHeight);
  EXPECT_EQ(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), numbersWidth);
  EXPECT_EQ(X(0), textLeft);
}

// Heights that are no font size (none, a fraction of a point, thousands of
// points) still lay out characters and lines of some size: the size is
// kept between 1 and 500 points.
TEST_F(EditorSetupTest, AnyFontHeightStillGivesAUsableFont) {
  editor.SetJoinedText("class A { }", true);
  for (int height : {0, 1, -1, 2, 400, -4000, INT_MIN, INT_MAX}) {
    editor.SetFontHeight(height);
    const int advance = X(1) - X(0);
    EXPECT_GT(advance, 0) << height;
    EXPECT_LE(advance, 500 * 96 / 72) << height;
    EXPECT_GT(LineHeight(), 0) << height;
    EXPECT_LE(LineHeight(), 2 * 500 * 96 / 72) << height;
  }
}

// Each kind of text in its colour, weight and slant on white, as painted.
// Weight and slant are measured against the same word painted in a string
// (navy, regular, upright) on the last line.
struct PaintedKind {
  const char* what;
  const char* word;  // its first appearance in kPaintedText
  QColor colour;
  bool bold, italic;
};

const std::string kPaintedText =
    "#region Main\n"
    "using System; // greeting\n"
    "/* block */ class Program { static int n = 42; string s = \"hi\"; char c = 'x'; var v = @\"v\"; }\n"
    "string t = \"Main greeting block class Program 42 {\";";

TEST_F(EditorSetupTest, EachKindOfTextIsPaintedInItsColourWeightAndSlant) {
  editor.SetJoinedText(kPaintedText, true);
  const PaintedKind kinds[] = {
      {"preprocessor line", "Main", QColor(255, 0, 255), true, false},
      {"line comment", "greeting", QColor(0, 128, 0), false, true},
      {"block comment", "block", QColor(0, 128, 0), false, true},
      {"reserved word", "class", QColor(0, 0, 255), true, false},
      {"name", "Program", QColor(0, 0, 0), true, false},
      {"number", "42", QColor(255, 0, 0), false, false},
      {"operator", "{", QColor(0, 0, 0), false, false},
      {"string", "\"hi\"", QColor(0, 0, 128), false, false},
      {"character", "'x'", QColor(0, 0, 128), false, false},
      {"verbatim string", "@\"v\"", QColor(0, 0, 128), false, false},
  };
  const QImage image = Painted();
  const long inString = static_cast<long>(kPaintedText.find("\"Main")) + 1;
  auto rectOf = [&](long pos, std::size_t length) {
    // Two pixels more: an italic letter leans past its place.
    return QRect(QPoint(X(pos), Y(pos)), QPoint(X(pos + static_cast<long>(length)) + 1, Y(pos) + LineHeight() - 1));
  };
  for (const PaintedKind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    const std::string word = kind.word;
    const long pos = static_cast<long>(kPaintedText.find(word));
    const Ink ink = InkOf(image, rectOf(pos, word.size()), kind.colour);
    // Its fullest pixel is the colour itself.
    EXPECT_GT(ink.darkest, 0.95) << ink.darkestPixel.name().toStdString();
    EXPECT_EQ(ink.darkestPixel.rgb(), kind.colour.rgb()) << ink.darkestPixel.name().toStdString();
    const long twinPos = static_cast<long>(kPaintedText.find(word, static_cast<std::size_t>(inString)));
    if (twinPos < inString) continue;  // a string itself, or not among the words of the last line
    const Ink twin = InkOf(image, rectOf(twinPos, word.size()), QColor(0, 0, 128));
    const double weight = ink.amount / twin.amount;
    if (kind.bold) {
      EXPECT_GT(weight, 1.2) << "not bold";
    } else {
      EXPECT_LT(weight, 1.1) << "bold";
      EXPECT_GT(weight, 0.9) << "thin";
    }
    const double slant = ink.lean - twin.lean;
    // An italic word leans about a pixel; a bold letter's other shape alone
    // moves its ink by up to half a pixel.
    if (kind.italic) {
      EXPECT_GT(slant, 0.75) << "upright";
    } else {
      EXPECT_LT(std::abs(slant), kind.bold ? 0.6 : 0.3) << "leaning";
    }
  }
  // The paper past the text is white.
  const long end = static_cast<long>(kPaintedText.find('\n'));
  EXPECT_EQ(image.pixelColor(X(end) + 20, Y(end) + LineHeight() / 2).rgb(), QColor(Qt::white).rgb());
}

// The gutter, left to right in a row through a line: bookmarks, the line's
// number, its change mark (yellow unsaved, green saved), a white gap and a
// grey line, an empty fold column (a brace opens no fold), a blank pixel and
// the text.
struct GutterColumn {
  const char* name;
  int width;  // 0: the line numbers', what the others leave
  QColor colour;
};

std::vector<GutterColumn> GutterRow(const QColor& mark) {
  const QColor gutter(240, 240, 240);
  return {{"bookmarks", 24, gutter},     {"line number", 0, gutter},
          {"change mark", 4, mark},      {"gap", 1, Qt::white},
          {"line", 1, QColor(128, 128, 128)}, {"fold", 10, gutter},
          {"text margin", 1, Qt::white}};
}

TEST_F(EditorSetupTest, GutterColumnsLeftOfTheText) {
  editor.SetJoinedText("class A\n{\n  int x;\n}", true);
  Send(B::SCI_GOTOLINE, 1);
  QTest::keyClicks(&editor, "y");
  const QColor none(240, 240, 240), unsaved(252, 233, 0), saved(0, 128, 0);
  struct Row {
    const char* what;
    int line;
    QColor mark;
    bool afterSave;
  };
  const Row rows[] = {{"an unchanged line", 0, none, false},
                      {"a line changed", 1, unsaved, false},
                      {"a line changed and saved", 1, saved, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.afterSave) editor.MarkSaved();
    const QImage image = Painted();
    // The top row of the line: above the digits of its number.
    const int y = Y(LineStart(row.line));
    const std::vector<GutterColumn> columns = GutterRow(row.mark);
    int fixed = 0;
    for (const GutterColumn& c : columns) fixed += c.width;
    const int numbersWidth = X(LineStart(row.line)) - fixed;
    EXPECT_GE(numbersWidth, 2 * 9) << "two digits";
    int x = 0;
    for (const GutterColumn& c : columns) {
      const int width = c.width > 0 ? c.width : numbersWidth;
      for (int i = 0; i < width; ++i) {
        EXPECT_EQ(image.pixelColor(x + i, y).name().toStdString(), c.colour.name().toStdString())
            << c.name << ", pixel " << i;
      }
      x += width;
    }
    // The digits of the line's number, in their column only: none in the
    // bookmarks' column or the change mark's.
    const int middle = y + LineHeight() / 2;
    int digits = 0, strays = 0;
    for (int px = 0; px < 24 + numbersWidth + 4; ++px) {
      const QColor pixel = image.pixelColor(px, middle);
      const bool dark = pixel.value() < 160 && pixel.hsvSaturation() < 40;  // grey to black, as digits are
      (px >= 24 && px < 24 + numbersWidth ? digits : strays) += dark ? 1 : 0;
    }
    EXPECT_GT(digits, 0);
    EXPECT_EQ(strays, 0);
  }
}

TEST_F(EditorSetupTest, LineNumbersShowAtLeastTwoDigitsAndGrow) {
  // The string's address travels as the message's long argument, which needs a long as wide as a
  // pointer, as on 64-bit Linux.
  const long twoDigits = Send(B::SCI_TEXTWIDTH, B::STYLE_LINENUMBER, reinterpret_cast<long>("99"));
  EXPECT_GT(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), twoDigits);
  std::string text;
  // A thousand lines need four digits, so the width that was enough for the empty editor is too
  // small now.
  for (int i = 0; i < 1000; ++i) text += "x\n";
  editor.SetJoinedText(text, true);
  const long fourDigits = Send(B::SCI_TEXTWIDTH, B::STYLE_LINENUMBER, reinterpret_cast<long>("9999"));
  EXPECT_GT(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), fourDigits);
  // One digit is raised to the minimum of two; 99 and 100 are the two sides of the first real
  // step.
  EXPECT_EQ(LineNumberDigits(1), 2);
  EXPECT_EQ(LineNumberDigits(99), 2);
  EXPECT_EQ(LineNumberDigits(100), 3);
}

// The caret's line has no background of its own and no edge line marks a
// column: the text area is white but for the text and the caret. A tab
// character reaches the next multiple of 8 columns.
TEST_F(EditorSetupTest, PlainTextAreaAndTabsOfEightColumns) {
  editor.SetJoinedText("ab\n\n\tx", true);
  Send(B::SCI_GOTOLINE, 1);
  const QImage image = Painted();
  const int caretX = X(LineStart(1));
  for (int line = 0; line < 2; ++line) {
    const int y = Y(LineStart(line)) + LineHeight() / 2;
    const int from = line == 0 ? X(2) + 2 : caretX + 3;
    int other = 0;
    for (int x = from; x < image.width(); ++x) other += image.pixelColor(x, y).rgb() != QColor(Qt::white).rgb() ? 1 : 0;
    EXPECT_EQ(other, 0) << "line " << line;
  }
  const long tab = LineStart(2);
  EXPECT_EQ(X(tab + 1) - X(tab), 8 * 9);
}

TEST_F(EditorSetupTest, LoadingMarksNoLine) {
  std::string text;
  for (int i = 0; i < 50000; ++i) text += "line  \n";
  editor.SetJoinedText(text, true);
  EXPECT_EQ(Send(B::SCI_MARKERNEXT, 0, -1), -1);
  EXPECT_TRUE(editor.EditedLines().empty());
}

// A load brings a new document, and Scintilla keeps some settings with the
// document rather than the view: each load must leave them as they were.
TEST_F(EditorSetupTest, EveryLoadKeepsTheSettingsOfTheText) {
  const unsigned int kSettings[] = {B::SCI_GETCODEPAGE, B::SCI_GETEOLMODE,    B::SCI_GETTABWIDTH,
                                    B::SCI_GETUSETABS,  B::SCI_GETINDENT,     B::SCI_GETTABINDENTS,
                                    B::SCI_GETLEXER,    B::SCI_GETBACKSPACEUNINDENTS, B::SCI_GETDOCUMENTOPTIONS};
  const char* const kProperties[] = {"fold", "lexer.cpp.track.preprocessor", "styling.within.preprocessor",
                                     "lexer.cpp.allow.dollars", "lexer.cpp.triplequoted.strings"};
  // Reads a lexer property as text. An unset property gives an empty string, so unset and set
  // values can be compared in the same way.
  auto property = [&](const char* name) {
    char value[64] = {};
    editor.SendScintilla(B::SCI_GETPROPERTY, name, value);
    return std::string(value);
  };
  // The values are taken before the first load and serve as the reference, so the test holds
  // whatever the configured values are.
  std::vector<long> settings;
  for (unsigned int get : kSettings) settings.push_back(Send(get));
  std::vector<std::string> properties;
  for (const char* name : kProperties) properties.push_back(property(name));

  const std::string text = "class A { int x; }  // note\n#if B\nvar s = @\"v\";\n#endif\n";
  // The second load starts from the document the first one made, so it catches a setting that is
  // carried over only from the editor's initial document.
  for (int load = 1; load <= 2; ++load) {
    editor.SetJoinedText(text, true);
    for (std::size_t i = 0; i < settings.size(); ++i) EXPECT_EQ(Send(kSettings[i]), settings[i]) << "load " << load << ", setting " << i;
    for (std::size_t i = 0; i < properties.size(); ++i) EXPECT_EQ(property(kProperties[i]), properties[i]) << kProperties[i];
    Send(B::SCI_COLOURISE, 0, -1);
    // The keyword lists came along too.
    EXPECT_EQ(StyleOfText(text, "class"), QsciLexerCPP::Keyword) << "load " << load;
    EXPECT_EQ(StyleOfText(text, "@"), QsciLexerCPP::VerbatimString) << "load " << load;
  }
}

}  // namespace
