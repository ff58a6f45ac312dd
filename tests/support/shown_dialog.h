// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's real dialogs, answered by a test while they are shown: a timer
// finds the dialog once it is up, the answer closes it, and a dialog that
// never comes or stays open fails the test within a bounded time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

inline constexpr int kDialogLimitMs = 10000;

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
inline void TypeAndAccept(QFileDialog* fileDialog, const std::string& path) {
  auto* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(nameField, nullptr) << "the file dialog has no name field";
  nameField->setText(QString::fromStdString(path));
  static_cast<QDialog*>(fileDialog)->accept();  // the file dialog's own accept(), public through QDialog
}

}  // namespace testsupport
