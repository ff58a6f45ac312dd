// The real Qt dialogs behind the file dialogs and the error dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/error_dialog.h"
#include "support/temp_dir.h"
#include "ui/file_dialogs.h"

namespace {

// Runs check on the modal dialog once it is shown.
void WhenModalShown(std::function<void(QWidget*)> check) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, check] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      check(modal);
    }
  });
  timer->start();
}

TEST(RealFileDialog, OpenAcceptsATypedNameThatDoesNotExist) {
  testsupport::TempDir dir;
  csedit::TFileDialog dialog(csedit::TFileDialog::Kind::Open, nullptr);
  dialog.Title = "Open existing file";
  dialog.Filter = QString::fromUtf8("Файлы C# (*.cs)|*.cs");
  QString seenTitle;
  QStringList seenFilters;
  WhenModalShown([&](QWidget* modal) {
    auto* fileDialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(fileDialog, nullptr);
    seenTitle = fileDialog->windowTitle();
    seenFilters = fileDialog->nameFilters();
    fileDialog->setDirectory(QString::fromStdString(dir.path().string()));
    fileDialog->selectFile(QStringLiteral("Missing.cs"));
    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(seenTitle, "Open existing file");
  EXPECT_EQ(seenFilters, QStringList{QString::fromUtf8("Файлы C# (*.cs)")});
  EXPECT_EQ(dialog.FileName, dir.file("Missing.cs"));
}

TEST(RealFileDialog, SaveAddsTheDefaultExtensionAndCancelReturnsFalse) {
  testsupport::TempDir dir;
  csedit::TFileDialog dialog(csedit::TFileDialog::Kind::Save, nullptr);
  dialog.Title = "Save file as";
  dialog.Filter = QString::fromUtf8("Файлы C# (*.cs)|*.cs");
  dialog.DefaultExt = ".cs";
  WhenModalShown([&](QWidget* modal) {
    auto* fileDialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(fileDialog, nullptr);
    EXPECT_TRUE(fileDialog->testOption(QFileDialog::DontConfirmOverwrite));
    fileDialog->setDirectory(QString::fromStdString(dir.path().string()));
    fileDialog->selectFile(QStringLiteral("Hello"));
    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, dir.file("Hello.cs"));

  WhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(dialog.Execute());
}

TEST(RealErrorDialog, ShowsTitleTextAndOkReturns) {
  QString title, text;
  bool okIsDefault = false;
  WhenModalShown([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
    EXPECT_NE(box->button(QMessageBox::Abort), nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  csedit::ShowError("Unable to open file \"a.cs\"");
  EXPECT_EQ(text.toStdString(), csedit::ErrorDialogText("Unable to open file \"a.cs\""));
  EXPECT_FALSE(title.isEmpty());
  EXPECT_TRUE(okIsDefault);
}

}  // namespace
