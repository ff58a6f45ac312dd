// The editing commands of the main window: the context menu, the template
// and font buttons, and the editor's completion companions.
#include "app/errors.h"
#include "ui/unit1.h"

namespace csedit {

void TForm1::CreateEditorCompanions() {}
void TForm1::LoadWordList() {}

void TForm1::MenuItem1Click() { SynEdit1->cut(); }
void TForm1::MenuItem2Click() { SynEdit1->copy(); }
void TForm1::MenuItem3Click() { SynEdit1->paste(); }
void TForm1::MenuItem4Click() { SynEdit1->removeSelectedText(); }
void TForm1::MenuItem5Click() { SynEdit1->selectAll(); }
void TForm1::MenuItem6Click() { SynEdit1->undo(); }
void TForm1::MenuItem7Click() { SynEdit1->redo(); }
void TForm1::MenuItem8Click() {}
void TForm1::SpeedButton5Click() {}
void TForm1::SpeedButton12Click() {}
void TForm1::SpeedButton13Click() {}

}  // namespace csedit
