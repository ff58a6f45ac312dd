// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window.
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <string>

#include "core/program/command_window.h"
#include "core/program/program_state.h"
#include "ui/status_bar.h"
#include "ui/code_editor.h"

namespace Ui {
class MainWindow;
}

namespace csedit {

class WordCompletion;
class TemplateCompletion;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The window's controls; its commands act once it is started.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Starts the program in the window, once: from now on the buttons and menu
  // items run the commands on the state through the port (both outlive the
  // window's use); the file named on the command line is shown and the word
  // list read.
  void Start(ProgramState& state, CommandWindow& port);

  // The toolbar, left to right (toolbar.h).
  QFrame* toolbarPanel = nullptr;
  QToolButton* templateButton = nullptr;
  QToolButton* openButton = nullptr;
  QToolButton* saveButton = nullptr;
  QToolButton* saveAsButton = nullptr;
  QToolButton* compileConsoleButton = nullptr;
  QToolButton* compileWindowButton = nullptr;
  QToolButton* consoleScriptButton = nullptr;
  QToolButton* windowScriptButton = nullptr;
  QToolButton* compileThenRunButton = nullptr;
  QToolButton* runConsoleButton = nullptr;
  QToolButton* runWindowButton = nullptr;
  QToolButton* fontLargerButton = nullptr;
  QToolButton* fontSmallerButton = nullptr;
  QPushButton* reencodeButton = nullptr;  // "CP1251toUTF8"

  // Below the toolbar: the editor and the status bar.
  QSplitter* splitter = nullptr;
  QFrame* editorPanel = nullptr;
  CodeEditor* editor = nullptr;
  StatusBar* statusBar = nullptr;
  WordCompletion* wordCompletion = nullptr;          // Ctrl+Space
  TemplateCompletion* templateCompletion = nullptr;  // Shift+Space

  // The editor's right-click menu, top to bottom (editor_menu.h).
  QMenu* editorMenu = nullptr;
  QAction* cutAction = nullptr;
  QAction* copyAction = nullptr;
  QAction* pasteAction = nullptr;
  QAction* deleteAction = nullptr;
  QAction* selectAllAction = nullptr;
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;
  QAction* consolePauseAction = nullptr;

  // A handler for each button and menu item.
  void InsertConsoleTemplate();
  void OpenFile();
  void SaveFile();
  void SaveFileAs();
  void CompileConsole();
  void CompileWindow();
  void WriteConsoleScript();
  void WriteWindowScript();
  void CompileThenRun();
  void RunConsoleProgram();
  void RunWindowProgram();
  void EnlargeFont();
  void ShrinkFont();
  void ReencodeFromCp1251();
  void CutText();
  void CopyText();
  void PasteText();
  void DeleteText();
  void SelectAllText();
  void UndoEdit();
  void RedoEdit();
  void InsertConsolePause();

  // The window title (UTF-8).
  std::string Caption() const;

 private:
  void BuildToolbar();    // from the table in toolbar.h
  void BuildPopupMenu();  // from the table in editor_menu.h
  void ConnectHandlers();
  void CreateEditorCompanions();
  void LoadWordList();  // the last step of Start

  std::unique_ptr<Ui::MainWindow> ui_;
  ProgramState* state_ = nullptr;  // from Start on
  CommandWindow* port_ = nullptr;
};

}  // namespace csedit
