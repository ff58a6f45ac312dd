// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code page in which the system's console, and with it the command
// interpreter reading a batch file, takes text.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The number of the UTF-8 code page in Windows numbering.
inline constexpr unsigned kUtf8CodePage = 65001;

// Windows: the console's OEM code page of this machine (GetOEMCP: 866 on a
// Russian Windows, 437 on an American one), which every new console window
// starts in and cmd reads a batch file in. Elsewhere consoles take UTF-8.
unsigned ConsoleCodePage();

// A UTF-8 text in the bytes of that code page. Nothing when a character has no
// exact place there: no best-fit stand-in ("é" never becomes "e") and no
// default character ("?").
std::optional<std::string> ToConsoleCodePage(std::string_view utf8);

// Bytes in that code page (what a console program printed) as UTF-8.
std::string FromConsoleCodePage(std::string_view bytes);

}  // namespace platform
