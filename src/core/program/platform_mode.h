// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform mode: which outside compiler, runtime and script kind the
// compile, run and script commands use. Fixed once at start-up.
#include <string_view>

namespace csedit {

enum class Mode {
  Win,    // csc.exe of the .NET Framework 4 and batch files
  Linux,  // the Mono tools and bash scripts
};

// The mode this program was built for (the build's CSEDIT_PLATFORM_MODE).
Mode BuiltPlatformMode();

// "win" or "linux".
std::string_view ModeName(Mode mode);

// "\" in "win" mode, "/" in "linux" mode.
std::string_view PathSeparatorOf(Mode mode);

}  // namespace csedit
