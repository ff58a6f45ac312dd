// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, start-up and the handlers of the toolbar and the files.
#include "ui/unit1.h"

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
#include "ui/toolbar.h"
#include "ui_form1.h"

static void InitResources() { Q_INIT_RESOURCE(csedit); }

namespace csedit {

namespace {

// The file commands' view of the window.
class FormFileHost : public FileHost {
 public:
  explicit FormFileHost(TForm1& form) : form_(form) {}
  LineStore& Lines() override { return *form_.SynEdit1; }
  bool ExecuteOpenDialog(std::string& fileName) override { return Run(*form_.OpenDialog1, fileName); }
  bool ExecuteSaveDialog(std::string& fileName) override { return Run(*form_.SaveDialog1, fileName); }
  void SetCaption(const std::string& caption) override { form_.SetCaption(caption); }

 private:
  static bool Run(TFileDialog& dialog, std::string& fileName) {
    if (!dialog.Execute()) return false;
    fileName = dialog.FileName;
    return true;
  }
  TForm1& form_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(new Ui::TForm1) {
  InitResources();
  ui_->setupUi(this);
  // Normal (restored) bounds as laid out; the program shows the window maximised.
  setGeometry(346, 119, 875, 550);
  setWindowIcon(QIcon(QStringLiteral(":/icons/csedit.svg")));

  Button1 = ui_->Button1;
  Panel1 = ui_->Panel1;
  Panel2 = ui_->Panel2;
  Splitter1 = ui_->Splitter1;
  StatusBar1 = ui_->StatusBar1;
  SynEdit1 = ui_->SynEdit1;

  // The toolbar keeps its height when the window grows; the editor takes the rest.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({51, 494});

  ProcessUTF8_1 = std::make_unique<TProcessUTF8>(ProcessOption::NewConsole);
  ProcessUTF8_2 = std::make_unique<TProcessUTF8>(ProcessOption::NewConsole);
  ProcessUTF8_3 = std::make_unique<TProcessUTF8>(ProcessOption::NoConsole);

  const QString filter = QStringLiteral("Файлы C# (*.cs)|*.cs");
  OpenDialog1 = std::make_unique<TFileDialog>(TFileDialog::Kind::Open, this);
  OpenDialog1->Title = QStringLiteral("Open existing file");
  OpenDialog1->Filter = filter;
  SaveDialog1 = std::make_unique<TFileDialog>(TFileDialog::Kind::Save, this);
  SaveDialog1->Title = QStringLiteral("Save file as");
  SaveDialog1->Filter = filter;
  SaveDialog1->DefaultExt = QStringLiteral(".cs");

  BuildImageList();
  BuildToolbar();
  BuildPopupMenu();
  CreateEditorCompanions();
  ConnectHandlers();
  SynEdit1->setFocus();
  busy_ = std::make_unique<BusyWindow>(*StatusBar1);

  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildImageList() {
  ImageList1.clear();
  for (int i = 0; i < static_cast<int>(kToolbar.size()); ++i) {
    ImageList1.push_back(QIcon(QStringLiteral(":/icons/speed%1.svg").arg(i)));
  }
}

void TForm1::BuildToolbar() {
  // Places are in Panel1's client area, inside its frame.
  const QPoint client = Panel1->contentsRect().topLeft();
  for (const ToolbarButton& entry : kToolbar) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setGeometry(QRect(client + QPoint(entry.left, entry.top), QSize(kToolbarButtonSize, kToolbarButtonSize)));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    button->setToolTip(QString::fromUtf8(entry.hint));
    button->setIcon(ImageList1[entry.picture]);
    this->*entry.button = button;
  }
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const char* captions[] = {"Вырезать", "Копировать",   "Вставить",  "Удалить",
                            "Выделить Все", "Отменить", "Повторить", "Остановка закрытия окна"};
  QAction** items[] = {&MenuItem1, &MenuItem2, &MenuItem3, &MenuItem4,
                       &MenuItem5, &MenuItem6, &MenuItem7, &MenuItem8};
  for (int i = 0; i < 8; ++i) {
    QAction* item = PopupMenu1->addAction(QString::fromUtf8(captions[i]));
    item->setObjectName(QStringLiteral("MenuItem%1").arg(i + 1));
    *items[i] = item;
  }
  // The menu opens over the editor only.
  SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SynEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(SynEdit1->mapToGlobal(at)); });
}

void TForm1::ConnectHandlers() {
  // Every handler runs guarded: an error it raises ends it and is shown.
  auto bind = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
  };
  bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  for (const ToolbarButton& entry : kToolbar) bind(this->*entry.button, &QToolButton::clicked, entry.click);
  bind(MenuItem1, &QAction::triggered, &TForm1::MenuItem1Click);
  bind(MenuItem2, &QAction::triggered, &TForm1::MenuItem2Click);
  bind(MenuItem3, &QAction::triggered, &TForm1::MenuItem3Click);
  bind(MenuItem4, &QAction::triggered, &TForm1::MenuItem4Click);
  bind(MenuItem5, &QAction::triggered, &TForm1::MenuItem5Click);
  bind(MenuItem6, &QAction::triggered, &TForm1::MenuItem6Click);
  bind(MenuItem7, &QAction::triggered, &TForm1::MenuItem7Click);
  bind(MenuItem8, &QAction::triggered, &TForm1::MenuItem8Click);
}

