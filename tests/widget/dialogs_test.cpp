// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt dialogs behind the file dialogs and the error dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/program/error_report.h"
#include "support/temp_dir.h"
#include "ui/error_dialog.h"
#include "ui/file_dialogs.h"

namespace {

constexpr int kDialogLimitMs = 10000;

// Runs answer on the dialog of type T once it is shown (looked up by type, so
// that widgets left over from other tests are never mistaken for it). The
// answer must close the dialog: one still open afterwards, or a dialog that
// never came, fails the test and is closed so that the test goes on.
template <typename T>
void WhenShown(std::function<void(T*)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, answer, waited] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<T*>(widget);
      if (dialog && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        answer(dialog);
        if (dialog->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open after its answer";
          dialog->reject();
        }
        return;
      }
    }
    if (waited->elapsed() > kDialogLimitMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no dialog was shown within " << kDialogLimitMs << " ms";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  timer->start();
}

// Answers a file dialog as a user who types a full path into its name field
// and confirms. Both happen in one go: the dialog has no chance to replace the
// typed text meanwhile (it clears the field when its list's selection
// changes, and its own selectFile() leaves the field alone once it has focus,
// which depends on when the window was activated).
void TypeAndAccept(QFileDialog* fileDialog, const std::string& path) {
  auto* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(nameField, nullptr) << "the file dialog has no name field";
  nameField->setText(QString::fromStdString(path));
  static_cast<QDialog*>(fileDialog)->accept();  // the file dialog's own accept(), public through QDialog
}

TEST(RealFileDialog, OpenAcceptsATypedNameThatDoesNotExist) {
  testsupport::TempDir dir;
  csedit::FileDialog dialog(csedit::FileDialog::Kind::Open, nullptr);
  dialog.Title = "Open existing file";
  dialog.Filter = QString::fromUtf8("Файлы C# (*.cs)|*.cs");
  QString seenTitle;
  QStringList seenFilters;
  WhenShown<QFileDialog>([&](QFileDialog* fileDialog) {
    seenTitle = fileDialog->windowTitle();
    seenFilters = fileDialog->nameFilters();
    TypeAndAccept(fileDialog, dir.file("Missing.cs"));
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(seenTitle, "Open existing file");
  EXPECT_EQ(seenFilters, QStringList{QString::fromUtf8("Файлы C# (*.cs)")});
  EXPECT_EQ(dialog.FileName, dir.file("Missing.cs"));
}

TEST(RealFileDialog, SaveAddsTheDefaultExtensionAndCancelReturnsFalse) {
  testsupport::TempDir dir;
  csedit::FileDialog dialog(csedit::FileDialog::Kind::Save, nullptr);
  dialog.Title = "Save file as";
  dialog.Filter = QString::fromUtf8("Файлы C# (*.cs)|*.cs");
  dialog.DefaultExt = ".cs";
  WhenShown<QFileDialog>([&](QFileDialog* fileDialog) {
    EXPECT_TRUE(fileDialog->testOption(QFileDialog::DontConfirmOverwrite));
    TypeAndAccept(fileDialog, dir.file("Hello"));
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, dir.file("Hello.cs"));

  WhenShown<QFileDialog>([](QFileDialog* fileDialog) { fileDialog->reject(); });
  EXPECT_FALSE(dialog.Execute());
}

// The program stores no settings: the toolkit's dialog state file is never
// written (the test program's configuration folder is a temporary one).
TEST(RealFileDialog, LeavesNoSettingsFileBehind) {
  const QString settingsFile =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
  QFile::remove(settingsFile);
  testsupport::TempDir dir;
  csedit::FileDialog dialog(csedit::FileDialog::Kind::Save, nullptr);
  WhenShown<QFileDialog>([&](QFileDialog* fileDialog) { TypeAndAccept(fileDialog, dir.file("Kept.cs")); });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_FALSE(QFile::exists(settingsFile)) << settingsFile.toStdString();
}

TEST(RealErrorDialog, ShowsTitleTextAndOkReturns) {
  QString title, text;
  bool okIsDefault = false;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
    EXPECT_NE(box->button(QMessageBox::Abort), nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  csedit::ErrorDialogReporter("/usr/local/bin/csedit")("Unable to open file \"a.cs\"");
  EXPECT_EQ(text.toStdString(), csedit::ErrorDialogText("Unable to open file \"a.cs\""));
  EXPECT_EQ(title.toStdString(), "csedit");
  EXPECT_TRUE(okIsDefault);
}

}  // namespace
