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

// Runs check on the dialog of type T once it is shown (looked up by type, so
// that widgets left over from other tests are never mistaken for it).
template <typename T>
void WhenShown(std::function<void(T*)> check) {
  // The timer lives on the heap because this function returns before the dialog opens. It must be
  // called before the blocking call that shows the dialog, whose event loop then drives the ticks.
  auto* timer = new QTimer;
  timer->setInterval(20);
  // check is captured by value, since the parameter is gone by the time the timer fires.
  QObject::connect(timer, &QTimer::timeout, [timer, check] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<T*>(widget);
      if (dialog && dialog->isVisible()) {
        // Stopped before check runs, so that an event loop started inside it cannot bring a second
        // call. The deletion is deferred because the timer is still emitting its signal.
        timer->stop();
        timer->deleteLater();
        check(dialog);
        return;
      }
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
  // Capturing by reference works because Execute blocks, so these locals outlive the callback.
  WhenShown<QFileDialog>([&](QFileDialog* fileDialog) {
    seenTitle = fileDialog->windowTitle();
    seenFilters = fileDialog->nameFilters();
    fileDialog->setDirectory(QString::fromStdString(dir.path().string()));
    fileDialog->selectFile(QStringLiteral("Missing.cs"));
    // The slot is called by name because accept is protected in QFileDialog, and queued so that it
    // runs after this callback has returned.
    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(seenTitle, "Open existing file");
  // Of the "label|pattern" text only the label reaches the dialog as its filter.
  EXPECT_EQ(seenFilters, QStringList{QString::fromUtf8("Файлы C# (*.cs)")});
  EXPECT_EQ(dialog.FileName, dir.file("Missing.cs"));
}

TEST(RealFileDialog, SaveAddsTheDefaultExtensionAndCancelReturnsFalse) {
  testsupport::TempDir dir;
  csedit::TFileDialog dialog(csedit::TFileDialog::Kind::Save, nullptr);
  dialog.Title = "Save file as";
  dialog.Filter = QString::fromUtf8("Файлы C# (*.cs)|*.cs");
  dialog.DefaultExt = ".cs";
  WhenShown<QFileDialog>([&](QFileDialog* fileDialog) {
    EXPECT_TRUE(fileDialog->testOption(QFileDialog::DontConfirmOverwrite));
    fileDialog->setDirectory(QString::fromStdString(dir.path().string()));
    fileDialog->selectFile(QStringLiteral("Hello"));
    QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(dialog.Execute());
  // "Hello" was given without an extension, so DefaultExt supplies ".cs".
  EXPECT_EQ(dialog.FileName, dir.file("Hello.cs"));

  // The same dialog object is run a second time, now cancelled, after a run that was accepted.
  WhenShown<QFileDialog>([](QFileDialog* fileDialog) { fileDialog->reject(); });
  EXPECT_FALSE(dialog.Execute());
}

TEST(RealErrorDialog, ShowsTitleTextAndOkReturns) {
  QString title, text;
  bool okIsDefault = false;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    // With no default button the left side would be null and the comparison false, as long as the
    // box has an OK button.
    okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
    EXPECT_NE(box->button(QMessageBox::Abort), nullptr);
    // The click closes the box, which lets ShowError return to the checks below.
    box->button(QMessageBox::Ok)->click();
  });
  csedit::ShowError("Unable to open file \"a.cs\"");
  EXPECT_EQ(text.toStdString(), csedit::ErrorDialogText("Unable to open file \"a.cs\""));
  EXPECT_FALSE(title.isEmpty());
  EXPECT_TRUE(okIsDefault);
}

}  // namespace
