// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C/C++ lexer's colours and font on the editor.
#include "ui/editor/cpp_lexer.h"

#include <Qsci/qsciscintilla.h>

#include "core/editing/cpp_styles.h"
#include "ui/editor/sci_channel.h"

namespace csedit {
namespace {

// The core's numbers for the styles a line break carries are this lexer's.
using editor::CppStyle;
using editor::StyleNumber;
// These checks tie the two enums together at compile time: if a QScintilla update renumbered a
// style, the build would stop here instead of code that reads style bytes through the core's
// numbers misjudging what a line starts inside.
static_assert(StyleNumber(CppStyle::Default) == QsciLexerCPP::Default);
static_assert(StyleNumber(CppStyle::Comment) == QsciLexerCPP::Comment);
static_assert(StyleNumber(CppStyle::CommentLine) == QsciLexerCPP::CommentLine);
static_assert(StyleNumber(CppStyle::CommentDoc) == QsciLexerCPP::CommentDoc);
static_assert(StyleNumber(CppStyle::DoubleQuotedString) == QsciLexerCPP::DoubleQuotedString);
static_assert(StyleNumber(CppStyle::SingleQuotedString) == QsciLexerCPP::SingleQuotedString);
static_assert(StyleNumber(CppStyle::PreProcessor) == QsciLexerCPP::PreProcessor);
static_assert(StyleNumber(CppStyle::UnclosedString) == QsciLexerCPP::UnclosedString);
static_assert(StyleNumber(CppStyle::VerbatimString) == QsciLexerCPP::VerbatimString);
static_assert(StyleNumber(CppStyle::CommentLineDoc) == QsciLexerCPP::CommentLineDoc);
static_assert(StyleNumber(CppStyle::PreProcessorComment) == QsciLexerCPP::PreProcessorComment);
static_assert(StyleNumber(CppStyle::PreProcessorCommentLineDoc) == QsciLexerCPP::PreProcessorCommentLineDoc);

// The last keyword set Scintilla's lexers take (its KEYWORDSET_MAX).
constexpr int kLastKeywordSet = 8;

// Styles 64 and up are the same kinds in code switched off by #if; the
// colouring does not tell them apart.
int Kind(int style) { return style & 63; }

// Expects a style already reduced by Kind: a block comment is 1, and 65 in switched-off code
// matches no case here until it is masked back to 1.
bool IsComment(int kind) {
  switch (kind) {
    case QsciLexerCPP::Comment:
    case QsciLexerCPP::CommentLine:
    case QsciLexerCPP::CommentDoc:
    case QsciLexerCPP::CommentLineDoc:
    case QsciLexerCPP::CommentDocKeyword:
    case QsciLexerCPP::CommentDocKeywordError:
    case QsciLexerCPP::PreProcessorComment:
    case QsciLexerCPP::PreProcessorCommentLineDoc:
    case QsciLexerCPP::TaskMarker:
      return true;
    default:
      return false;
  }
}

// Escape sequences and user literals count as strings, so they take the string colour instead of
// falling through to black.
bool IsString(int kind) {
  switch (kind) {
    case QsciLexerCPP::DoubleQuotedString:
    case QsciLexerCPP::SingleQuotedString:
    case QsciLexerCPP::UnclosedString:
    case QsciLexerCPP::VerbatimString:
    case QsciLexerCPP::RawString:
    case QsciLexerCPP::TripleQuotedVerbatimString:
    case QsciLexerCPP::HashQuotedString:
    case QsciLexerCPP::UserLiteral:
    case QsciLexerCPP::EscapeSequence:
      return true;
    default:
      return false;
  }
}

// Matters for weight alone: defaultColor has no case for these kinds, so they get its black
// default and bold sets them apart from operators.
bool IsIdentifier(int kind) {
  return kind == QsciLexerCPP::Identifier || kind == QsciLexerCPP::GlobalClass ||
         kind == QsciLexerCPP::KeywordSet2 || kind == QsciLexerCPP::UUID;
}

}  // namespace

CppLexer::CppLexer(QObject* parent) : QsciLexerCPP(parent) {
  setFoldAtElse(false);
  setFoldComments(false);
  setFoldCompact(false);
  setFoldPreprocessor(false);
  // With this off, Scintilla gives the whole directive line the preprocessor style, not just the
  // part up to the directive's name.
  setStylePreprocessor(false);
  setDefaultColor(Qt::black);
  setDefaultPaper(Qt::white);
}

bool CppLexer::IsBoldStyle(int style) {
  const int kind = Kind(style);
  return kind == PreProcessor || kind == Keyword || IsIdentifier(kind);
}

bool CppLexer::IsItalicStyle(int style) { return IsComment(Kind(style)); }

// Comments and strings are sorted out before the switch, so a comment on a preprocessor line comes
// out green, not fuchsia. Style 69 masks to 5, Keyword, and is blue like its active twin.
QColor CppLexer::defaultColor(int style) const {
  const int kind = Kind(style);
  if (IsComment(kind)) return QColor(0, 128, 0);
  if (IsString(kind)) return QColor(0, 0, 128);
  switch (kind) {
    case PreProcessor: return QColor(255, 0, 255);
    case Keyword: return QColor(0, 0, 255);
    case Number: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
  }
}

QFont CppLexer::defaultFont(int style) const { return StyleFont(style); }

QColor CppLexer::defaultPaper(int) const { return QColor(255, 255, 255); }

QFont CppLexer::StyleFont(int style) const {
  QFont font = base_;
  font.setBold(IsBoldStyle(style));
  font.setItalic(IsItalicStyle(style));
  return font;
}

// The base font is stored first because StyleFont builds on it. Each style is then set explicitly,
// since QScintilla asks defaultFont for a style's font only once and keeps the answer.
void CppLexer::SetBaseFont(const QFont& font) {
  base_ = font;
  setDefaultFont(font);
  // The range covers both the 64 plain kinds and their switched-off twins at 64 to 127. QScintilla
  // returns an empty description for a style number the lexer does not use.
  for (int style = 0; style < 128; ++style) {
    if (!description(style).isEmpty()) setFont(StyleFont(style), style);
  }
}

void CppLexer::AttachToDocument() {
  QsciScintilla* e = editor();
  if (e == nullptr) return;
  editor::SciChannel view(*e);
  // The language goes first: keywords and properties are handed to the document's current lexer,
  // which this call chooses.
  view.SendText(QsciScintillaBase::SCI_SETLEXERLANGUAGE, 0, lexer());
  // Keyword sets as QScintilla numbers them: from 1.
  for (int set = 0; set <= kLastKeywordSet; ++set) {
    // Scintilla counts sets from 0, so set 0 takes keywords(1) and set 8 takes keywords(9). A null
    // answer is sent as an empty list.
    const char* words = keywords(set + 1);
    view.SendText(QsciScintillaBase::SCI_SETKEYWORDS, static_cast<uintptr_t>(set), words != nullptr ? words : "");
  }
  // Sends the constructor's fold and preprocessor settings again, as a new document has not
  // received them.
  refreshProperties();
  // No folding, and no greying of code that #if switches off.
  view.SendStrings(QsciScintillaBase::SCI_SETPROPERTY, "fold", "0");
  view.SendStrings(QsciScintillaBase::SCI_SETPROPERTY, "lexer.cpp.track.preprocessor", "0");
}

}  // namespace csedit
