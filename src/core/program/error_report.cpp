// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Catching a handler's error and handing its message to the reporter given.
#include "core/program/error_report.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>

#include "core/program/errors.h"

namespace csedit {

// Runs handlers inside a catch boundary and hands the message of what they throw to a reporter, or
// to stderr when there is none; the two text helpers only build strings and take no part in that
// path.
std::string ErrorDialogText(const std::string& message) {
  std::string text = message;
  if (text.empty() || text.back() != '.') text += '.';
  return text + "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
}

std::string ErrorDialogTitle(const std::string& executablePath) {
  std::string::size_type slash = executablePath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
  std::string::size_type dot = name.rfind('.');
  // Only the last ending goes: "/opt/my.app.exe" gives "my.app", while ".tool" stays whole because
  // its dot is at 0.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  // Reached for an empty path or one that ends in a slash.
  if (name.empty()) name = QCoreApplication::applicationName().toStdString();
  return name;
}

void ReportError(const ErrorReporter& reporter, const std::string& message) {
  if (reporter) {
    reporter(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

void RunGuarded(const ErrorReporter& reporter, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ReportError(reporter, OutOfMemoryMessage());
  } catch (const std::exception& error) {
    ReportError(reporter, error.what());
  }
}

}  // namespace csedit
