#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the program as a new user would, on an X server of its own: opens
# FILE, presses Ctrl+End, types, presses Ctrl+Home, clicks the save button and
# then "CP1251toUTF8", with real key and mouse events (XTEST). A screenshot is
# taken PAUSE seconds after each action into OUT_FOLDER, and the program's
# CPU time and memory are printed with each step. FILE is saved over: give it
# a copy. How long the window could not paint during such steps is measured
# in-process by bench/jump_bench.
#   bash bench/new_user_trial.sh CSEDIT FILE OUT_FOLDER [PAUSE_SECONDS]
set -euo pipefail
csedit=$1 file=$2 out=$3 pause=${4:-10}
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/../tools/test-common.sh"

work=$(mktemp -d)
at_exit rm -rf "$work"
start_x_server "$work" 10 1920x1080x24
export QT_QPA_PLATFORM=xcb
program=""
at_exit kill_named program

start=$(date +%s.%N)
state() {
  local ticks rss
  ticks=$(awk '{print $14 + $15}' "/proc/$program/stat")
  rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$program/status")
  echo "CPU $(echo "scale=1; $ticks / $(getconf CLK_TCK)" | bc) s, resident $rss MB"
}
say() { printf '%7.2f s  %s  (%s)\n' "$(echo "$(date +%s.%N) - $start" | bc)" "$1" "$(state)"; }

"$csedit" "$file" 2>/dev/null &
program=$!
program_window() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n1; }
has_window() { [ -n "$(program_window)" ]; }
wait_for 120 "the window of $csedit" has_window
window=$(program_window)
say "window mapped"
# No window manager: the keyboard focus is given by hand.
timeout 20 xdotool windowfocus --sync "$window" || fail "the window took no focus within 20 s"
sleep "$pause"
import -window "$window" "$out/0-opened.png"
say "opened"

number=1
step() {
  local name=$1
  shift
  say "$name"
  "$@"
  sleep "$pause"
  import -window "$window" "$out/$number-${name//[^A-Za-z0-9+]/_}.png"
  say "$name: screenshot taken"
  number=$((number + 1))
}
step "Ctrl+End" xdotool key ctrl+End
step "typing int x;" xdotool type --delay 40 "int x;"
step "Ctrl+Home" xdotool key ctrl+Home
step "save button" xdotool mousemove --window "$window" 85 18 click 1
step "CP1251toUTF8" xdotool mousemove --window "$window" 584 26 click 1
say "closing the window"
