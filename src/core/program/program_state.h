// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state shared by every command: the platform mode and three
// process-wide UTF-8 strings.
#include <string>

#include "core/program/platform_mode.h"

namespace csedit {

// Fixed once at start-up from the build's platform mode.
extern Mode PlatformMode;
// "\" in "win" mode, "/" in "linux" mode.
extern std::string PathSeparator;
// Full path of the running executable; used only to find key_c#.ini.
extern std::string ProgramPath;
// The C# file being edited; empty when no file has been named.
extern std::string CurrentFileName;

}  // namespace csedit
