# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests: Wine as they use it, and a bounded wait.
# The sourcing script defines fail MESSAGE (it must end the script).

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env.sh"
use_wine "$(default_wine_prefix)"

# What a Windows console program (cmd, reg) writes into a pipe is in the
# console's code page, 866 on a Russian Windows: as UTF-8 for the checks.
from_console() { iconv -f CP866 -t UTF-8; }

# Polls a command every 0.1 s for up to SECONDS; fails naming what did not come.
#   wait_for SECONDS WHAT COMMAND...
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what did not come within $seconds s"
}

# Makes the prefix when it is missing (about 20 s; more on a busy machine).
#   make_prefix_or_fail SECONDS LOG
make_prefix_or_fail() { make_wine_prefix "$@" || fail "no Wine prefix (see above)"; }
