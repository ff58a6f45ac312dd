// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the main window: the context menu, the template
// and font buttons, and the editor's completion companions.
#include <iterator>

#include "core/completion/word_list.h"
#include "core/editing/editor_templates.h"
#include "core/editing/font_size.h"
#include "core/program/program_state.h"
#include "ui/completion/template_completion.h"
#include "ui/completion/word_completion.h"
#include "ui/main_window.h"

namespace csedit {
namespace {

// Changes the editor font by whole points. The size has no bound: below 1
// point the height goes on by the same rules (0, then positive values), and the
// editor draws every such height at its smallest size, so further presses of
// the minus button change nothing visible and as many presses of the plus
// button bring the size back.
void ChangeFontSize(CodeEditor& editor, int points) {
  int size = PointsFromHeight(editor.FontHeight(), kLogicalPixelsPerInch);
  editor.SetFontHeight(HeightFromPoints(size + points, kLogicalPixelsPerInch));
}

}  // namespace

void MainWindow::CreateEditorCompanions() {
  // The completion filter is installed last so that it runs first: while its
  // popup is open it takes every key, Shift+Space included.
  templateCompletion = new TemplateCompletion(editor);
  wordCompletion = new WordCompletion(editor);
}

void MainWindow::LoadWordList() {
  const std::string path = WordListPath(state_->ProgramPath(), std::string(state_->PathSeparator()));
  if (!WordListFileExists(path)) return;
  wordCompletion->SetItemList(ReadWordListFile(path));
}

void MainWindow::CutText() { editor->cut(); }
void MainWindow::CopyText() { editor->copy(); }
void MainWindow::PasteText() { editor->paste(); }
void MainWindow::DeleteText() { editor->removeSelectedText(); }
void MainWindow::SelectAllText() { editor->selectAll(); }
void MainWindow::UndoEdit() { editor->undo(); }
void MainWindow::RedoEdit() { editor->redo(); }

// Below the caret's line; with no lines at all the first insertion is
// refused (and the second not tried).
void MainWindow::InsertConsolePause() {
  editor->LinesInsertAsOneStep(editor->CaretLine(), {kPauseCommentLine, kPauseLine});
}

// One undo step takes the whole replacement back.
void MainWindow::InsertConsoleTemplate() {
  editor->LinesReplaceAsOneStep({std::begin(kConsoleProgramTemplate), std::end(kConsoleProgramTemplate)});
}

void MainWindow::EnlargeFont() { ChangeFontSize(*editor, +1); }
void MainWindow::ShrinkFont() { ChangeFontSize(*editor, -1); }

}  // namespace csedit
