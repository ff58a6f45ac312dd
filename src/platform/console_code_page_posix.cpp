// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's code page on POSIX systems: terminals and bash take UTF-8.
#include "platform/console_code_page.h"

namespace platform {

unsigned ConsoleCodePage() { return kUtf8CodePage; }

std::optional<std::string> ToConsoleCodePage(std::string_view utf8) { return std::string(utf8); }


std::string FromConsoleCodePage(std::string_view bytes) { return std::string(bytes); }

}  // namespace platform
