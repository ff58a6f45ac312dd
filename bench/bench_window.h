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
#include "core/program/command_line.h"
#include "core/program/error_report.h"
#include "tuned_editor.h"
#include "ui/main_window.h"

namespace bench {

struct BenchWindow {
  std::unique_ptr<QWidget> window;
  QsciScintilla* editor = nullptr;  // null when the window could not be shown
};

// mode is "csedit" or "bound"; program names the benchmark in its messages.
inline BenchWindow ShowBenchWindow(const std::string& mode, const std::string& file, const char* program) {
  BenchWindow shown;
  if (mode == "csedit") {
    static const char* name = program;
    csedit::SetErrorReporter(
        [](const std::string& message) { std::fprintf(stderr, "%s: error: %s\n", name, message.c_str()); });
    csedit::SetArguments(QCoreApplication::applicationFilePath().toStdString(), {file});
    auto form = std::make_unique<csedit::MainWindow>();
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
