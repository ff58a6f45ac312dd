// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt dialogs behind the file dialogs and the error dialog.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/program/error_report.h"
#include "support/shown_dialog.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"
#include "ui/error_dialog.h"
#include "ui/file_dialogs.h"

namespace {

using testsupport::kDialogLimitMs;
using testsupport::TypeAndAccept;
using testsupport::WhenShown;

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

// Files whose opening holds the opener, as reading /proc/kmsg holds the root
// user's: a regular file under a write lease (the kernel holds every other
// opening until the lease is given up) and a FIFO that no one writes. A
// helper thread lets each opening through at once and notes the file, so that
// a dialog that reads a file it lists fails the test instead of hanging it.
class OpeningTraps {
 public:
  static constexpr const char* kRegular = "Notes";  // no extension: only its bytes tell its type
  static constexpr const char* kFifo = "pipe";

  explicit OpeningTraps(const testsupport::TempDir& folder)
      : regularPath_(folder.file(kRegular)), fifoPath_(folder.file(kFifo)) {
    testsupport::WriteBytes(regularPath_, "Notes of the user\n");
    // The kernel tells the lease holder of a breaking opening by SIGIO, whose
    // default action ends the program.
    previousSigio_ = std::signal(SIGIO, SIG_IGN);
    leased_ = ::open(regularPath_.c_str(), O_RDONLY | O_CLOEXEC);
    leaseTaken_ = leased_ >= 0 && ::fcntl(leased_, F_SETLEASE, F_WRLCK) == 0;
    fifoMade_ = ::mkfifo(fifoPath_.c_str(), 0600) == 0;
    watcher_ = std::thread([this] { Watch(); });
  }
  ~OpeningTraps() {
    stop_ = true;
    watcher_.join();
    if (leased_ >= 0) {
      ::fcntl(leased_, F_SETLEASE, F_UNLCK);
      ::close(leased_);
    }
    std::signal(SIGIO, previousSigio_);
  }
  OpeningTraps(const OpeningTraps&) = delete;
  OpeningTraps& operator=(const OpeningTraps&) = delete;

  bool set() const { return leaseTaken_ && fifoMade_; }
  std::vector<std::string> opened() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
  }

 private:
  void Watch() {
    while (!stop_) {
      // A breaking opening turns the lease's type into the one it must become.
      if (leaseTaken_ && ::fcntl(leased_, F_GETLEASE) != F_WRLCK) {
        Note(kRegular);
        ::fcntl(leased_, F_SETLEASE, F_UNLCK);
        leaseTaken_ = false;
      }
      // A writer's opening without waiting succeeds only while someone opens
      // the FIFO to read; closed at once, it gives that reader the end of the file.
      if (int writer = ::open(fifoPath_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
        Note(kFifo);
        ::close(writer);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void Note(const char* name) {
    std::lock_guard<std::mutex> lock(mutex_);
    opened_.push_back(name);
  }

  std::string regularPath_, fifoPath_;
  int leased_ = -1;
  std::atomic<bool> leaseTaken_{false};
  bool fifoMade_ = false;
  void (*previousSigio_)(int) = SIG_DFL;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
  std::thread watcher_;
};

// The program's open dialog, and the path of a folder typed into its name
// field with the letter N, as for the completer to offer Notes: the folder
// holds files whose reading blocks (a regular file and a FIFO, neither with
// an extension) beside a C# file. In the list and in the detail view, the
// dialog reads none of them, so its window's thread is never held (as it was
// by typing /proc/ as root).
TEST(RealFileDialog, ReadsNoFileOfATypedFolder) {
  for (const QFileDialog::ViewMode view : {QFileDialog::List, QFileDialog::Detail}) {
    SCOPED_TRACE(view == QFileDialog::List ? "list view" : "detail view");
    testsupport::TempDir folder;
    testsupport::WriteBytes(folder.file("Hello.cs"), "class Hello {}\r\n");
    OpeningTraps traps(folder);
    ASSERT_TRUE(traps.set()) << "no lease or FIFO in " << folder.path();
    // Every file of a folder this small comes in one batch, with its icon and
    // its type: once the dialog's model knows the C# file, it knows them all.
    const QString csFile = QString::fromStdString(folder.file("Hello.cs"));
    csedit::FileDialogs dialogs(nullptr);
    bool listed = false;
    WhenShown<QFileDialog>([&](QFileDialog* fileDialog) {
      fileDialog->setViewMode(view);
      auto* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* model = fileDialog->findChild<QFileSystemModel*>();
      ASSERT_NE(nameField, nullptr) << "the file dialog has no name field";
      ASSERT_NE(model, nullptr) << "the file dialog has no file system model";
      QTest::keyClicks(nameField, QString::fromStdString(folder.path().string()) + QStringLiteral("/N"));
      testsupport::Waiting waiting("the file dialog to read the folder " + folder.path().string());
      QElapsedTimer waited;
      waited.start();
      while (!(listed = model->index(csFile).isValid()) && waited.elapsed() < kDialogLimitMs) QTest::qWait(20);
      QTest::qWait(100);  // the views painted once more
      QTest::keyClick(fileDialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialogs.open.Execute());
    EXPECT_TRUE(listed) << "the dialog did not read " << folder.path() << " within " << kDialogLimitMs << " ms";
    EXPECT_EQ(traps.opened(), std::vector<std::string>{}) << "the dialog opened these files to read them";
  }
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
  csedit::ShowErrorDialog("/usr/local/bin/csedit", "Unable to open file \"a.cs\"");
  EXPECT_EQ(text.toStdString(), csedit::ErrorDialogText("Unable to open file \"a.cs\""));
  EXPECT_EQ(title.toStdString(), "csedit");
  EXPECT_TRUE(okIsDefault);
}

}  // namespace
