# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: an X server of its own (Xvfb) for a script that drives a real
# window, and the script's failure exit.
#
#   fail MESSAGE...                 prints FAIL: MESSAGE and exits 1
#   wait_for SECONDS WHAT COMMAND... polls COMMAND every 0.1 s for up to
#                                   SECONDS; fails naming WHAT if it never holds
#   start_x_server FOLDER SECONDS   starts Xvfb (1024x768) with its files in
#                                   FOLDER, waits for it at most SECONDS and
#                                   exports DISPLAY; the server's process id
#                                   is in $x_server_pid
#   stop_x_server                   ends it (for the caller's cleanup trap)

fail() {
  echo "FAIL: $*"
  exit 1
}

wait_for() {
  local seconds="$1" what="$2"
  shift 2
  local tries
  for tries in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what did not come within $seconds s"
}

x_server_pid=""

start_x_server() {
  local folder="$1" seconds="$2"
  # -noreset: without it the server resets whenever its last client goes, and
  # a program that connects during the reset is refused ("could not connect").
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
  x_server_pid=$!
  local tries
  for tries in $(seq $((seconds * 10))); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  [ -s "$folder/display" ] || fail "the X server did not start within $seconds s: $(cat "$folder/xvfb.log")"
  export DISPLAY=":$(head -n1 "$folder/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

stop_x_server() {
  [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null
  x_server_pid=""
}
