// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Underlining the compiler's messages in the text and finding them again
// under the mouse.
#include "ui/editor/compiler_marks.h"

#include <QColor>
#include <algorithm>

namespace csedit::editor {
namespace {

using B = QsciScintillaBase;

struct IndicatorLook {
  int indicator;
  MessageSeverity severity;
  QColor colour;
};

constexpr int kIndicators[] = {kCompilerErrorIndicator, kCompilerWarningIndicator};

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
    if (message.line < 1 || message.line > view_.LineCount()) continue;
    texts_.push_back(message.text);
    Mark(message, static_cast<int>(texts_.size()) - 1);
  }
}

// From the column (1-based characters; without one, the line's first
// non-blank) to the end of the word there, at least one character: a place
// at the end of the line ("; expected") underlines the character before it.
void CompilerMarks::Mark(const CompilerMessage& message, int number) {
  const int line = message.line - 1;
  const long lineStart = view_.LineStart(line);
  const long lineEnd = view_.LineEnd(line);
  if (lineEnd == lineStart) return;  // nothing to underline on an empty line
  long start = message.column > 0
                   ? view_.Send(B::SCI_POSITIONRELATIVE, lineStart, message.column - 1)
                   : view_.Send(B::SCI_GETLINEINDENTPOSITION, line);
  // Past the end of the text Scintilla answers 0.
  if (start < lineStart || start > lineEnd || (start == 0 && message.column > 1)) start = lineEnd;
  if (start >= lineEnd) start = view_.Send(B::SCI_POSITIONBEFORE, lineEnd);
  long end = std::min(lineEnd, static_cast<long>(view_.Send(B::SCI_WORDENDPOSITION, start, 1)));
  if (end <= start) end = std::min(lineEnd, static_cast<long>(view_.Send(B::SCI_POSITIONAFTER, start)));
  view_.Send(B::SCI_SETINDICATORCURRENT, LookOf(message.severity).indicator);
  view_.Send(B::SCI_SETINDICATORVALUE, B::SC_INDICVALUEBIT | static_cast<unsigned long>(number));
  view_.Send(B::SCI_INDICATORFILLRANGE, start, end - start);
}

std::string CompilerMarks::MessageAt(long pos) const {
  if (texts_.empty() || pos < 0) return {};
  for (int indicator : kIndicators) {
    const long value = view_.Send(B::SCI_INDICATORVALUEAT, indicator, pos);
    if (value == 0) continue;
    const auto number = static_cast<std::size_t>(value & B::SC_INDICVALUEMASK);
    if (number < texts_.size()) return texts_[number];
  }
  return {};
}

void CompilerMarks::BeforeChange(long pos, long length) {
  if (texts_.empty()) return;
  const long start = view_.LineStart(view_.LineOf(pos));
  const long end = view_.LineEnd(view_.LineOf(pos + length));
  for (int indicator : kIndicators) {
    view_.Send(B::SCI_SETINDICATORCURRENT, indicator);
    view_.Send(B::SCI_INDICATORCLEARRANGE, start, end - start);
  }
}

}  // namespace csedit::editor
