// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs. A test gives them an answerer that stands in for
// the person at the dialog.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/program/command_window.h"

namespace csedit {

class FileDialog {
 public:
  using Kind = FileDialogKind;
  // nullopt: cancelled; otherwise the chosen name (as a person would type it;
  // the dialog makes it a full path and adds the default extension).
  using Answerer = std::function<std::optional<std::string>(const FileDialog&)>;

  // Without an answerer the toolkit's dialog is shown.
  FileDialog(Kind kind, QWidget* owner, Answerer answerer = {});

  // Shows the dialog; true when confirmed, FileName then holds the full path.
  bool Execute();

  Kind kind() const { return kind_; }
  QString Title;
  QString Filter;      // e.g. "Файлы C# (*.cs)|*.cs"
  QString DefaultExt;  // e.g. ".cs"; added to a typed name without extension
  std::string FileName;

 private:
  Kind kind_;
  QWidget* owner_;
  Answerer answerer_;
};

// The window's open and save dialogs, with their titles and the C# filter:
// what the file commands ask (CommandWindow::ChooseFile).
class FileDialogs {
 public:
  explicit FileDialogs(QWidget* owner, const FileDialog::Answerer& answerer = {});

  FileDialog open;
  FileDialog save;

  // Shows the dialog of the kind: the chosen full path, or nothing when cancelled.
  std::optional<std::string> Choose(FileDialogKind kind);
};

// The program stores no settings, yet the toolkit's file dialog saves its
// last folder and history in the user's "QtProject" settings each time it
// closes: points those settings at a place that can hold no file. Once, at
// start-up, before any dialog.
void KeepDialogStateUnsaved();

// The dialog's result for a typed name: a full path (relative names are taken
// in folder), with the default extension added when the name has none.
std::string CompleteDialogName(const std::string& typed, const std::string& folder,
                               const std::string& defaultExt);

}  // namespace csedit
