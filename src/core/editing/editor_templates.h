// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed texts the editing commands put into the editor (UTF-8, TAB is byte 9).
#include <array>
#include <string_view>

namespace csedit {

// The two lines that keep a console program's window open until a key is pressed.
inline constexpr std::string_view kPauseCommentLine = "    //остановка закрытия окна";
inline constexpr std::string_view kPauseLine = "\t\tConsole.ReadKey(); ";

// The console program the template button writes, blanks and TABs included.
inline constexpr std::array<std::string_view, 13> kConsoleProgramTemplate = {
    " using System;",
    "",
    "namespace HelloWorld ",
    "{",
    "  class Program ",
    "  { ",
    "    static void Main(string[] args)",
    "    {  ",
    "\t\tConsole.WriteLine(\"Hello World!\"); ",
    kPauseLine,
    "    } ",
    "  } ",
    "} ",
};

}  // namespace csedit
