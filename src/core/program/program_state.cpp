// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program state's storage.
#include "core/program/program_state.h"

namespace csedit {

Mode PlatformMode = BuiltPlatformMode();
std::string PathSeparator;
std::string ProgramPath;
std::string CurrentFileName;

}  // namespace csedit
