// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's port for the commands.
#include "ui/window_port.h"

#include <utility>

#include "ui/busy_scope.h"
#include "ui/error_dialog.h"
#include "ui/main_window.h"

namespace csedit {

// Carries out the commands' requests on the main window: choices of files, errors, title, status
// text, compiler messages and waiting. It keeps a reference to the window, which must outlive it,
// and the executable path for the error dialog.
WindowPort::WindowPort(MainWindow& window, std::string executablePath, const FileDialog::Answerer& answerer)
    : dialogs(&window, answerer), window_(window), executablePath_(std::move(executablePath)) {}

std::optional<std::string> WindowPort::ChooseFile(FileDialogKind kind) { return dialogs.Choose(kind); }

void WindowPort::ShowError(const std::string& message) { ShowErrorDialog(executablePath_, message); }

void WindowPort::SetCaption(const std::string& caption) {
  window_.setWindowTitle(QString::fromStdString(caption));
}

void WindowPort::SetStatusText(const std::string& text) {
  window_.statusBar->SetSimpleText(QString::fromStdString(text));
}

// The window's own editor, not a copy: changes made through the reference are changes to the shown
// text.
EditorText& WindowPort::Text() { return *window_.editor; }

void WindowPort::ShowCompilerMessages(const std::vector<CompilerMessage>& messages) {
  window_.editor->ShowCompilerMessages(messages);
}

// The caller owns the result.
std::unique_ptr<Progress> WindowPort::StartLongWork() {
  return std::make_unique<WindowProgress>(*window_.statusBar, longWorkFrame);
}

void WindowPort::WaitWhile(const std::function<bool()>& running) {
  // The scope lasts exactly as long as this wait and ends even if 'running' throws.
  BusyScope scope;
  scope.WaitWhile(running);
}

}  // namespace csedit
