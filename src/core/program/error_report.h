// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where handlers' errors are caught, and how they are shown:
// through a reporter that tests set, else the default one that the window
// layer installs (the application's error dialog, ui/error_dialog.h).
#include <exception>
#include <functional>
#include <string>

namespace csedit {

// The dialog's text for an error message: the message (with "." appended
// unless it already ends in one), a blank line, and the OK/Abort advice.
std::string ErrorDialogText(const std::string& message);

// The dialog's title: the executable's file name without folder and extension.
std::string ErrorDialogTitle(const std::string& executablePath);

using ErrorReporter = std::function<void(const std::string& message)>;

// Shows an error through the reporter set, else through the default one;
// without either it is written to the standard error stream.
void ShowError(const std::string& message);
// Installs a reporter and returns the one it replaces (empty: the default).
ErrorReporter SetErrorReporter(ErrorReporter reporter);
// The reporter used while none is set: the window layer's error dialog.
void SetDefaultErrorReporter(ErrorReporter reporter);

// Runs a handler; an error it raises ends it and is shown by ShowError.
void RunGuarded(const std::function<void()>& handler);

}  // namespace csedit
