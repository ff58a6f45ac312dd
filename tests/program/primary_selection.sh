#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server of its own: a line holding a NUL byte,
# selected with a mouse drag and pasted with the middle button (the X primary
# selection), keeps its NUL byte, as Ctrl+C and Ctrl+V keep it; the save
# button writes the copy byte for byte.
# Usage: primary_selection.sh PATH-TO-CSEDIT
set -uo pipefail
program=$(realpath "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd) || exit 2
source "$root/tools/test-common.sh"
source "$root/tests/program/program_windows.sh"
limit=20  # seconds for the server, a window or the saved file to come
work=$(mktemp -d)
at_exit rm -rf "$work"
start_x_server "$work" "$limit"
started=""
at_exit kill_named started
fail_details() { sed 's/^/  program: /' "$work/program.log" | tail -n 20; }

# The editor's first lines, from the window's top: below the toolbar panel
# (51 pixels) and the splitter's handle (5), a line of 11-point text is about
# 17 pixels high. Far right on a line is past its end.
line1_y=66
line2_y=84
text_right=600

cd "$work" || fail "cannot enter $work"
printf 'a\0b\r\n\r\n' >Nul.cs
printf 'a\0b\r\na\0b\r\n' >expected.cs
"$program" Nul.cs >"$work/program.log" 2>&1 &
started=$!

title='Nul\.cs'
wait_for "$limit" "the window of csedit Nul.cs" has_window "$title"
eval "$(xdotool getwindowgeometry --shell "$(windows_named "$title" | head -n1)")"

# Line 1 selected by a drag from past its end into the gutter, left of its start.
xdotool mousemove "$((X + text_right))" "$((Y + line1_y))" mousedown 1
xdotool mousemove "$((X + 40))" "$((Y + line1_y))" sleep 0.2 mousemove "$((X + 5))" "$((Y + line1_y))" mouseup 1
xdotool mousemove "$((X + text_right))" "$((Y + line2_y))" click 2
click_button "$title" saveButton

saved() { cmp -s Nul.cs expected.cs; }
poll "$limit" saved || fail "Nul.cs is not the line and its copy: $(od -c Nul.cs | head -n 3)"
echo "ok: the middle button pastes the selected line with its NUL byte"
