// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering a folder as the process's working directory, as the file and the
// compile, run and script commands do.
#include <string>

namespace csedit {

// Enters a directory; raises EInOutError with the system's message.
void EnterDirectory(const std::string& directory);

}  // namespace csedit
