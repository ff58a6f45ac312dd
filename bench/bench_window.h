// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window a benchmark measures: csedit's main window with the file, or the
// tuned bare editor with the same file, shown maximised and focused.
#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_util.h"
#include "core/program/program_state.h"
#include "tuned_editor.h"
#include "ui/main_window.h"
#include "ui/window_port.h"

namespace bench {

struct BenchWindow {
  std::unique_ptr<QWidget> window;
  QsciScintilla* editor = nullptr;  // null when the window could not be shown
  // The main window's port and program state, as the program has them
  // (gone before the window).
  std::unique_ptr<csedit::WindowPort> port;
  std::unique_ptr<csedit::ProgramState> state;
};

// The main window's port, with errors written to the standard error stream
// instead of shown.
class BenchPort final : public csedit::WindowPort {
 public:
  BenchPort(csedit::MainWindow& window, const std::string& executable, const char* program)
      : WindowPort(window, executable), program_(program) {}
  void ShowError(const std::string& message) override {
    std::fprintf(stderr, "%s: error: %s\n", program_, message.c_str());
  }

 private:
  const char* program_;
};

// mode is "csedit" or "bound"; program names the benchmark in its messages.
inline BenchWindow ShowBenchWindow(const std::string& mode, const std::string& file, const char* program) {
  BenchWindow shown;
  if (mode == "csedit") {
    auto form = std::make_unique<csedit::MainWindow>();
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    shown.port = std::make_unique<BenchPort>(*form, executable, program);
    shown.state = std::make_unique<csedit::ProgramState>(csedit::ProgramArguments(executable, {file}));
    form->Start(*shown.state, *shown.port);
    shown.editor = form->editor;
    shown.window = std::move(form);
  } else {
    shown.editor = MakeTunedEditor();
    LoadWithSetText(*shown.editor, ReadWholeFile(file));
    shown.editor->resize(875, 550);
    shown.window.reset(shown.editor);
  }
  shown.window->showMaximized();
  if (!QTest::qWaitForWindowExposed(shown.window.get())) {
    std::fprintf(stderr, "%s: the window was not shown\n", program);
    shown.editor = nullptr;
    return shown;
  }
  shown.window->activateWindow();
  shown.editor->setFocus();
  return shown;
}

}  // namespace bench
