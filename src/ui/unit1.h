// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window.
#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVector>
#include <QWidget>
#include <memory>
#include <string>

#include "core/toolchain/build_host.h"
#include "core/toolchain/process_runner.h"
#include "ui/busy_window.h"
#include "ui/file_dialogs.h"
#include "ui/status_bar.h"
#include "ui/syn_edit.h"

namespace Ui {
// Declares the main window as a widget that is also the BuildHost, so toolchain code can save the
// file, set the status text and caption, and reach the process runners through that interface
// alone. The Click methods handle button and menu actions, and the editing ones act straight on
// SynEdit1. The editor, its completion objects and the word list depend on one another in that
// order during set-up. Ui::TForm1, forward declared here, is a separate class from csedit::TForm1
// and is held through ui_.
class TForm1;
}

namespace csedit {

class TSynCompletion;
class TSynAutoComplete;

class TForm1 : public QWidget, public BuildHost {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  // Defined out of line because ui_ points to a type that is incomplete here, and unique_ptr needs
  // the full type to delete it.
  ~TForm1() override;

  // Components, named as in the layout.
  QPushButton* Button1 = nullptr;
  QVector<QIcon> ImageList1;
  QAction* MenuItem1 = nullptr;
  QAction* MenuItem2 = nullptr;
  QAction* MenuItem3 = nullptr;
  QAction* MenuItem4 = nullptr;
  QAction* MenuItem5 = nullptr;
  QAction* MenuItem6 = nullptr;
  QAction* MenuItem7 = nullptr;
  QAction* MenuItem8 = nullptr;
  std::unique_ptr<TFileDialog> OpenDialog1;
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  std::unique_ptr<TProcessUTF8> ProcessUTF8_1;
  std::unique_ptr<TProcessUTF8> ProcessUTF8_2;
  std::unique_ptr<TProcessUTF8> ProcessUTF8_3;
  std::unique_ptr<TFileDialog> SaveDialog1;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton10 = nullptr;
  QToolButton* SpeedButton11 = nullptr;
  QToolButton* SpeedButton12 = nullptr;
  QToolButton* SpeedButton13 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
  QToolButton* SpeedButton8 = nullptr;
  QToolButton* SpeedButton9 = nullptr;
  QSplitter* Splitter1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TSynAutoComplete* SynAutoComplete1 = nullptr;
  TSynCompletion* SynCompletion1 = nullptr;
  // The editing handlers dereference this without a null check, so it must be assigned before any
  // of them can run.
  TSynEdit* SynEdit1 = nullptr;

  // Event handlers.
  void FormCreate();
  void Button1Click();
  void MenuItem1Click();
  void MenuItem2Click();
  void MenuItem3Click();
  void MenuItem4Click();
  void MenuItem5Click();
  void MenuItem6Click();
  void MenuItem7Click();
  // Inserts two lines, at the index CaretLine() gives and the one after it, say 4 and 5, inside
  // one UndoStep so that a single undo removes both.
  void MenuItem8Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();

  // The window title (UTF-8).
  std::string Caption() const;

  // BuildHost
  void SaveCurrentFile() override;
  void SetStatusText(const std::string& text) override;
  void SetCaption(const std::string& text) override;
  TProcessUTF8& Runner(RunnerId id) override;

 private:
  void BuildImageList();
  void BuildToolbar();  // from the table in toolbar.h
  void BuildPopupMenu();
  void ConnectHandlers();
  // Needs SynEdit1, which both objects are built on, and must run before LoadWordList, which
  // dereferences SynCompletion1.
  void CreateEditorCompanions();
  void LoadStartFile(const std::string& named);
  // Returns early when there is no word list file, leaving the items of SynCompletion1 as they
  // were.
  void LoadWordList();  // the last step of FormCreate

  std::unique_ptr<Ui::TForm1> ui_;
  std::unique_ptr<BusyWindow> busy_;  // long file work shows itself in the status bar
};

}  // namespace csedit
