// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shift+Space keyword templates on the real editor.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "ui/completion/template_completion.h"

namespace {

using Lines = std::vector<std::string>;

// The typed text is UTF-8; the lines are the whole content of the editor after the chord, not just
// the changed line.
struct TemplateCase {
  const char* name;
  const char* typed;
  Lines text;
};

// FormTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ShiftSpace : public testsupport::FormTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(ShiftSpace, DeletesATemplateNameAndNeverTypesABlank) {
  const TemplateCase& c = GetParam();
  csedit::MainWindow& form = Start();
  QTest::keyClicks(form.editor, QString::fromUtf8(c.typed));
  QTest::keyClick(form.editor, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(form.editor->AllLines(), c.text);
}

// The word before the caret must equal a template name, ignoring case: MAIN goes, co stays. A dot
// ends a word, but an equals sign does not, so x=cout is one word that matches nothing. The lambda
// supplies test names, which must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Words, ShiftSpace,
    ::testing::Values(TemplateCase{"capitalCout", "x Cout", {"x "}},
                      TemplateCase{"coutSemicolon", "cout;", {"cout;"}},
                      TemplateCase{"indentedStd", "    std", {"    "}},
                      TemplateCase{"mainUpper", "x = MAIN", {"x = "}},
                      TemplateCase{"cinAfterDot", "Console.cin", {"Console."}},
                      TemplateCase{"otherWord", "int", {"int"}},
                      TemplateCase{"partOfName", "co", {"co"}},
                      TemplateCase{"afterBlank", "cout ", {"cout "}},
                      TemplateCase{"equalsBelongsToWord", "x=cout", {"x=cout"}}),
    [](const auto& info) { return std::string(info.param.name); });

using TemplateText = testsupport::FormTest;

TEST_F(TemplateText, ShiftSpaceExpandsTextLinesAndLeavesTheCaretAtTheMark) {
  csedit::MainWindow& form = Start();
  // An entry without "=" is a name, and the "=" lines after it are its text. The bar marks the
  // caret and is not inserted.
  form.templateCompletion->SetAutoCompleteList({"if", "=if (|)", "={", "=}"});
  QTest::keyClicks(form.editor, "  IF");
  QTest::keyClick(form.editor, Qt::Key_Space, Qt::ShiftModifier);
  // The two blanks before the typed word indent the added lines too.
  EXPECT_EQ(form.editor->AllLines(), (Lines{"  if ()", "  {", "  }"}));
  int line = 0, index = 0;
  form.editor->getCursorPosition(&line, &index);
  EXPECT_EQ(line, 0);
  // Two blanks plus the four characters of "if (" put the caret at 6.
  EXPECT_EQ(index, 6);
  // One undo has to bring back the typed word, so deletion and insertion form a single step.
  form.editor->undo();
  EXPECT_EQ(form.editor->AllLines(), Lines{"  IF"});
}

}  // namespace
