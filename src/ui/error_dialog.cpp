// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal error dialog behind ShowError once the window layer has started.
#include "ui/error_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "core/program/error_report.h"
#include "core/program/program_state.h"

namespace csedit {

void ShowErrorDialog(const std::string& message) {
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(ErrorDialogTitle(ProgramPath)),
                  QString::fromStdString(ErrorDialogText(message)), QMessageBox::NoButton, parent);
  box.setObjectName("ErrorDialog");
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.addButton(QMessageBox::Abort);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  if (box.clickedButton() != ok) {
    // Abort ends the program at once; nothing is saved.
    std::_Exit(0);
  }
}

void InstallErrorDialog() { SetDefaultErrorReporter(ShowErrorDialog); }

}  // namespace csedit
