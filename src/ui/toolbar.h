// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar in one table, left to right: each button's name, place,
// picture, hint and click handler. The window builds and connects its
// buttons from it.
#include <QToolButton>
#include <array>

#include "ui/main_window.h"

namespace csedit {

// Each row ties a button to a MainWindow field and a MainWindow method through member pointers, so
// one loop can serve the whole toolbar. BuildToolbar creates the button and stores it through the
// field pointer; ConnectHandlers later reads the same field to bind the click. The building must
// therefore come first, or the field is still null when it is connected.
struct ToolbarButton {
  QToolButton* MainWindow::*button;
  // Becomes the object name and is read as Latin-1, while the hint is read as UTF-8.
  const char* name;
  int left;          // in toolbarPanel's client area
  int top;
  const char* icon;  // its picture: resources/icons/<icon>.svg
  const char* hint;  // empty: none
  // Called on the window inside RunGuarded, so an error it raises ends only this click's command.
  void (MainWindow::*click)();
};

// With lefts 32 apart, 30 leaves a gap of 2: the first button covers 8 to 38 and the next starts
// at 40.
inline constexpr int kToolbarButtonSize = 30;
inline constexpr int kToolbarIconSize = 25;

// The count must match the rows: a missing row would leave null member pointers, which
// BuildToolbar would write through.
inline constexpr std::array<ToolbarButton, 13> kToolbar = {{
    {&MainWindow::templateButton, "templateButton", 8, 4, "console_template", "Шаблон консольной программы",
     &MainWindow::InsertConsoleTemplate},
    {&MainWindow::openButton, "openButton", 40, 4, "open", "",
     &MainWindow::OpenFile},
    {&MainWindow::saveButton, "saveButton", 72, 3, "save", "",
     &MainWindow::SaveFile},
    {&MainWindow::saveAsButton, "saveAsButton", 104, 3, "save_as", "",
     &MainWindow::SaveFileAs},
    {&MainWindow::compileConsoleButton, "compileConsoleButton", 136, 3, "compile_console", "Компилировать консольную программу",
     &MainWindow::CompileConsole},
    {&MainWindow::compileWindowButton, "compileWindowButton", 168, 3, "compile_window", "Компилировать оконную программу",
     &MainWindow::CompileWindow},
    {&MainWindow::consoleScriptButton, "consoleScriptButton", 200, 3, "console_script", "",
     &MainWindow::WriteConsoleScript},
    {&MainWindow::windowScriptButton, "windowScriptButton", 232, 3, "window_script", "",
     &MainWindow::WriteWindowScript},
    {&MainWindow::compileThenRunButton, "compileThenRunButton", 264, 4, "compile_then_run", "",
     &MainWindow::CompileThenRun},
    {&MainWindow::runConsoleButton, "runConsoleButton", 296, 4, "run_console", "",
     &MainWindow::RunConsoleProgram},
    {&MainWindow::runWindowButton, "runWindowButton", 328, 4, "run_window", "",
     &MainWindow::RunWindowProgram},
    {&MainWindow::fontLargerButton, "fontLargerButton", 368, 4, "font_larger", "",
     &MainWindow::EnlargeFont},
    {&MainWindow::fontSmallerButton, "fontSmallerButton", 400, 4, "font_smaller", "",
     &MainWindow::ShrinkFont},
}};

}  // namespace csedit
