// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, start-up and the handlers of the toolbar and the files.
#include "ui/main_window.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "core/program/command_line.h"
#include "core/program/error_report.h"
#include "core/program/program_state.h"
#include "core/toolchain/build_commands.h"
#include "core/files/file_commands.h"
#include "core/files/text_file.h"
#include "platform/file_io.h"
#include "platform/working_directory.h"
#include "ui/editor_menu.h"
#include "ui/toolbar.h"
#include "ui_main_window.h"

static void InitResources() { Q_INIT_RESOURCE(csedit); }

namespace csedit {

namespace {

// The file commands' view of the window.
class FormFileHost : public FileHost {
 public:
  explicit FormFileHost(MainWindow& form) : form_(form) {}
  LineStore& Lines() override { return *form_.editor; }
  bool ExecuteOpenDialog(std::string& fileName) override { return Run(*form_.openDialog, fileName); }
  bool ExecuteSaveDialog(std::string& fileName) override { return Run(*form_.saveDialog, fileName); }
  void SetCaption(const std::string& caption) override { form_.SetCaption(caption); }

 private:
  static bool Run(FileDialog& dialog, std::string& fileName) {
    if (!dialog.Execute()) return false;
    fileName = dialog.FileName;
    return true;
  }
  MainWindow& form_;
};

}  // namespace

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

  consoleRunner = std::make_unique<ProcessRunner>(ProcessOption::NewConsole);
  scriptRunner = std::make_unique<ProcessRunner>(ProcessOption::NewConsole);
  windowRunner = std::make_unique<ProcessRunner>(ProcessOption::NoConsole);

  const QString filter = QStringLiteral("Файлы C# (*.cs)|*.cs");
  openDialog = std::make_unique<FileDialog>(FileDialog::Kind::Open, this);
  openDialog->Title = QStringLiteral("Open existing file");
  openDialog->Filter = filter;
  saveDialog = std::make_unique<FileDialog>(FileDialog::Kind::Save, this);
  saveDialog->Title = QStringLiteral("Save file as");
  saveDialog->Filter = filter;
  saveDialog->DefaultExt = QStringLiteral(".cs");

  BuildToolbar();
  BuildPopupMenu();
  CreateEditorCompanions();
  ConnectHandlers();
  editor->setFocus();
  busy_ = std::make_unique<BusyWindow>(*statusBar);

  StartUp();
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
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
  };
  bind(reencodeButton, &QPushButton::clicked, &MainWindow::ReencodeFromCp1251);
  for (const ToolbarButton& entry : kToolbar) bind(this->*entry.button, &QToolButton::clicked, entry.click);
  for (const EditorMenuItem& entry : kEditorMenu) bind(this->*entry.action, &QAction::triggered, entry.click);
}

void MainWindow::StartUp() {
  PlatformMode = BuiltPlatformMode();
  PathSeparator = PathSeparatorOf(PlatformMode);
  ProgramPath = Argument(0);
  RunGuarded([this] { LoadStartFile(Argument(1)); });
  RunGuarded([this] { LoadWordList(); });
}

// The file named on the command line, whole or not at all. A name with no
// file behind it (or a folder) silently becomes the current file: that is
// how a new file is begun. A file that exists but cannot be loaded is
// reported, and does not become the current file, so that no save writes the
// empty editor over it.
void MainWindow::LoadStartFile(const std::string& named) {
  // The name is resolved once, here: the commands enter other folders later,
  // and the file must stay the one that was named. The title keeps the name
  // as it was typed.
  const std::string fileName = platform::FullPath(named);
  editor->LinesClear();
  try {
    LoadEditorLines(*editor, fileName);
  } catch (...) {
    if (platform::IsExistingFile(fileName)) throw;
    CurrentFileName = fileName;
    return;
  }
  CurrentFileName = fileName;
  SetCaption(named);
}

std::string MainWindow::Caption() const { return windowTitle().toStdString(); }

void MainWindow::SaveCurrentFile() { SaveEditorLines(*editor, CurrentFileName); }

void MainWindow::SetStatusText(const std::string& text) {
  statusBar->SetSimpleText(QString::fromStdString(text));
}

void MainWindow::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

ProcessRunner& MainWindow::Runner(RunnerId id) {
  switch (id) {
    case RunnerId::Script: return *scriptRunner;
    case RunnerId::Window: return *windowRunner;
    case RunnerId::Main: break;
  }
  return *consoleRunner;
}

// --- File commands ---
void MainWindow::OpenFile() {
  FormFileHost host(*this);
  OpenCommand(host);
}

void MainWindow::SaveFile() {
  FormFileHost host(*this);
  SaveCommand(host);
}

void MainWindow::SaveFileAs() {
  FormFileHost host(*this);
  SaveAsCommand(host);
}

void MainWindow::ReencodeFromCp1251() {
  FormFileHost host(*this);
  ReencodeCommand(host);
}

// --- Compile, run and scripts ---
void MainWindow::CompileConsole() { CompileConsoleCommand(*this); }
void MainWindow::CompileWindow() { CompileWindowCommand(*this); }
void MainWindow::RunConsoleProgram() { RunProgramCommand(*this); }
void MainWindow::RunWindowProgram() { RunWindowProgramCommand(*this); }
void MainWindow::CompileThenRun() { CompileThenRunCommand(*this); }
void MainWindow::WriteConsoleScript() { ConsoleScriptCommand(*this); }
void MainWindow::WriteWindowScript() { WindowScriptCommand(*this); }

}  // namespace csedit
