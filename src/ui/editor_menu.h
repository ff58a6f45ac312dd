// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's right-click menu in one table, top to bottom: each item's
// action, name, caption and handler. The window builds and connects its
// items from it; the layout test checks the real menu against it.
#include <QAction>
#include <array>

#include "ui/main_window.h"

namespace csedit {

struct EditorMenuItem {
  QAction* MainWindow::*action;
  const char* name;
  const char* caption;
  void (MainWindow::*click)();
};

inline constexpr std::array<EditorMenuItem, 8> kEditorMenu = {{
    {&MainWindow::cutAction, "cutAction", "Вырезать", &MainWindow::CutText},
    {&MainWindow::copyAction, "copyAction", "Копировать", &MainWindow::CopyText},
    {&MainWindow::pasteAction, "pasteAction", "Вставить", &MainWindow::PasteText},
    {&MainWindow::deleteAction, "deleteAction", "Удалить", &MainWindow::DeleteText},
    {&MainWindow::selectAllAction, "selectAllAction", "Выделить Все", &MainWindow::SelectAllText},
    {&MainWindow::undoAction, "undoAction", "Отменить", &MainWindow::UndoEdit},
    {&MainWindow::redoAction, "redoAction", "Повторить", &MainWindow::RedoEdit},
    {&MainWindow::consolePauseAction, "consolePauseAction", "Остановка закрытия окна",
     &MainWindow::InsertConsolePause},
}};

}  // namespace csedit
