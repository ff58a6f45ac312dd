// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring near the view: the skipped stretches, the lexer on a scratch
// document, and where the colouring starts.
#include "ui/editor/document/bounded_styling.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <utility>

#include "core/editing/lex_restart.h"
#include "ui/editor/cpp_lexer.h"

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

// Older Scintillas take the style bits that SCI_SETSTYLING may change.
constexpr long kAllStyleBits = 0xff;

using L = QsciLexerCPP;

// A piece of text coloured at a time: bounds the scratch document.
constexpr long kStretchPiece = 1024 * 1024;

// How far before and after typed text the colouring may start over and stop.
constexpr long kRestartReach = 4096;

// Text that leaves the lexer at a line start in the state `style`.
std::optional<std::string> PrefixFor(int style, bool continued) {
  const std::string backslash = continued ? "\\" : "";
  switch (style) {
    case L::Default: return std::string();
    case L::UnclosedString: return std::string("\"\n");
    case L::Comment: return std::string("/*\n");
    case L::CommentDoc: return std::string("/**\n");
    case L::CommentLine: return "//" + backslash + "\n";
    case L::CommentLineDoc: return "///" + backslash + "\n";
    case L::DoubleQuotedString: return std::string("\"\\\n");
    case L::SingleQuotedString: return std::string("'\\\n");
    case L::VerbatimString: return std::string("@\"\n");
    // The lexer passes over the first character after '#'.
    case L::PreProcessor: return "#x" + backslash + "\n";
    case L::PreProcessorComment: return std::string("#x /*\n");
    case L::PreProcessorCommentLineDoc: return std::string("#x /**\n");
    default: return std::nullopt;  // a raw string: its end is the lexer's secret
  }
}

}  // namespace

// --- Stretch lexer ---

StretchLexer::StretchLexer() {
  auto editor = std::make_unique<QsciScintilla>();
  SciChannel view(*editor);
  view.Send(B::SCI_SETCODEPAGE, B::SC_CP_UTF8);
  view.Send(B::SCI_SETUNDOCOLLECTION, 0);
  view.Send(B::SCI_SETMODEVENTMASK, 0);
  auto* lexer = new CppLexer(editor.get());
  editor->setLexer(lexer);
  lexer->AttachToDocument();
  editor_ = std::move(editor);
}

StretchLexer::~StretchLexer() = default;

std::optional<std::string> StretchLexer::Styles(std::string_view text, int startStyle, bool continued) {
  const std::optional<std::string> prefix = PrefixFor(startStyle, continued);
  if (!prefix) return std::nullopt;
  SciChannel view(*editor_);
  view.Send(B::SCI_CLEARALL);
  view.SendText(B::SCI_APPENDTEXT, prefix->size(), prefix->data());
  view.SendText(B::SCI_APPENDTEXT, text.size(), text.data());
  view.Send(B::SCI_COLOURISE, 0, -1);
  // Characters and styles in turn, and two closing zeros.
  const long begin = static_cast<long>(prefix->size());
  std::string both(2 * text.size() + 2, '\0');
  view.CopyRange(B::SCI_GETSTYLEDTEXT, begin, begin + static_cast<long>(text.size()), both.data());
  std::string styles(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) styles[i] = both[2 * i + 1];
  view.Send(B::SCI_CLEARALL);
  return styles;
}

// --- Bounded styling ---

void BoundedStyling::Reset(LexCheckpoints checkpoints) {
  checkpoints_ = std::move(checkpoints);
  skipped_.Clear();
}

void BoundedStyling::Inserted(long pos, long length) {
  checkpoints_.Inserted(pos, length);
  skipped_.Inserted(pos, length);
}

void BoundedStyling::Deleted(long pos, long length) {
  checkpoints_.Deleted(pos, length);
  skipped_.Deleted(pos, length);
}

long BoundedStyling::LineStartAtOrBefore(long pos) const { return view_.LineStart(view_.LineOf(pos)); }

bool BoundedStyling::FindUncoloured(long begin, long end, long& from, long& at) const {
  const long styledEnd = view_.Ask(B::SCI_GETENDSTYLED);
  const Spans::Span* span = skipped_.FirstIn(begin, end);
  if (span && span->begin < styledEnd) {
    from = span->begin;
    at = std::max(begin, span->begin);
    return true;
  }
  if (end <= styledEnd) return false;
  from = LineStartAtOrBefore(styledEnd);
  at = std::max(begin, from);
  return true;
}

void BoundedStyling::StyleView() {
  const int firstLine = view_.Ask(B::SCI_DOCLINEFROMVISIBLE, view_.FirstVisibleLine());
  const int lastLine =
      view_.Ask(B::SCI_DOCLINEFROMVISIBLE, view_.FirstVisibleLine() + 2 * view_.LinesOnScreen() + 1);
  const long begin = view_.LineStart(firstLine);
  const long end = lastLine + 1 < view_.LineCount() ? view_.LineStart(lastLine + 1) : view_.Length();
  // Each pass colours at least the first uncoloured line on screen.
  for (int pass = 0; pass < 8; ++pass) {
    long from = 0, at = 0;
    if (!FindUncoloured(begin, end, from, at)) return;
    std::optional<Checkpoint> point;
    if (at - from > kNearBytes) {
      point = checkpoints_.Before(
          at, from + 2,
          [this](long pos, long size, std::string& out) { out = view_.Text(pos, pos + size); },
          view_.Length());
    }
    Colourise(point ? point->pos : from, end, point ? &*point : nullptr);
  }
}

