#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux installation (what the Debian package holds): the program and its
# word list key_c#.ini in /usr/lib/csedit, and /usr/bin/csedit a relative link
# to the program. Started through the link, the program reads the word list
# beside its resolved path (seen in its system calls).
# Usage: installed_layout.sh BUILD-TREE
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" || exit 2
root="$(cd "$here/../.." && pwd)" || exit 2
tree="$(realpath "${1:?usage: $0 BUILD-TREE}")"
limit=30  # seconds for the program to read its word list
command -v strace >/dev/null || { echo "FAIL: strace not found"; exit 2; }

source "$root/tools/test-common.sh"

work="$(mktemp -d)"
at_exit rm -rf "$work"
started=""
# strace stays while its program runs: end the program, then strace ends.
stop_traced() {
  [ -n "$started" ] || return 0
  kill $(pgrep -P "$started") "$started" 2>/dev/null
  wait "$started" 2>/dev/null
}
at_exit stop_traced

DESTDIR="$work/root" cmake --install "$tree" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
program_folder="$work/root/usr/lib/csedit"
link="$work/root/usr/bin/csedit"
[ -x "$program_folder/csedit" ] || fail "no program in /usr/lib/csedit"
cmp -s "$program_folder/key_c#.ini" "$root/resources/key_c#.ini" || fail "no word list key_c#.ini beside the program"
[ -L "$link" ] || fail "/usr/bin/csedit is not a link"
[ "$(readlink "$link")" = "../lib/csedit/csedit" ] || fail "/usr/bin/csedit points to $(readlink "$link")"
echo "ok: /usr/lib/csedit/csedit with key_c#.ini beside it; /usr/bin/csedit -> ../lib/csedit/csedit"

# Through the link, as the menu entry or a shell starts it.
QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$work/trace" "$link" >"$work/program.log" 2>&1 &
started=$!
word_list_read() { grep -qF "\"$program_folder/key_c#.ini\", O_RDONLY" "$work/trace" 2>/dev/null &&
  ! grep -F "\"$program_folder/key_c#.ini\"" "$work/trace" | grep ' = -1 ' >/dev/null; }
# The test fails at once when the program ends before it has read it.
word_list_read_while_running() {
  word_list_read && return 0
  kill -0 "$started" 2>/dev/null || fail "the program ended before it read its word list: $(cat "$work/program.log")"
  return 1
}
poll "$limit" word_list_read_while_running || fail "the program started through /usr/bin/csedit did not open /usr/lib/csedit/key_c#.ini within $limit s"
echo "ok: started through /usr/bin/csedit, the program read /usr/lib/csedit/key_c#.ini"
