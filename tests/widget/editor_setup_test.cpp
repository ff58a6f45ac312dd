// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor as configured: font and its size, colours of the C/C++
// highlighter on C# text, the gutter's columns, and the settings that keep
// large files fast.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/editor/cpp_lexer.h"
#include "ui/editor/gutter.h"
#include "ui/code_editor.h"

namespace {

using B = QsciScintillaBase;
using namespace csedit::editor;

// Scintilla packs a colour with red in the lowest byte, so 0xF0 there is red 240, and 0xFF0000
// comes out as pure blue (0, 0, 255), not red.
QColor FromBgr(long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Each test gets its own newly built editor, so the values read before a test changes anything are
// the ones the constructor set up. The helpers read them back through Scintilla messages rather
// than through the editor's own methods.
class EditorSetupTest : public ::testing::Test {
 protected:
  long Send(unsigned int msg, unsigned long w = 0, long l = 0) { return editor.SendScintilla(msg, w, l); }
  QColor Fore(int style) { return FromBgr(Send(B::SCI_STYLEGETFORE, style)); }
  QColor Back(int style) { return FromBgr(Send(B::SCI_STYLEGETBACK, style)); }
  // QScintilla hands Qt's weight over negated.
  bool Bold(int style) {
    // The sign tells which scale the answer is on. A negative weight is turned positive and
    // compared with Qt's normal weight, a positive one with Scintilla's; mixing the two thresholds
    // would misjudge bold wherever the scales differ.
    const long weight = Send(B::SCI_STYLEGETWEIGHT, style);
    return weight < 0 ? -weight > QFont::Normal : weight > B::SC_WEIGHT_NORMAL;
  }
  bool Italic(int style) { return Send(B::SCI_STYLEGETITALIC, style) != 0; }
  std::string FontOf(int style) {
    // The message carries no buffer size, so the array must be longer than any font name in use.
    // Zero filling leaves an empty string if nothing is written.
    char name[128] = {};
    editor.SendScintilla(B::SCI_STYLEGETFONT, static_cast<unsigned long>(style), static_cast<void*>(name));
    return name;
  }
  // Returns the style of the first byte of the first occurrence of token. The offset in text
  // serves as the document position, so text must be exactly what was loaded, and it must have
  // been styled before the call.
  int StyleOfText(const std::string& text, const std::string& token) {
    const long pos = static_cast<long>(text.find(token));
    EXPECT_GE(pos, 0) << token;
    return static_cast<int>(Send(B::SCI_GETSTYLEAT, pos));
  }

  csedit::CodeEditor editor;
};

TEST_F(EditorSetupTest, CourierNewOrItsTwinAt15Pixels) {
  EXPECT_EQ(editor.FontHeight(), -15);
  // The casts bring enumerators of different enum types to int, because the braced list needs one
  // element type.
  for (int style : {static_cast<int>(B::STYLE_DEFAULT), static_cast<int>(QsciLexerCPP::Identifier),
                    static_cast<int>(QsciLexerCPP::Comment), static_cast<int>(B::STYLE_LINENUMBER)}) {
    // Liberation Mono has the same character widths as Courier New and stands in for it where that
    // font is not installed.
    EXPECT_TRUE(FontOf(style) == "Courier New" || FontOf(style) == "Liberation Mono") << style;
    // 15 pixels are 11.25 points at 96 pixels per inch.
    const double points = Send(B::SCI_STYLEGETSIZEFRACTIONAL, style) / 100.0;
    // The size comes in hundredths of a point, so 1125 at 96 pixels per inch gives 11.25 * 96 / 72
    // = 15. Using the widget's own resolution keeps the check valid on other screens, and the
    // tolerance absorbs rounding to hundredths.
    EXPECT_NEAR(points * editor.logicalDpiY() / 72.0, 15.0, 0.05) << style;
  }
  EXPECT_GE(Send(B::SCI_TEXTHEIGHT, 0), 15);
}

TEST_F(EditorSetupTest, FontHeightLaysOutTextAndGutterAgain) {
  // Heights and widths depend on the installed font, so the test compares with what it measured
  // first instead of with fixed numbers.
  const long lineHeight = Send(B::SCI_TEXTHEIGHT, 0);
  const long numbersWidth = Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin);
  editor.SetFontHeight(-19);
  EXPECT_EQ(editor.FontHeight(), -19);
  EXPECT_GT(Send(B::SCI_TEXTHEIGHT, 0), lineHeight);
  EXPECT_GT(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), numbersWidth);
  // Going back must give exactly the first measures, which shows that the layout follows from the
  // current height and not from the heights set before it.
  editor.SetFontHeight(-15);
  EXPECT_EQ(Send(B::SCI_TEXTHEIGHT, 0), lineHeight);
  EXPECT_EQ(Send(B::SCI_GETMARGINWIDTHN, kLineNumberMargin), numbersWidth);
}

