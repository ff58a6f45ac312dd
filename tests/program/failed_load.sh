#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, on an X server of its own, given a file it cannot hold:
# its data is limited (prlimit) to what it needs without the file and the
# file's size once more, while the text and its colours need twice that. The
# user is told, the window shows no file, and the save button asks for a name
# instead of writing the empty editor over the file; a file opened through the
# dialog that fails the same way leaves the file shown before as it was.
# Usage: failed_load.sh PATH-TO-CSEDIT
set -uo pipefail
program=$(realpath "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd) || exit 2
source "$root/tools/test-common.sh"
source "$root/tests/program/program_windows.sh"
limit=30  # seconds for a window to come
size_mb=100
work=$(mktemp -d)
at_exit rm -rf "$work"

start_x_server "$work" "$limit"
started=""
at_exit kill_named started
# Titles below are patterns: the parentheses of the caption are escaped.
layout_caption="Простой редактор C# файлов \\(Win7-10\\)"

cd "$work" || fail "cannot enter $work"
yes '    Console.WriteLine("Привет"); // строка' | head -c "${size_mb}M" >Big.cs
printf 'class Old {}\r\n' >Old.cs
big_sum=$(md5sum <Big.cs)

start() {
  "$@" >>"$work/program.log" 2>&1 &
  started=$!
}
stop() {
  kill "$started" 2>/dev/null
  wait "$started" 2>/dev/null
  started=""
}

# What the program holds without the file.
start "$program" Old.cs
wait_for "$limit" "the window of csedit Old.cs" has_window "Old\\.cs"
base_kb=$(awk '/^VmData:/ { print $2 }' "/proc/$started/status")
stop
[ -n "$base_kb" ] || fail "no VmData for csedit"
data_limit=$(((base_kb + size_mb * 1024) * 1024))

# --- Named on the command line ----------------------------------------------
start prlimit --data="$data_limit" "$program" Big.cs
# The error dialog's title is the program's name.
wait_for "$limit" "the error dialog" has_window csedit
echo "ok: csedit Big.cs with $((data_limit >> 20)) MB of data reports the failed load"
key_in csedit Return
wait_for "$limit" "the window with the layout's caption" has_window "$layout_caption"
echo "ok: the window shows no file"
click_button "$layout_caption" saveButton
wait_for "$limit" "the save dialog" has_window "Save file as"
key_in "Save file as" Escape
[ "$(md5sum <Big.cs)" = "$big_sum" ] || fail "Big.cs changed"
echo "ok: the save button asks for a name; Big.cs keeps every byte"
stop

# --- Opened through the dialog --------------------------------------------------
start prlimit --data="$data_limit" "$program" Old.cs
wait_for "$limit" "the window of csedit Old.cs" has_window "Old\\.cs"
click_button "Old\\.cs" openButton
wait_for "$limit" "the open dialog" has_window "Open existing file"
key_in "Open existing file" ctrl+a
xdotool type --delay 10 "$work/Big.cs"
xdotool key Return
wait_for "$limit" "the error dialog" has_window csedit
key_in csedit Return
wait_for "$limit" "the window titled Old.cs again" has_window "Old\\.cs"
# A line typed, then saved: the save goes to Old.cs, not to Big.cs.
key_in "Old\\.cs" ctrl+End
xdotool key Return
xdotool type --delay 10 "// typed"
click_button "Old\\.cs" saveButton
saved() { [ "$(cat Old.cs)" = "$(printf 'class Old {}\r\n// typed\r\n')" ]; }
wait_for "$limit" "the typed line in Old.cs" saved
[ "$(md5sum <Big.cs)" = "$big_sum" ] || fail "Big.cs changed"
echo "ok: a failed open keeps Old.cs as the file shown and saved; Big.cs keeps every byte"
stop
echo "all passed"
