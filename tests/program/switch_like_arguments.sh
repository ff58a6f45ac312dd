#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server of its own, started with arguments that look
# like the toolkit's own switches: argument 1 is still the file it opens (the
# title shows it), and the window still comes up on that server.
# Usage: switch_like_arguments.sh PATH-TO-CSEDIT
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/test-common.sh"
limit=20  # seconds for the server or a window to come
work=$(mktemp -d)
at_exit rm -rf "$work"
start_x_server "$work" "$limit"
started=""
at_exit kill_named started

# Whether the process has a visible window (in $window) or has ended.
window_or_end() {
  window=$(xdotool search --all --onlyvisible --pid "$1" --name "" 2>/dev/null | head -n1)
  [ -n "$window" ] || ! kill -0 "$1" 2>/dev/null
}
# The title of the visible window of a process, once it has one.
window_title() {
  local window=""
  poll "$limit" window_or_end "$1" && [ -n "$window" ] && xdotool getwindowname "$window"
}

passed=0
failed=0
cd "$work" || fail "cannot enter $work"
# Each case: the arguments; the first is the name of a file that exists.
for arguments in "-qwindowtitle two.cs" "-platform offscreen" "-style fusion" "-reverse"; do
  read -r -a words <<<"$arguments"
  printf 'class Two {}\r\n' >"$work/${words[0]}"
  "$program" "${words[@]}" >"$work/program.log" 2>&1 &
  started=$!
  title=$(window_title "$started") || title="(no window)"
  kill "$started" 2>/dev/null
  wait "$started" 2>/dev/null
  started=""
  if [ "$title" = "${words[0]}" ]; then
    echo "ok: csedit $arguments shows the window \"$title\""
    passed=$((passed + 1))
  else
    echo "FAIL: csedit $arguments: expected the window \"${words[0]}\", got \"$title\""
    sed 's/^/  program: /' "$work/program.log" | tail -n 20
    sed 's/^/  X server: /' "$work/xvfb.log" | tail -n 20
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
