// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which lines an edit changed: a table of edits on small texts, each step
// reported on the text before it and looked at again on the text after it,
// as the editor does.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/editing/changed_lines.h"

namespace {

using csedit::editor::EditKind;
using csedit::editor::LineRange;
using csedit::editor::LinesADeletionChanges;
using csedit::editor::Made;
using csedit::editor::Reported;
using csedit::editor::TextPositions;

// A text held as a string, read the way the editor reads its document.
class StringText : public TextPositions {
 public:
  explicit StringText(std::string text) : text_(std::move(text)) {}
  int LineOf(long pos) const override {
    const auto end = text_.begin() + std::min(pos, static_cast<long>(text_.size()));
    return static_cast<int>(std::count(text_.begin(), end, '\n'));
  }
  long LineStart(int line) const override {
    std::size_t pos = 0;
    // Steps past one break per line. The line must exist: when no break is left, find gives npos,
    // and npos + 1 wraps round to 0.
    for (int i = 0; i < line; ++i) pos = text_.find('\n', pos) + 1;
    return static_cast<long>(pos);
  }
  // The position of the line's break, or the text size for the last line, which has none. An empty
  // line therefore ends where it starts.
  long LineEnd(int line) const override {
    const std::size_t end = text_.find('\n', static_cast<std::size_t>(LineStart(line)));
    return static_cast<long>(end == std::string::npos ? text_.size() : end);
  }
  // Gives '\0' outside the text, so looking at the character before position 0 or after the last
  // one needs no check by the caller.
  char CharAt(long pos) const override {
    return pos >= 0 && pos < static_cast<long>(text_.size()) ? text_[static_cast<std::size_t>(pos)] : '\0';
  }
  // Lets the test edit the text in place, so that one object serves as the text before the step
  // and after it.
  std::string& Text() { return text_; }

