// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where handlers' errors are caught, and how they are shown:
// through the reporter the program state was given (the application's error
// dialog, ui/error_dialog.h; a record in a test).
#include <exception>
#include <functional>
#include <string>

namespace csedit {

// The dialog's text for an error message: the message (with "." appended
// unless it already ends in one), a blank line, and the OK/Abort advice.
std::string ErrorDialogText(const std::string& message);

// The dialog's title: the executable's file name without folder and extension.
std::string ErrorDialogTitle(const std::string& executablePath);

// Shows an error message to the user.
using ErrorReporter = std::function<void(const std::string& message)>;

// Shows an error through the reporter; without one it is written to the
// standard error stream (a program without the window layer).
void ReportError(const ErrorReporter& reporter, const std::string& message);

// Runs a handler; an error it raises ends it and is shown through the reporter.
void RunGuarded(const ErrorReporter& reporter, const std::function<void()>& handler);

}  // namespace csedit
