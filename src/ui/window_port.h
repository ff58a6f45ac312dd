// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the commands see it: the one port from the commands to
// the window (core/program/command_window.h). Errors go to the error dialog,
// files are chosen in the window's open and save dialogs, long work and the
// waits for outside programs go through the busy scope.
#include <chrono>
#include <string>

#include "core/program/command_window.h"
#include "ui/file_dialogs.h"

namespace csedit {

class MainWindow;

class WindowPort : public CommandWindow {
 public:
  // The error dialog is titled after the executable. A test passes an
  // answerer that stands in for the person at the file dialogs.
  WindowPort(MainWindow& window, std::string executablePath, const FileDialog::Answerer& answerer = {});

  std::optional<std::string> ChooseFile(FileDialogKind kind) override;
  void ShowError(const std::string& message) override;
  void SetCaption(const std::string& caption) override;
  void SetStatusText(const std::string& text) override;
  EditorText& Text() override;
  void ShowCompilerMessages(const std::vector<CompilerMessage>& messages) override;
  std::unique_ptr<Progress> StartLongWork() override;
  void WaitWhile(const std::function<bool()>& running) override;

  FileDialogs dialogs;
  // The longest the window goes without its turn during long work; a test
  // makes every piece of work count as long.
  std::chrono::milliseconds longWorkFrame = kLongWorkFrame;

 private:
  MainWindow& window_;
  std::string executablePath_;
};

}  // namespace csedit
