#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program of a build tree (what tools/run.sh and the presets start) has the
# shipped word list key_c#.ini beside it, byte for byte, as the installed one
# does; started on an X server of its own, it completes from that list: the
# letters Con and Ctrl+Space, then Enter, give Console (without the list the
# word becomes "using"), judged by the bytes the save button writes.
# Usage: build_tree_word_list.sh PATH-TO-CSEDIT
set -uo pipefail
program=$(realpath "$1")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd) || exit 2
source "$root/tools/test-common.sh"
source "$root/tests/program/program_windows.sh"
limit=30  # seconds for a window, or for the saved bytes, to come
work=$(mktemp -d)
at_exit rm -rf "$work"

word_list="$(dirname "$program")/key_c#.ini"
cmp -s "$word_list" "$root/resources/key_c#.ini" ||
  fail "$word_list is not the shipped resources/key_c#.ini ($(ls -l "$word_list" 2>&1))"
echo "ok: the shipped key_c#.ini is beside $program"

start_x_server "$work" "$limit"
started=""
at_exit kill_named started
cd "$work" || fail "cannot enter $work"
printf 'class Hello {}\r\n' >Hello.cs
"$program" Hello.cs >program.log 2>&1 &
started=$!
wait_for "$limit" "the window of csedit Hello.cs" has_window "Hello\\.cs"

key_in "Hello\\.cs" ctrl+End  # EditorBottom in the key table
xdotool key Return
xdotool type --delay 20 Con
xdotool key ctrl+space Return
click_button "Hello\\.cs" saveButton
printf 'class Hello {}\r\nConsole\r\n' >expected.cs
saved() { cmp -s Hello.cs expected.cs; }
fail_details() { echo "Hello.cs holds:"; od -c Hello.cs | head -n 5; }
wait_for "$limit" "Hello.cs with the completed word Console" saved
echo "ok: Con and Ctrl+Space, Enter completed Console from the list; the save wrote it"
echo "all passed"
