// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the open and save dialogs, or the test's answerer.
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "platform/path_parts.h"

namespace csedit {
namespace {

FileDialog::Answerer& CurrentAnswerer() {
  static FileDialog::Answerer answerer;
  return answerer;
}

// "Файлы C# (*.cs)|*.cs" in Qt's form "Файлы C# (*.cs)".
QString QtFilter(const QString& filter) {
  QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    entries << (label.contains(QLatin1Char('(')) && label.contains(patterns)
                    ? label
                    : label + QStringLiteral(" (") + patterns + QStringLiteral(")"));
  }
  return entries.join(QStringLiteral(";;"));
}

// The program stores no settings, yet the toolkit's file dialog saves its last
// folder and history in the user's "QtProject" settings each time it closes
// (a file on Linux). Those settings are pointed at a place that can hold no
// file, so nothing is read or written there. On Windows they are registry
// keys, which this does not reach.
void KeepDialogStateUnsaved() {
  static const bool done = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)done;
}

}  // namespace

FileDialog::FileDialog(Kind kind, QWidget* owner) : kind_(kind), owner_(owner) {}

FileDialog::Answerer FileDialog::SetAnswerer(Answerer answerer) {
  Answerer old = std::move(CurrentAnswerer());
  CurrentAnswerer() = std::move(answerer);
  return old;
}

bool FileDialog::Execute() {
  if (CurrentAnswerer()) {
    std::optional<std::string> typed = CurrentAnswerer()(*this);
    if (!typed) return false;
    FileName = CompleteDialogName(*typed, QDir::currentPath().toStdString(), DefaultExt.toStdString());
    return true;
  }
  KeepDialogStateUnsaved();
  QFileDialog dialog(owner_, Title, QString(), QtFilter(Filter));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (kind_ == Kind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted.
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = DefaultExt;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return false;
  FileName = QDir::toNativeSeparators(files.first()).toStdString();
  return true;
}

std::string CompleteDialogName(const std::string& typed, const std::string& folder,
                               const std::string& defaultExt) {
  QString name = QString::fromStdString(typed);
  QFileInfo info(QDir(QString::fromStdString(folder)), name);
  QString full = info.absoluteFilePath();
  std::string result = QDir::toNativeSeparators(full).toStdString();
  if (!defaultExt.empty() && platform::NamePart(result).find('.') == std::string::npos) {
    result += defaultExt;
  }
  return result;
}

}  // namespace csedit
