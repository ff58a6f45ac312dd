// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, start-up and the handlers of the toolbar and the files.
#include "ui/main_window.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "core/files/file_commands.h"
#include "core/program/error_report.h"
#include "core/toolchain/build_commands.h"
#include "ui/editor_menu.h"
#include "ui/toolbar.h"
#include "ui_main_window.h"

static void InitResources() { Q_INIT_RESOURCE(csedit); }

namespace csedit {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), ui_(new Ui::MainWindow) {
  InitResources();
  ui_->setupUi(this);
  // Normal (restored) bounds as laid out; the program shows the window maximised.
  setGeometry(346, 119, 875, 550);
  setWindowIcon(QIcon(QStringLiteral(":/icons/csedit.svg")));

  reencodeButton = ui_->reencodeButton;
  toolbarPanel = ui_->toolbarPanel;
  editorPanel = ui_->editorPanel;
  splitter = ui_->splitter;
  statusBar = ui_->statusBar;
  editor = ui_->editor;

  // The toolbar keeps its height when the window grows; the editor takes the rest.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({51, 494});

  BuildToolbar();
  BuildPopupMenu();
  CreateEditorCompanions();
  editor->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildToolbar() {
  // Places are in toolbarPanel's client area, inside its frame.
  const QPoint client = toolbarPanel->contentsRect().topLeft();
  for (const ToolbarButton& entry : kToolbar) {
    auto* button = new QToolButton(toolbarPanel);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setGeometry(QRect(client + QPoint(entry.left, entry.top), QSize(kToolbarButtonSize, kToolbarButtonSize)));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    button->setToolTip(QString::fromUtf8(entry.hint));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.icon))));
    this->*entry.button = button;
  }
}

void MainWindow::BuildPopupMenu() {
  editorMenu = new QMenu(this);
  editorMenu->setObjectName(QStringLiteral("editorMenu"));
  for (const EditorMenuItem& entry : kEditorMenu) {
    QAction* item = editorMenu->addAction(QString::fromUtf8(entry.caption));
    item->setObjectName(QString::fromLatin1(entry.name));
    this->*entry.action = item;
  }
  // The menu opens over the editor only.
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { editorMenu->popup(editor->mapToGlobal(at)); });
}

void MainWindow::ConnectHandlers() {
  // Every handler runs guarded: an error it raises ends it and is shown.
  auto bind = [this](auto* sender, auto signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this, [this, handler] { RunGuarded(*port_, [this, handler] { (this->*handler)(); }); });
  };
  bind(reencodeButton, &QPushButton::clicked, &MainWindow::ReencodeFromCp1251);
  for (const ToolbarButton& entry : kToolbar) bind(this->*entry.button, &QToolButton::clicked, entry.click);
  for (const EditorMenuItem& entry : kEditorMenu) bind(this->*entry.action, &QAction::triggered, entry.click);
}

void MainWindow::Start(ProgramState& state, CommandWindow& port) {
  state_ = &state;
  port_ = &port;
  ConnectHandlers();
  editor->LinesClear();
  RunGuarded(port, [this] { OpenStartFile(*state_, *port_); });
  RunGuarded(port, [this] { LoadWordList(); });
}

std::string MainWindow::Caption() const { return windowTitle().toStdString(); }

// --- File commands ---
void MainWindow::OpenFile() { OpenCommand(*state_, *port_); }
void MainWindow::SaveFile() { SaveCommand(*state_, *port_); }
void MainWindow::SaveFileAs() { SaveAsCommand(*state_, *port_); }
void MainWindow::ReencodeFromCp1251() { ReencodeCommand(*state_, *port_); }

// --- Compile, run and scripts ---
void MainWindow::CompileConsole() { CompileConsoleCommand(*state_, *port_); }
void MainWindow::CompileWindow() { CompileWindowCommand(*state_, *port_); }
void MainWindow::RunConsoleProgram() { RunProgramCommand(*state_, *port_); }
void MainWindow::RunWindowProgram() { RunWindowProgramCommand(*state_, *port_); }
void MainWindow::CompileThenRun() { CompileThenRunCommand(*state_, *port_); }
void MainWindow::WriteConsoleScript() { ConsoleScriptCommand(*state_, *port_); }
void MainWindow::WriteWindowScript() { WindowScriptCommand(*state_, *port_); }

}  // namespace csedit
