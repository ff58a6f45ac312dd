// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Underlining the compiler's messages in the text and finding them again
// under the mouse.
#include "ui/editor/compiler_marks.h"

#include <QColor>
#include <cstdint>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

struct IndicatorLook {
  int indicator;
  MessageSeverity severity;
  QColor colour;
};

constexpr int kIndicators[] = {kCompilerErrorIndicator, kCompilerWarningIndicator};

// How many lines of blanks a place at their end looks back over for a token
// (a file ending in many empty lines); after them it keeps the character
// before the place.
constexpr int kBlankLinesPassed = 1000;

const IndicatorLook& LookOf(MessageSeverity severity) {
  static const IndicatorLook kLooks[] = {
      {kCompilerErrorIndicator, MessageSeverity::Error, QColor(220, 0, 0)},
      {kCompilerWarningIndicator, MessageSeverity::Warning, QColor(230, 150, 0)},
  };
  return severity == MessageSeverity::Error ? kLooks[0] : kLooks[1];
}

}  // namespace

void CompilerMarks::SetUp() {
  for (MessageSeverity severity : {MessageSeverity::Error, MessageSeverity::Warning}) {
    const IndicatorLook& look = LookOf(severity);
    // The pixmap squiggle draws the same wave as INDIC_SQUIGGLE, faster.
    view_.Send(B::SCI_INDICSETSTYLE, look.indicator, B::INDIC_SQUIGGLEPIXMAP);
    view_.SendColour(B::SCI_INDICSETFORE, look.indicator, look.colour);
    view_.Send(B::SCI_INDICSETUNDER, look.indicator, 1);
  }
}

void CompilerMarks::Clear() {
  pendingInsertion_.reset();
  if (texts_.empty()) return;
  for (int indicator : kIndicators) {
    view_.Send(B::SCI_SETINDICATORCURRENT, indicator);
    view_.Send(B::SCI_INDICATORCLEARRANGE, 0, view_.Length());
  }
  texts_.clear();
}

void CompilerMarks::Show(const std::vector<CompilerMessage>& messages) {
  Clear();
  for (const CompilerMessage& message : messages) {
    if (message.line < 1) continue;
    texts_.push_back(message.text);
    Mark(message, static_cast<int>(texts_.size()) - 1);
  }
}

void CompilerMarks::Mark(const CompilerMessage& message, int number) {
  const std::optional<Stretch> stretch = StretchOf(message);
  if (!stretch) return;
  view_.Send(B::SCI_SETINDICATORCURRENT, LookOf(message.severity).indicator);
  view_.Send(B::SCI_SETINDICATORVALUE, B::SC_INDICVALUEBIT | static_cast<unsigned long>(number));
  view_.Send(B::SCI_INDICATORFILLRANGE, stretch->start, stretch->end - stretch->start);
}

// The token the column names on the message's line, reading no more of the
// line than the column and a token after it. A place past the last line (a
// file that ends too early) is past the end of the last one; a place past
// the end of a line, or on a line of blanks, goes to the last token before
// it, over blank lines too.
std::optional<CompilerMarks::Stretch> CompilerMarks::StretchOf(const CompilerMessage& message) const {
  const int lines = view_.LineCount();
  int line = message.line - 1;
  int column = message.column;
  if (line >= lines) {
    line = lines - 1;
    column = kPastTheLineEnd;
  }
  for (int passed = 0; line >= 0 && passed <= kBlankLinesPassed; ++passed, --line, column = kPastTheLineEnd) {
    const std::string text = view_.LineText(line, BytesForColumn(column));
    if (const std::optional<ByteSpan> token = TokenAtColumn(text, OpeningOf(line), column)) {
      const long start = view_.LineStart(line);
      return Stretch{start + static_cast<long>(token->begin), start + static_cast<long>(token->end)};
    }
  }
  // Only blanks as far as looked: the character before the place itself.
  if (view_.Length() == 0) return std::nullopt;
  const long place = message.line <= lines ? view_.LineEnd(message.line - 1) : view_.Length();
  const long start = place > 0 ? view_.Ask(B::SCI_POSITIONBEFORE, place) : 0;
  return Stretch{start, view_.Ask(B::SCI_POSITIONAFTER, start)};
}

// What the line starts inside, from the colouring of the line break before
// it; a line the colouring has not reached yet starts in code.
LineOpening CompilerMarks::OpeningOf(int line) const {
  const long start = view_.LineStart(line);
  if (start == 0 || start > view_.Ask(B::SCI_GETENDSTYLED)) return LineOpening::Code;
  return OpeningAfterBreakStyle(static_cast<std::uint8_t>(view_.Ask(B::SCI_GETSTYLEAT, start - 1)));
}

std::string CompilerMarks::MessageAt(long pos) const {
  if (texts_.empty() || pos < 0) return {};
  for (int indicator : kIndicators) {
    const long value = view_.Ask(B::SCI_INDICATORVALUEAT, indicator, pos);
    if (value == 0) continue;
    const auto number = static_cast<std::size_t>(value & B::SC_INDICVALUEMASK);
    if (number < texts_.size()) return texts_[number];
  }
  return {};
}

void CompilerMarks::BeforeChange(EditKind kind, long pos, long length) {
  Flush();  // the edit reported before this one is made by now
  if (texts_.empty()) return;
  const ReportedEdit edit = Reported(view_, kind, pos, length);
  if (kind == EditKind::Deletion) {
    if (const std::optional<LineRange> changed = LinesADeletionChanges(edit)) ClearLines(*changed);
  } else if (edit.atLineStart || edit.atLineEnd) {
    // Text inserted at either edge of an underline does not take it on.
    pendingInsertion_ = edit;
  } else {
    ClearLines({edit.line, edit.line});
  }
}

void CompilerMarks::Flush() {
  if (!pendingInsertion_) return;
  const ReportedEdit edit = *pendingInsertion_;
  pendingInsertion_.reset();
  if (const std::optional<LineRange> changed = Made(view_, edit).changed) ClearLines(*changed);
}

void CompilerMarks::ClearLines(LineRange lines) {
  const long start = view_.LineStart(lines.first);
  const long end = view_.LineEnd(lines.last);
  for (int indicator : kIndicators) {
    view_.Send(B::SCI_SETINDICATORCURRENT, indicator);
    view_.Send(B::SCI_INDICATORCLEARRANGE, start, end - start);
  }
}

}  // namespace csedit::editor
