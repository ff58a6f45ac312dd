// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's working directory, and how the process was started.
#include <optional>
#include <string>

namespace platform {

// Makes the UTF-8 path the working directory. Returns 0, or the system's error
// number in Windows numbering (see io_errors.h).
int ChangeDirectory(const std::string& path);

// The working directory as a UTF-8 path.
std::string CurrentDirectory();

// The full path that a file name given now stands for: a relative name is
// taken relative to the working directory as it is now, so that it keeps
// naming the same file after the working directory changes. An empty name
// stays empty; a name that cannot be resolved is returned unchanged.
std::string FullPath(const std::string& name);

// The full path of the running executable, as the system reports it.
std::string ExecutablePath();

// The command line the process was started with, as one UTF-8 text, where the
// system hands it over whole (Windows: its arguments are then split from it,
// not taken from the C runtime's argv); nothing where the system hands over
// the words themselves (POSIX: argv holds them).
std::optional<std::string> WholeCommandLine();

}  // namespace platform