 private:
  std::string text_;
};

struct Step {
  EditKind kind;
  long position;
  std::string inserted;  // an insertion's text
  long deleted;          // a deletion's length
  // Lines counted from 0 in the text after the step, both ends included. It is nullopt when the
  // lines that remain keep their text.
  std::optional<LineRange> changed;
  int breaks;  // added by an insertion, removed by a deletion
};

// Builds an insertion step. The deletion length stays 0, as the test takes the length from the
// inserted text instead.
Step Insert(long position, std::string text, std::optional<LineRange> changed, int breaks) {
  return {EditKind::Insertion, position, std::move(text), 0, changed, breaks};
}

// Builds a deletion step, with the inserted text left empty. The breaks given here are those
// inside the deleted stretch.
Step Delete(long position, long length, std::optional<LineRange> changed, int breaks) {
  return {EditKind::Deletion, position, {}, length, changed, breaks};
}

struct EditCase {
  const char* name;
  const char* text;
  std::vector<Step> steps;  // a replacement is reported as a deletion, then an insertion
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EditCase.
// Failures then show the row by its name instead of a dump of its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class ChangedLinesTest : public ::testing::TestWithParam<EditCase> {};

// Runs the steps of a row on one text, so the positions of a later step refer to the text that the
// earlier steps left.
TEST_P(ChangedLinesTest, MarksTheLinesThatGotNewText) {
  const EditCase& c = GetParam();
  StringText text(c.text);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    const long length = step.kind == EditKind::Insertion ? static_cast<long>(step.inserted.size()) : step.deleted;
    // Must come before the text is edited: a deletion's breaks and the line ends around it can be
    // read only while the deleted text is still there.
    const auto reported = Reported(text, step.kind, step.position, length);
    if (step.kind == EditKind::Insertion) {
      text.Text().insert(static_cast<std::size_t>(step.position), step.inserted);
    } else {
      text.Text().erase(static_cast<std::size_t>(step.position), static_cast<std::size_t>(step.deleted));
    }
    // Must come after the edit, because it takes the same text in its new state together with what
    // was reported on the old one.
    const auto outcome = Made(text, reported);
    EXPECT_EQ(outcome.changed, step.changed) << "step " << i;
    // The two counts come from different moments: added breaks from the result after the edit,
    // removed breaks from the report made before it.
    const int breaks = step.kind == EditKind::Insertion ? outcome.addedBreaks : reported.removedBreaks;
    EXPECT_EQ(breaks, step.breaks) << "step " << i;
    if (step.kind == EditKind::Deletion) {
      // Known before the deletion: the lines it spans, which become the one changed.
      const std::optional<LineRange> before =
          step.changed ? std::optional<LineRange>(LineRange{step.changed->first, step.changed->first + breaks})
                       : std::nullopt;
      EXPECT_EQ(LinesADeletionChanges(reported), before) << "step " << i;
    }
  }
}

constexpr std::nullopt_t kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Edits, ChangedLinesTest,
    ::testing::Values(
        // Insertions.
        EditCase{"insideALine", "ab\ncd", {Insert(4, "X", LineRange{1, 1}, 0)}},
        EditCase{"atTheFirstPlace", "ab\ncd", {Insert(0, "X", LineRange{0, 0}, 0)}},
        EditCase{"atALineEnd", "ab\ncd", {Insert(2, "X", LineRange{0, 0}, 0)}},
        EditCase{"breakInsideALineChangesBothHalves", "abcd", {Insert(2, "\n", LineRange{0, 1}, 1)}},
        EditCase{"breakAtALineEndChangesOnlyTheNewLine", "ab\ncd", {Insert(2, "\n", LineRange{1, 1}, 1)}},
        EditCase{"breakAtALineStartChangesOnlyTheNewLine", "ab\ncd", {Insert(3, "\n", LineRange{1, 1}, 1)}},
        EditCase{"breakInAnEmptyLine", "ab\n\ncd", {Insert(3, "\n", LineRange{1, 1}, 1)}},
        EditCase{"wholeLinesAtALineStart", "ab\ncd", {Insert(3, "x\ny\n", LineRange{1, 2}, 2)}},
        EditCase{"linesInsideALine", "abcd", {Insert(2, "x\ny", LineRange{0, 1}, 1)}},
        EditCase{"linesAfterTheLastLine", "ab\ncd", {Insert(5, "\nef", LineRange{2, 2}, 1)}},
        EditCase{"textIntoAnEmptyText", "", {Insert(0, "abc", LineRange{0, 0}, 0)}},
        EditCase{"breakIntoAnEmptyText", "", {Insert(0, "\n", LineRange{0, 0}, 1)}},
        EditCase{"linesIntoAnEmptyText", "", {Insert(0, "a\nb", LineRange{0, 1}, 1)}},
        // Deletions.
        EditCase{"charInsideALine", "abc\nd", {Delete(1, 1, LineRange{0, 0}, 0)}},
        EditCase{"acrossLines", "ab\ncd\nef", {Delete(1, 4, LineRange{0, 0}, 1)}},
        EditCase{"breakJoinsTwoLines", "ab\ncd", {Delete(2, 1, LineRange{0, 0}, 1)}},
        EditCase{"wholeLineChangesNothing", "ab\ncd\nef", {Delete(3, 3, kNone, 1)}},
        EditCase{"wholeFirstLine", "ab\ncd", {Delete(0, 3, kNone, 1)}},
        EditCase{"lastLineWithTheBreakBeforeItLeavesTheLineAbove", "ab\ncd", {Delete(2, 3, kNone, 1)}},
        EditCase{"linesAfterALineEndToALaterLineEnd", "ab\ncd\nef\ngh", {Delete(2, 6, kNone, 2)}},
        EditCase{"fromALineEndIntoALaterLine", "ab\ncd\nef", {Delete(2, 2, LineRange{0, 0}, 1)}},
        EditCase{"anEmptyLastLine", "ab\n", {Delete(2, 1, kNone, 1)}},
        EditCase{"everything", "ab\ncd", {Delete(0, 5, LineRange{0, 0}, 1)}},
        // Replacements.
        EditCase{"selectionAcrossLinesByAChar",
                 "ab\ncd\nef",
                 {Delete(1, 3, LineRange{0, 0}, 1), Insert(1, "X", LineRange{0, 0}, 0)}},
        EditCase{"wholeLineByTwoLines",
                 "ab\ncd\nef",
                 {Delete(3, 3, kNone, 1), Insert(3, "xy\nzz\n", LineRange{1, 2}, 2)}},
        EditCase{"charInTheLastLine", "ab\ncd", {Delete(4, 1, LineRange{1, 1}, 0), Insert(4, "Z", LineRange{1, 1}, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
