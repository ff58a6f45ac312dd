// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where commands' errors are caught, and what the error dialog
// shows of them.
#include <functional>
#include <string>

namespace csedit {

class CommandWindow;

// The dialog's text for an error message: the message (with "." appended
// unless it already ends in one), a blank line, and the OK/Abort advice.
std::string ErrorDialogText(const std::string& message);

// The dialog's title: the executable's file name without folder and extension.
std::string ErrorDialogTitle(const std::string& executablePath);

// Runs a command; an error it raises ends it and is shown in the window.
void RunGuarded(CommandWindow& window, const std::function<void()>& command);

}  // namespace csedit
