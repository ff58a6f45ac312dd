// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Catching a command's error and showing its message in the window.
#include "core/program/error_report.h"

#include <QCoreApplication>
#include <new>

#include "core/program/command_window.h"
#include "core/program/errors.h"

namespace csedit {

std::string ErrorDialogText(const std::string& message) {
  std::string text = message;
  // The empty test comes first because back() on an empty string is undefined; an empty message
  // becomes a lone ".".
  if (text.empty() || text.back() != '.') text += '.';
  return text + "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
}

std::string ErrorDialogTitle(const std::string& executablePath) {
  std::string::size_type slash = executablePath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
  std::string::size_type dot = name.rfind('.');
  // Only the last extension goes, so "/opt/a.b.exe" gives "a.b"; a name whose only dot leads, such
  // as ".tool", stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  // Empty for an empty path or one that ends in a slash.
  if (name.empty()) name = QCoreApplication::applicationName().toStdString();
  return name;
}

void RunGuarded(CommandWindow& window, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler must stand first to show this text
    // instead of what(). Anything thrown that is not a std::exception passes through to the
    // caller.
    window.ShowError(OutOfMemoryMessage());
  } catch (const std::exception& error) {
    window.ShowError(error.what());
  }
}

}  // namespace csedit
