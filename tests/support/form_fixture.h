// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real main window for a test, with the program state reset, errors
// recorded instead of shown, and file dialogs answered by the test.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program/command_line.h"
#include "core/program/error_report.h"
#include "core/program/program_state.h"
#include "platform/working_directory.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"

namespace testsupport {

// The window's title until a file is shown: the caption of its layout.
inline const std::string kLayoutCaption = "Простой редактор C# файлов (Win7-10)";

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startDirectory_ = platform::CurrentDirectory();
    csedit::SetErrorReporter([this](const std::string& message) { errors.push_back(message); });
    csedit::FileDialog::SetAnswerer([this](const csedit::FileDialog& dialog) {
      dialogTitles.push_back(dialog.Title.toStdString());
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog.Title.toStdString();
        return std::optional<std::string>();
      }
      std::optional<std::string> answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }

  void TearDown() override {
    form.reset();
    csedit::SetErrorReporter(nullptr);
    csedit::FileDialog::SetAnswerer(nullptr);
    csedit::SetArguments("", {});
    csedit::CurrentFileName.clear();
    csedit::ProgramPath.clear();
    platform::ChangeDirectory(startDirectory_);
  }

  // Starts the window as the program would with these arguments.
  csedit::MainWindow& Start(std::vector<std::string> arguments = {},
                        std::string executable = "/usr/local/bin/csedit") {
    csedit::SetArguments(std::move(executable), std::move(arguments));
    form = std::make_unique<csedit::MainWindow>();
    return *form;
  }

  std::unique_ptr<csedit::MainWindow> form;
  std::vector<std::string> errors;
  std::deque<std::optional<std::string>> answers;  // nullopt: the dialog is cancelled
  std::vector<std::string> dialogTitles;
  std::string startDirectory_;
};

}  // namespace testsupport
