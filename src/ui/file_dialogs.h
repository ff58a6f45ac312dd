// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs. Tests answer them through SetDialogAnswerer
// instead of a person.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace csedit {

class FileDialog {
 public:
  enum class Kind { Open, Save };
  FileDialog(Kind kind, QWidget* owner);

  // Shows the dialog; true when confirmed, FileName then holds the full path.
  bool Execute();

  Kind kind() const { return kind_; }
  QString Title;
  QString Filter;      // e.g. "Файлы C# (*.cs)|*.cs"
  QString DefaultExt;  // e.g. ".cs"; added to a typed name without extension
  std::string FileName;

  // nullopt: cancelled; otherwise the chosen name (as a person would type it;
  // the dialog makes it a full path and adds the default extension).
  using Answerer = std::function<std::optional<std::string>(const FileDialog&)>;
  static Answerer SetAnswerer(Answerer answerer);

 private:
  Kind kind_;
  QWidget* owner_;
};

// The dialog's result for a typed name: a full path (relative names are taken
// in folder), with the default extension added when the name has none.
std::string CompleteDialogName(const std::string& typed, const std::string& folder,
                               const std::string& defaultExt);

}  // namespace csedit
