// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real main window for a test, started on a program state of its own as
// the program starts it, through the window's own port, with errors recorded
// instead of shown and file dialogs answered by the test (or, with
// realFileDialogs, the toolkit's own file dialogs shown).
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/program/program_state.h"
#include "support/working_folder.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/window_port.h"

namespace testsupport {

// The window's title until a file is shown: the caption of its layout.
inline const std::string kLayoutCaption = "Простой редактор C# файлов (Win7-10)";

// The window's own port, with the errors it would show recorded.
class RecordingPort final : public csedit::WindowPort {
 public:
  RecordingPort(csedit::MainWindow& window, const std::string& executable,
                const csedit::FileDialog::Answerer& answerer, std::vector<std::string>& errors)
      : WindowPort(window, executable, answerer), errors_(errors) {}
  void ShowError(const std::string& message) override { errors_.push_back(message); }

 private:
  std::vector<std::string>& errors_;
};

class FormTest : public ::testing::Test {
 protected:
  void TearDown() override {
    state.reset();
    port.reset();
    form.reset();
  }

  // Starts the window as the program would with these arguments, in the
  // platform mode 'mode'; long work shows itself after 'longWorkFrame'.
  csedit::MainWindow& Start(std::vector<std::string> arguments = {},
                            std::string executable = "/usr/local/bin/csedit") {
    form = std::make_unique<csedit::MainWindow>();
    csedit::FileDialog::Answerer answerer;
    if (!realFileDialogs) answerer = [this](const csedit::FileDialog& dialog) { return Answer(dialog); };
    port = std::make_unique<RecordingPort>(*form, executable, answerer, errors);
    port->longWorkFrame = longWorkFrame;
    state = std::make_unique<csedit::ProgramState>(
        csedit::ProgramArguments(std::move(executable), std::move(arguments)), mode);
    form->Start(*state, *port);
    return *form;
  }

  csedit::ProcessRunner& Runner(csedit::RunnerId id) { return state->Runner(id); }

  csedit::Mode mode = csedit::BuiltPlatformMode();
  std::chrono::milliseconds longWorkFrame = csedit::kLongWorkFrame;
  // The window's file dialogs are the toolkit's, shown: no answerer stands in.
  bool realFileDialogs = false;

  std::unique_ptr<csedit::MainWindow> form;
  std::unique_ptr<RecordingPort> port;
  std::unique_ptr<csedit::ProgramState> state;
  std::vector<std::string> errors;
  std::deque<std::optional<std::string>> answers;  // nullopt: the dialog is cancelled
  std::vector<std::string> dialogTitles;
  WorkingFolderGuard workingFolder_;

 private:
  std::optional<std::string> Answer(const csedit::FileDialog& dialog) {
    dialogTitles.push_back(dialog.Title.toStdString());
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.Title.toStdString();
      return std::nullopt;
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace testsupport
