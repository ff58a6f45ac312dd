// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages for the errors of entering a directory, by the system's error
// number in Windows numbering; POSIX errno values are mapped onto it.
#include <string>

namespace platform {

// "Invalid filename", "Access denied", ... or "Unknown Run-Time error : %3.3d".
std::string InOutErrorMessage(int windowsErrorNumber);

// The Windows error number that stands for a POSIX errno value, so that both
// systems give the same messages (ENOENT and ENOTDIR: 2, EACCES: 5, ...).
// Values without a counterpart are returned unchanged.
int WindowsErrorFromErrno(int errnoValue);

}  // namespace platform