bool BoundedStyling::RecolourTyped(long pos, long length, long styledEnd) {
  // The colours after the typed text must be known and real.
  if (styledEnd < pos) return false;
  using editor::AfterStretch;
  const int line = view_.LineOf(pos);
  const bool lastLine = line + 1 >= view_.LineCount();
  // The stretch may take in the line's break: its colour carries the state on.
  const long lineEnd = lastLine ? view_.Length() : view_.LineStart(line + 1);
  const long begin = std::max(view_.LineStart(line), pos - kRestartReach);
  const long end = std::min({lineEnd, pos + length + kRestartReach, styledEnd + length});
  const AfterStretch after = end < lineEnd ? AfterStretch::MoreOfItsLine
                             : lastLine    ? AfterStretch::Nothing
                                           : AfterStretch::NextLine;
  if (end < pos + length || (end == pos + length && after != AfterStretch::Nothing)) return false;
  if (skipped_.FirstIn(begin, end)) return false;
  std::string text, oldStyles;
  ReadStyled(begin, end, text, oldStyles);
  const std::optional<std::size_t> restart =
      LexRestartAtOrBefore(text, oldStyles, static_cast<std::size_t>(pos - begin));
  if (!restart) return false;
  if (!lexer_) lexer_ = std::make_unique<StretchLexer>();
  const std::optional<std::string> newStyles = lexer_->Styles(std::string_view(text).substr(*restart), 0, false);
  if (!newStyles) return false;
  // The typed bytes have no old colour of their own (Scintilla gives new
  // text the plain style): the blank before an agreeing place must be older.
  const std::size_t afterTyped = static_cast<std::size_t>(pos + length - begin) + 1;
  const std::optional<std::size_t> agreed = LexAgreementFrom(
      std::string_view(text).substr(*restart), *newStyles, std::string_view(oldStyles).substr(*restart),
      afterTyped - *restart, after);
  if (!agreed) return false;
  view_.Send(B::SCI_STARTSTYLING, begin + static_cast<long>(*restart), kAllStyleBits);
  view_.SendText(B::SCI_SETSTYLINGEX, *agreed, newStyles->data());
  // What was coloured before is coloured again.
  view_.Send(B::SCI_STARTSTYLING, styledEnd + length, kAllStyleBits);
  return true;
}

void BoundedStyling::ReadStyled(long begin, long end, std::string& text, std::string& styles) const {
  // Characters and styles in turn, and two closing zeros.
  std::string both(2 * static_cast<std::size_t>(end - begin) + 2, '\0');
  view_.CopyRange(B::SCI_GETSTYLEDTEXT, begin, end, both.data());
  text.resize(static_cast<std::size_t>(end - begin));
  styles.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = both[2 * i];
    styles[i] = both[2 * i + 1];
  }
}

// Colours [from, to) and keeps Scintilla's idea of the coloured text: what was
// coloured beyond `to` stays so, and a gap left before `from` is skipped.
void BoundedStyling::Colourise(long from, long to, const Checkpoint* start) {
  const long styledEnd = view_.Ask(B::SCI_GETENDSTYLED);
  ColourStretch(from, to, start ? std::optional<int>(start->style) : std::nullopt);
  skipped_.Remove(from, to);
  if (styledEnd < from) skipped_.Add(LineStartAtOrBefore(styledEnd), from);
  const long coloured = std::max(styledEnd, to);
  if (view_.Ask(B::SCI_GETENDSTYLED) != coloured) view_.Send(B::SCI_STARTSTYLING, coloured, kAllStyleBits);
}

void BoundedStyling::ColourStretch(long from, long to, std::optional<int> startStyle) {
  if (!lexer_) lexer_ = std::make_unique<StretchLexer>();
  while (from < to) {
    // Pieces end at line starts, where the next one takes up the state.
    long end = to;
    if (to - from > kStretchPiece) {
      const int line = view_.LineOf(from + kStretchPiece);
      end = std::min(to, line > view_.LineOf(from) ? view_.LineStart(line) : view_.LineStart(line + 1));
    }
    const int style = startStyle ? *startStyle : from > 0 ? static_cast<int>(view_.Ask(B::SCI_GETSTYLEAT, from - 1)) : 0;
    const bool continued = from >= 2 && view_.CharAt(from - 2) == '\\';
    startStyle.reset();
    const std::optional<std::string> styles = lexer_->Styles(view_.Text(from, end), style, continued);
    if (!styles) {
      // A state only the lexer itself can carry on from.
      view_.Send(B::SCI_COLOURISE, from, to);
      return;
    }
    view_.Send(B::SCI_STARTSTYLING, from, kAllStyleBits);
    view_.SendText(B::SCI_SETSTYLINGEX, styles->size(), styles->data());
    from = end;
  }
}

}  // namespace csedit::editor
