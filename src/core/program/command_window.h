// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as the commands see it, in one interface that they are handed:
// the dialogs, the error dialog, the caption and the status bar, the
// editor's text and its compiler marks, and the waits during which the window
// keeps painting. Nothing else of the window reaches a command.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/editor_text.h"
#include "core/program/progress.h"
#include "core/toolchain/compiler_messages.h"

namespace csedit {

enum class FileDialogKind { Open, Save };

class CommandWindow {
 public:
  virtual ~CommandWindow() = default;

  // Asks the user for a file: the chosen full path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(FileDialogKind kind) = 0;
  // Shows an error as the error dialog does.
  virtual void ShowError(const std::string& message) = 0;

  virtual void SetCaption(const std::string& caption) = 0;
  // The status bar's text.
  virtual void SetStatusText(const std::string& text) = 0;

  // The editor's text, as the file operations read and replace it.
  virtual EditorText& Text() = 0;
  // The compiler's errors and warnings in the current file, shown at their
  // places until the next compile; an empty list takes those shown away.
  virtual void ShowCompilerMessages(const std::vector<CompilerMessage>& messages) = 0;

  // Long file work, from now until the progress goes: the window paints
  // between its pieces, shows that it is busy once it has lasted a frame,
  // and the user's input waits until it is over.
  virtual std::unique_ptr<Progress> StartLongWork() = 0;
  // Waits until `running` says false: for an outside program. The window
  // keeps painting; the user's input waits until the wait is over.
  virtual void WaitWhile(const std::function<bool()>& running) = 0;

 protected:
  CommandWindow() = default;
  CommandWindow(const CommandWindow&) = delete;
  CommandWindow& operator=(const CommandWindow&) = delete;
};

}  // namespace csedit
