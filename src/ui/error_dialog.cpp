#include "ui/error_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

#include "core/program/program_state.h"

namespace csedit {
namespace {

ErrorReporter& Reporter() {
  static ErrorReporter reporter;
  return reporter;
}

void ShowModalDialog(const std::string& message) {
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

}  // namespace

std::string ErrorDialogText(const std::string& message) {
  std::string text = message;
  if (text.empty() || text.back() != '.') text += '.';
  return text + "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
}

std::string ErrorDialogTitle(const std::string& executablePath) {
  std::string::size_type slash = executablePath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
  std::string::size_type dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  if (name.empty()) name = QCoreApplication::applicationName().toStdString();
  return name;
}

void ShowError(const std::string& message) {
  if (Reporter()) {
    Reporter()(message);
  } else {
    ShowModalDialog(message);
  }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  ErrorReporter old = std::move(Reporter());
  Reporter() = std::move(reporter);
  return old;
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
}

}  // namespace csedit
