#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a deployed csedit.exe under Wine on an X server of its own, as a user
# would: `csedit.exe Hello.cs` in the file's folder. Passes when a window titled
# "Hello.cs" comes up; optionally saves a picture of the screen.
#
#   tools/windows-wine-run.sh DEPLOYED-FOLDER [SCREENSHOT.png]
#
# CSEDIT_WINE_DPI sets the screen's dots per inch for this run (default 96,
# 100 %; 144 is 150 %); the prefix is set back to 96 afterwards. Wine runs as
# the users' Windows (tools/wine-env.sh).
#
# Needs wine (Debian's wine, wine64), Xvfb, xdotool and ImageMagick's import
# for the picture. The Wine prefix is a folder of its own (CSEDIT_WINEPREFIX,
# default ~/.cache/csedit/wine-prefix), made on the first run.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../tests/windows/wine_common.sh"
use_deployed_folder "${1:?usage: $0 DEPLOYED-FOLDER [SCREENSHOT.png]}"
screenshot="${2:+$(realpath -m "$2")}"
dpi="${CSEDIT_WINE_DPI:-96}"

program=""
fail_details() { [ -s "$work/wine.log" ] && tail -n 20 "$work/wine.log"; }

# An X server of its own, whatever display the caller has.
unset DISPLAY
[ -f "$WINEPREFIX/system.reg" ] || echo "making the Wine prefix $WINEPREFIX"
open_wine_test wine.log Xvfb xdotool
put_back_dpi() { [ "$dpi" = 96 ] || set_wine_dpi 96; }
at_exit put_back_dpi
at_exit kill_named program
set_wine_dpi "$dpi" || fail "could not set $dpi dots per inch"

# The file the program is started with, typed as a relative name in its folder.
printf 'using System;\r\n\r\nclass Hello\r\n{\r\n    static void Main()\r\n    {\r\n        Console.WriteLine("Hello");\r\n    }\r\n}\r\n' >"$work/Hello.cs"
cd "$work" || fail "cannot enter $work"
# In a Wine desktop of the screen's size, Wine manages the windows as Windows
# does (maximising, the title bar with the icon): the X server runs no window manager.
wine explorer /desktop=csedit,1024x768 "$folder/csedit.exe" Hello.cs >"$work/wine.log" 2>&1 &
program=$!

# Whether the window has come (in $window); the run fails when csedit.exe ends first.
window=""
has_window() {
  window=$(xdotool search --onlyvisible --name '^Hello\.cs$' 2>/dev/null | head -n1)
  [ -n "$window" ] && return 0
  kill -0 "$program" 2>/dev/null || fail "csedit.exe ended before its window came"
  return 1
}
poll "$limit_window" has_window || fail "no window titled Hello.cs within $limit_window s (windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
title=$(xdotool getwindowname "$window")
[ "$title" = "Hello.cs" ] || fail "the window's title is \"$title\", not \"Hello.cs\""
ok "csedit.exe Hello.cs shows the window \"$title\""

if [ -n "$screenshot" ]; then
  # The toolbar pictures and the editor paint a moment after the window maps.
  sleep 3
  mkdir -p "$(dirname "$screenshot")"
  import -window root "$screenshot" || fail "import could not take the screenshot"
  ok "screenshot in $screenshot"
fi
