// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the open and save dialogs, or a test's answerer.
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>
#include <QSettings>
#include <utility>

#include "platform/path_parts.h"

namespace csedit {
namespace {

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

// The icons of the dialog's file list, its type column (the detail view) and
// the completer of a typed path (the same model) go by the file's name alone.
// The toolkit's own provider asks the MIME database in its default mode,
// which reads a file's first bytes when the name says nothing: on the
// window's thread, and reading a file such as /proc/kmsg blocks it for good,
// so the window would stop painting.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return icon(Folder);
    const QMimeType type = TypeByName(info);
    QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return themed.isNull() ? icon(File) : themed;
  }
  QString type(const QFileInfo& info) const override {
    // A folder's or a drive's name: the toolkit's texts, with nothing read.
    if (info.isDir()) return QFileIconProvider::type(info);
    const QMimeType type = TypeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
  }

 private:
  QMimeType TypeByName(const QFileInfo& info) const {
    return mimeDatabase_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
  QMimeDatabase mimeDatabase_;
};

}  // namespace

FileDialog::FileDialog(Kind kind, QWidget* owner, Answerer answerer)
    : kind_(kind), owner_(owner), answerer_(std::move(answerer)) {}

bool FileDialog::Execute() {
  if (answerer_) {
    std::optional<std::string> typed = answerer_(*this);
    if (!typed) return false;
    FileName = CompleteDialogName(*typed, QDir::currentPath().toStdString(), DefaultExt.toStdString());
    return true;
  }
  NameOnlyIconProvider iconProvider;  // made first: the dialog keeps a pointer to it
  QFileDialog dialog(owner_, Title, QString(), QtFilter(Filter));
  dialog.setIconProvider(&iconProvider);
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

FileDialogs::FileDialogs(QWidget* owner, const FileDialog::Answerer& answerer)
    : open(FileDialogKind::Open, owner, answerer), save(FileDialogKind::Save, owner, answerer) {
  const QString filter = QStringLiteral("Файлы C# (*.cs)|*.cs");
  open.Title = QStringLiteral("Open existing file");
  open.Filter = filter;
  save.Title = QStringLiteral("Save file as");
  save.Filter = filter;
  save.DefaultExt = QStringLiteral(".cs");
}

std::optional<std::string> FileDialogs::Choose(FileDialogKind kind) {
  FileDialog& dialog = kind == FileDialogKind::Open ? open : save;
  if (!dialog.Execute()) return std::nullopt;
  return dialog.FileName;
}

// The settings are a file on Linux, pointed at a place that can hold none,
// so nothing is read or written there. On Windows they are registry keys,
// which this does not reach.
void KeepDialogStateUnsaved() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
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
