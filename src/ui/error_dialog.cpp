// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal error dialog through which the program shows its errors.
#include "ui/error_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "core/program/error_report.h"

namespace csedit {

void ShowErrorDialog(const std::string& executablePath, const std::string& message) {
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(ErrorDialogTitle(executablePath)),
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

}  // namespace csedit
