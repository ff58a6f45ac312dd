# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests and the screenshot tool (tools/windows-wine-run.sh):
# Wine as they use it, the opening that every script driving Windows programs
# under Wine on a screen shares, and what every test script shares
# (tools/test-common.sh: fail, bounded waits, the X server, the clean-up at
# exit).

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/test-common.sh"
use_wine "$(default_wine_prefix)"

# How long the tests under Wine wait at most.
limit_server=20   # seconds for the X server
limit_prefix=180  # seconds for Wine to make a new prefix
limit_window=90   # seconds for a program's window (Wine starts slowly on a busy machine)

ok() { echo "ok: $*"; }

# Ends a test that cannot run here (status 2, not a failure of what it tests).
#   cannot_run MESSAGE...
cannot_run() {
  echo "FAIL: $*"
  exit 2
}

# Sets $folder to the deployed folder a test of csedit.exe is given, as an
# absolute path; the test cannot run without csedit.exe in it.
#   use_deployed_folder FOLDER
use_deployed_folder() {
  folder="$(realpath "$1")" && [ -f "$folder/csedit.exe" ] || cannot_run "no csedit.exe in ${folder:-$1}"
}

# What a Windows console program (cmd, reg) writes into a pipe is in the
# console's code page, 866 on a Russian Windows: as UTF-8 for the checks.
from_console() { iconv -f CP866 -t UTF-8; }

# Makes the prefix when it is missing (about 20 s; more on a busy machine).
#   make_prefix_or_fail SECONDS LOG
make_prefix_or_fail() { make_wine_prefix "$@" || fail "no Wine prefix (see above)"; }

# An X server of the test's own unless the caller gives one in DISPLAY.
#   x_server_unless_given FOLDER SECONDS
x_server_unless_given() { [ -n "${DISPLAY:-}" ] || start_x_server "$@"; }

# The opening of a test that drives Windows programs under Wine on a screen.
# It cannot run without wine, wineserver and each TOOL. Windows programs get
# neither the caller's Qt platform nor its Wayland display. Its files go into
# a folder of its own, $work, removed at its exit, after Wine has stopped and
# after the clean-up steps the test adds (at_exit) once it is open. The screen
# is an X server of its own unless DISPLAY names one; the Wine prefix is made
# when it is missing, wineboot writing into $work/LOG-NAME (the test's
# fail_details, defined before, may show it).
#   open_wine_test LOG-NAME TOOL...
open_wine_test() {
  local log="$1" tool
  shift
  for tool in wine wineserver "$@"; do
    command -v "$tool" >/dev/null || cannot_run "$tool not found"
  done
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  work="$(mktemp -d)" || fail "no temporary folder"
  at_exit rm -rf "$work"
  at_exit stop_wine
  x_server_unless_given "$work" "$limit_server"
  make_prefix_or_fail "$limit_prefix" "$work/$log"
}