TEST_F(EditorSetupTest, AnyFontHeightStillGivesAUsableFont) {
  editor.SetJoinedText("class A { }", true);
  // Zero, tiny and huge heights of both signs, and the two ends of int. INT_MIN is the special
  // one: its negation does not fit in an int, so a plain sign change would overflow.
  for (int height : {0, 1, -1, 2, 400, -4000, INT_MIN, INT_MAX}) {
    editor.SetFontHeight(height);
    // The height is reported back as it was asked for, even where the font size made from it is
    // held within limits.
    EXPECT_EQ(editor.FontHeight(), height);
    const long size = Send(B::SCI_STYLEGETSIZEFRACTIONAL, B::STYLE_DEFAULT);
    // In hundredths of a point these bounds are 1 and 500 points.
    EXPECT_GE(size, 100) << height;
    EXPECT_LE(size, 50000) << height;
    EXPECT_GT(Send(B::SCI_TEXTHEIGHT, 0), 0) << height;
  }
}

struct StyleCase {
  const char* token;
  int style;
  QColor colour;
  bool bold, italic;
};

TEST_F(EditorSetupTest, CSharpTextInTheColoursOfTheCppHighlighter) {
  const std::string text =
      "#region Main\n"
      "using System; // greeting\n"
      "/* block */ class Program { static int n = 42; string s = \"hi\"; char c = 'x'; }\n";
  editor.SetJoinedText(text, true);
  // Styling is otherwise done lazily, as text is about to be shown. An end of -1 means the end of
  // the document, so every style byte is set before it is read.
  Send(B::SCI_COLOURISE, 0, -1);
  const StyleCase cases[] = {
      {"#region", QsciLexerCPP::PreProcessor, QColor(255, 0, 255), true, false},
      {"// greeting", QsciLexerCPP::CommentLine, QColor(0, 128, 0), false, true},
      {"/* block */", QsciLexerCPP::Comment, QColor(0, 128, 0), false, true},
      {"class", QsciLexerCPP::Keyword, QColor(0, 0, 255), true, false},
      {"Program", QsciLexerCPP::Identifier, QColor(0, 0, 0), true, false},
      {"42", QsciLexerCPP::Number, QColor(255, 0, 0), false, false},
      {"\"hi\"", QsciLexerCPP::DoubleQuotedString, QColor(0, 0, 128), false, false},
      {"'x'", QsciLexerCPP::SingleQuotedString, QColor(0, 0, 128), false, false},
      {"{", QsciLexerCPP::Operator, QColor(0, 0, 0), false, false},
  };
  // The look is read from the style found at the token, not from the expected one, so a token in
  // the wrong style may fail on its colours as well.
  for (const StyleCase& c : cases) {
    const int style = StyleOfText(text, c.token);
    EXPECT_EQ(style, c.style) << c.token;
    EXPECT_EQ(Fore(style), c.colour) << c.token;
    EXPECT_EQ(Back(style), QColor(Qt::white)) << c.token;
    EXPECT_EQ(Bold(style), c.bold) << c.token;
    EXPECT_EQ(Italic(style), c.italic) << c.token;
  }
  EXPECT_EQ(Fore(B::STYLE_DEFAULT), QColor(Qt::black));
  EXPECT_EQ(Back(B::STYLE_DEFAULT), QColor(Qt::white));
}

TEST_F(EditorSetupTest, CodeSwitchedOffByIfKeepsItsColours) {
  // NEVER is not defined, so a lexer that tracked the preprocessor would give int the inactive
  // keyword style, Keyword + 64, and the comparison would fail.
  const std::string text = "#if NEVER\nint x;\n#endif\n";
  editor.SetJoinedText(text, true);
  Send(B::SCI_COLOURISE, 0, -1);
  EXPECT_EQ(StyleOfText(text, "int"), QsciLexerCPP::Keyword);
}

