// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the main window: the context menu, the template
// and font buttons, and the editor's completion companions.
#include "core/program/errors.h"
#include "core/program/program_state.h"
#include "core/editing/editor_templates.h"
#include "core/editing/font_size.h"
#include "ui/completion/syn_auto_complete.h"
#include "ui/completion/syn_completion.h"
#include "ui/editor/sci_view.h"
#include "core/completion/word_list.h"
#include "ui/unit1.h"

namespace csedit {
namespace {

// Changes the editor font by whole points. The size has no bound: below 1
// point the height goes on by the same rules (0, then positive values), and the
// editor draws every such height at its smallest size, so further presses of
// the minus button change nothing visible and as many presses of the plus
// button bring the size back.
void ChangeFontSize(TSynEdit& editor, int points) {
  int size = PointsFromHeight(editor.FontHeight(), kLogicalPixelsPerInch);
  editor.SetFontHeight(HeightFromPoints(size + points, kLogicalPixelsPerInch));
}

}  // namespace

void TForm1::CreateEditorCompanions() {
  // The completion filter is installed last so that it runs first: while its
  // popup is open it takes every key, Shift+Space included.
  SynAutoComplete1 = new TSynAutoComplete(SynEdit1);
  SynCompletion1 = new TSynCompletion(SynEdit1);
}

void TForm1::LoadWordList() {
  const std::string path = WordListPath(ProgramPath, PathSeparator);
  if (!WordListFileExists(path)) return;
  SynCompletion1->SetItemList(ReadWordListFile(path));
}

void TForm1::MenuItem1Click() { SynEdit1->cut(); }
void TForm1::MenuItem2Click() { SynEdit1->copy(); }
void TForm1::MenuItem3Click() { SynEdit1->paste(); }
void TForm1::MenuItem4Click() { SynEdit1->removeSelectedText(); }
void TForm1::MenuItem5Click() { SynEdit1->selectAll(); }
void TForm1::MenuItem6Click() { SynEdit1->undo(); }
void TForm1::MenuItem7Click() { SynEdit1->redo(); }

void TForm1::MenuItem8Click() {
  editor::SciView view(*SynEdit1);
  editor::UndoStep step(view);
  const int below = SynEdit1->CaretLine();
  SynEdit1->LinesInsert(below, std::string(kPauseCommentLine));
  SynEdit1->LinesInsert(below + 1, std::string(kPauseLine));
}

void TForm1::SpeedButton5Click() {
  // One undo step takes the whole replacement back.
  editor::SciView view(*SynEdit1);
  editor::UndoStep step(view);
  SynEdit1->LinesClear();
  for (std::string_view line : kConsoleProgramTemplate) SynEdit1->LinesAdd(std::string(line));
}

void TForm1::SpeedButton12Click() { ChangeFontSize(*SynEdit1, +1); }
void TForm1::SpeedButton13Click() { ChangeFontSize(*SynEdit1, -1); }

}  // namespace csedit
