# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test, stage and benchmark scripts (the program tests, the
# Windows stage and its tests, the Windows release, the benchmarks): their
# failure exit, bounded waits, an X server of their own, the clean-up at their
# exit and the timing of their steps. Every wait here is bounded.
#
#   fail MESSAGE...                 prints FAIL: MESSAGE, then what the script's
#                                   fail_details prints when it defines one,
#                                   and exits 1
#   log MESSAGE...                  prints [SCRIPT] MESSAGE on stderr
#   poll SECONDS COMMAND...         polls COMMAND every 0.1 s for up to
#                                   SECONDS; returns 1 if it never holds
#   wait_for SECONDS WHAT COMMAND... polls COMMAND every 0.1 s for up to
#                                   SECONDS; fails naming WHAT if it never holds
#   holds SECONDS COMMAND...        whether COMMAND holds at each check, every
#                                   0.1 s for SECONDS; returns 1 at the first
#                                   check it does not hold
#   at_exit COMMAND [ARGUMENT]...   a step of the clean-up: the steps run at
#                                   the script's exit, the last added first,
#                                   each whether or not the one before
#                                   succeeded, then the X server stops; the
#                                   script keeps its exit status (and sets no
#                                   EXIT trap of its own)
#   start_x_server FOLDER SECONDS [SCREEN]
#                                   starts Xvfb (SCREEN: 1024x768x24 unless
#                                   named) with its files in FOLDER, waits for
#                                   it at most SECONDS, exports DISPLAY and
#                                   stops it at exit, after the steps of
#                                   at_exit (the programs on it end first);
#                                   its process id is in $x_server_pid
#   stop_x_server                   ends it before the exit
#   kill_named VARIABLE             ends the process whose id the variable
#                                   holds, if any: "at_exit kill_named program"
#                                   ends the one started last
#   timed NAME COMMAND [ARGUMENT]... runs the command and logs how long it
#                                   took; "NAME N s" is added to $timings

fail() {
  echo "FAIL: $*"
  if declare -F fail_details >/dev/null; then fail_details; fi
  exit 1
}

log() { echo "[$(basename "$0" .sh)] $*" >&2; }

# poll SECONDS COMMAND...: whether COMMAND held within SECONDS.
poll() {
  local seconds="$1" tries
  shift
  for tries in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

wait_for() {
  local seconds="$1" what="$2"
  shift 2
  poll "$seconds" "$@" || fail "$what did not come within $seconds s"
}

holds() {
  local seconds="$1" tries
  shift
  for tries in $(seq $((seconds * 10))); do
    "$@" || return 1
    sleep 0.1
  done
}

exit_steps=()
at_exit() {
  local step
  printf -v step '%q ' "$@"
  exit_steps+=("$step")
  trap run_exit_steps EXIT
}
run_exit_steps() {
  local status=$? i
  set +e
  for ((i = ${#exit_steps[@]} - 1; i >= 0; i--)); do
    eval "${exit_steps[i]}"
  done
  stop_x_server
  exit "$status"
}

x_server_pid=""
start_x_server() {
  local folder="$1" seconds="$2" screen="${3:-1024x768x24}"
  # -noreset: without it the server resets whenever its last client goes, and
  # a program that connects during the reset is refused ("could not connect").
  # -displayfd: the server picks a free display number and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
  x_server_pid=$!
  trap run_exit_steps EXIT
  poll "$seconds" test -s "$folder/display" ||
    fail "the X server did not start within $seconds s: $(cat "$folder/xvfb.log")"
  export DISPLAY=":$(head -n1 "$folder/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
stop_x_server() {
  [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null
  x_server_pid=""
}

kill_named() {
  local pid="${!1:-}"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  return 0
}

timings=()
timed() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  local status=$?
  timings+=("$name $((SECONDS - start)) s")
  log "$name: $((SECONDS - start)) s"
  return "$status"
}