TEST_F(EditorSetupTest, GutterColumnsInOrder) {
  EXPECT_EQ(Send(B::SCI_GETMARGINS), kMarginCount);
  // The mask has one bit for each marker number the margin may show.
  struct Column {
    int margin, type, width;
    unsigned mask;
  };
  const Column columns[] = {
      {kMarksMargin, B::SC_MARGIN_SYMBOL, 24, 0u},
      {kChangesMargin, B::SC_MARGIN_SYMBOL, 4, 0u},
      {kSeparatorGapMargin, B::SC_MARGIN_COLOUR, 1, 0},
      {kSeparatorLineMargin, B::SC_MARGIN_COLOUR, 1, 0},
      {kFoldMargin, B::SC_MARGIN_SYMBOL, 10, 0},
  };
  for (const Column& c : columns) {
    EXPECT_EQ(Send(B::SCI_GETMARGINTYPEN, c.margin), c.type) << c.margin;
    EXPECT_EQ(Send(B::SCI_GETMARGINWIDTHN, c.margin), c.width) << c.margin;
    EXPECT_EQ(static_cast<unsigned>(Send(B::SCI_GETMARGINMASKN, c.margin)), c.mask) << c.margin;
  }
  // The line number column is left out of the table because its width depends on the font and on
  // the number of lines.
  EXPECT_EQ(Send(B::SCI_GETMARGINTYPEN, kLineNumberMargin), B::SC_MARGIN_NUMBER);
  EXPECT_EQ(FromBgr(Send(B::SCI_GETMARGINBACKN, kSeparatorGapMargin)), QColor(Qt::white));
  EXPECT_EQ(FromBgr(Send(B::SCI_GETMARGINBACKN, kSeparatorLineMargin)), QColor(128, 128, 128));
  EXPECT_EQ(Back(B::STYLE_LINENUMBER), QColor(240, 240, 240));
  EXPECT_EQ(Fore(B::STYLE_LINENUMBER), QColor(Qt::black));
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

TEST_F(EditorSetupTest, ChangeMarksInTheirColours) {
  EXPECT_EQ(FromBgr(0), QColor(0, 0, 0));
  // The marker colours cannot be read back from Scintilla; the constants
  // the gutter defines them with are the documented ones.
  EXPECT_EQ(kUnsavedChangeColour, QColor(252, 233, 0));
  // The mask drops the alpha byte, leaving red, green and blue from high to low: 252 is 0xFC and
  // 233 is 0xE9.
  EXPECT_EQ(kUnsavedChangeColour.rgb() & 0xFFFFFF, 0xFCE900u);  // 59900 as BGR is (252, 233, 0)
  EXPECT_EQ(kSavedChangeColour, QColor(0, 128, 0));
}

TEST_F(EditorSetupTest, PlainViewAndFastLargeFiles) {
  EXPECT_EQ(Send(B::SCI_GETCARETLINEVISIBLE), 0);
  EXPECT_EQ(Send(B::SCI_GETEDGEMODE), B::EDGE_NONE);
  EXPECT_EQ(Send(B::SCI_GETUSETABS), 0);
  EXPECT_EQ(Send(B::SCI_GETTABWIDTH), 8);
  EXPECT_EQ(Send(B::SCI_GETVIRTUALSPACEOPTIONS), B::SCVS_USERACCESSIBLE | B::SCVS_RECTANGULARSELECTION);
  EXPECT_EQ(Send(B::SCI_GETIDLESTYLING), B::SC_IDLESTYLING_TOVISIBLE);
  // Equality matters here: with any further bit set, Scintilla would also send notifications for
  // other changes, such as styling, which are frequent in large files.
  EXPECT_EQ(Send(B::SCI_GETMODEVENTMASK), B::SC_MOD_BEFOREINSERT | B::SC_MOD_BEFOREDELETE);
  EXPECT_EQ(Send(B::SCI_GETFOLDLEVEL, 0) & B::SC_FOLDLEVELHEADERFLAG, 0);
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
