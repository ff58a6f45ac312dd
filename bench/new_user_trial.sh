#!/usr/bin/env bash
# Tries the program as a new user would, on an X server of its own: opens
# FILE, presses Ctrl+End, types, presses Ctrl+Home, clicks the save button and
# then "CP1251toUTF8", while window_ping checks every 20 ms that the window
# still answers its window system (a window that does not answer does not
# paint either). FILE is saved over: give it a copy.
#   bash bench/new_user_trial.sh CSEDIT WINDOW_PING FILE [SECONDS_PER_STEP]
set -euo pipefail
csedit=$1 ping=$2 file=$3 pause=${4:-15}

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb=$!
cleanup() {
  [[ -n ${program:-} ]] && kill "$program" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s $number_file ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$number_file") QT_QPA_PLATFORM=xcb

start=$(date +%s.%N)
say() { printf '%6.1f s  %s\n' "$(echo "$(date +%s.%N) - $start" | bc)" "$*"; }

"$csedit" "$file" 2>/dev/null &
program=$!
say "started csedit $file (pid $program)"
window=$(xdotool search --sync --onlyvisible --pid "$program" | head -n1)
say "window mapped"
# No window manager: the keyboard focus is given by hand; keys and clicks
# then go through XTEST like a real keyboard and mouse.
xdotool windowfocus --sync "$window"
"$ping" "$program" 100000 > >(while read -r line; do say "ping: $line"; done) &
pinger=$!
sleep "$pause"

step() {
  say "$1"
  shift
  "$@"
  sleep "$pause"
}
step "Ctrl+End" xdotool key ctrl+End
step "typing \"int x;\"" xdotool type --delay 50 "int x;"
step "Ctrl+Home" xdotool key ctrl+Home
step "click on the save button" xdotool mousemove --window "$window" 85 18 click 1
step "click on CP1251toUTF8" xdotool mousemove --window "$window" 584 26 click 1
say "closing the window"
kill "$program"
wait "$pinger" 2>/dev/null || true
program=
