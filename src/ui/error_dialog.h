// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's standard error dialog: title, text, OK and Abort.
#include <string>


namespace csedit {

// Shows the modal dialog for an error message, titled after the executable.
// OK returns; Abort ends the program at once with status 0.
void ShowErrorDialog(const std::string& executablePath, const std::string& message);

}  // namespace csedit