void TForm1::FormCreate() {
  PlatformMode = BuiltPlatformMode();
  PathSeparator = PathSeparatorOf(PlatformMode);
  ProgramPath = ParamStr(0);
  RunGuarded([this] { LoadStartFile(ParamStr(1)); });
  RunGuarded([this] { LoadWordList(); });
}

// The file named on the command line, whole or not at all. A name with no
// file behind it (or a folder) silently becomes the current file: that is
// how a new file is begun. A file that exists but cannot be loaded is
// reported, and does not become the current file, so that no save writes the
// empty editor over it.
void TForm1::LoadStartFile(const std::string& named) {
  // The name is resolved once, here: the commands enter other folders later,
  // and the file must stay the one that was named. The title keeps the name
  // as it was typed.
  const std::string fileName = platform::FullPath(named);
  SynEdit1->LinesClear();
  try {
    LoadEditorLines(*SynEdit1, fileName);
  } catch (...) {
    if (platform::IsExistingFile(fileName)) throw;
    CurrentFileName = fileName;
    return;
  }
  CurrentFileName = fileName;
  SetCaption(named);
}

std::string TForm1::Caption() const { return windowTitle().toStdString(); }

void TForm1::SaveCurrentFile() { SaveEditorLines(*SynEdit1, CurrentFileName); }

void TForm1::SetStatusText(const std::string& text) {
  StatusBar1->SetSimpleText(QString::fromStdString(text));
}

void TForm1::SetCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

TProcessUTF8& TForm1::Runner(RunnerId id) {
  switch (id) {
    case RunnerId::Script: return *ProcessUTF8_2;
    case RunnerId::Window: return *ProcessUTF8_3;
    case RunnerId::Main: break;
  }
  return *ProcessUTF8_1;
}

// --- File commands ---
void TForm1::SpeedButton6Click() {
  FormFileHost host(*this);
  OpenCommand(host);
}

void TForm1::SpeedButton4Click() {
  FormFileHost host(*this);
  SaveCommand(host);
}

void TForm1::SpeedButton3Click() {
  FormFileHost host(*this);
  SaveAsCommand(host);
}

void TForm1::Button1Click() {
  FormFileHost host(*this);
  ReencodeCommand(host);
}

// --- Compile, run and scripts ---
void TForm1::SpeedButton1Click() { CompileConsoleCommand(*this); }
void TForm1::SpeedButton10Click() { CompileWindowCommand(*this); }
void TForm1::SpeedButton2Click() { RunProgramCommand(*this); }
void TForm1::SpeedButton11Click() { RunWindowProgramCommand(*this); }
void TForm1::SpeedButton7Click() { CompileThenRunCommand(*this); }
void TForm1::SpeedButton8Click() { ConsoleScriptCommand(*this); }
void TForm1::SpeedButton9Click() { WindowScriptCommand(*this); }

}  // namespace csedit
