# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the program tests after tools/test-common.sh: the windows of the
# real program on the test's X server, found by title, given keys and clicked
# on their toolbar buttons. No window manager runs, so a key goes to a window
# only after the window is given the focus. Uses $started (the program's
# process id), $limit (seconds for a window to take the focus) and $root (the
# source tree).
#
#   windows_named PATTERN        the visible windows of the program whose whole
#                                title matches PATTERN (parentheses escaped)
#   has_window PATTERN           whether there is one
#   key_in PATTERN KEY           the key (xdotool's name) pressed in it
#   click_button PATTERN BUTTON  a click in the middle of a toolbar button,
#                                placed from the toolbar table (src/ui/toolbar.h)

windows_named() { xdotool search --all --onlyvisible --pid "$started" --name "^$1\$" 2>/dev/null; }
has_window() { [ -n "$(windows_named "$1")" ]; }
key_in() {
  local window
  window="$(windows_named "$1" | head -n1)"
  [ -n "$window" ] || fail "no window \"$1\" for the key $2"
  timeout "$limit" xdotool windowfocus --sync "$window" key "$2" ||
    fail "the window \"$1\" took no focus for the key $2 within $limit s"
}
# The panel's frame is 2 pixels, a button 30.
click_button() {
  local place left top window X Y WIDTH HEIGHT SCREEN
  place="$(grep -o "\"$2\", [0-9]*, [0-9]*" "$root/src/ui/toolbar.h" | tr -d ',' | awk '{ print $2, $3 }')"
  [ -n "$place" ] || fail "$2 is not in the toolbar table"
  read -r left top <<<"$place"
  window="$(windows_named "$1" | head -n1)"
  [ -n "$window" ] || fail "no window \"$1\" for a click on $2"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + 2 + left + 15))" "$((Y + 2 + top + 15))" click 1
}
