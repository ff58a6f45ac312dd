# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests: Wine as they use it, and what every test
# script shares (tools/test-common.sh: fail, bounded waits, the X server, the
# clean-up at exit).

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine-env.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/test-common.sh"
use_wine "$(default_wine_prefix)"

# What a Windows console program (cmd, reg) writes into a pipe is in the
# console's code page, 866 on a Russian Windows: as UTF-8 for the checks.
from_console() { iconv -f CP866 -t UTF-8; }

# Makes the prefix when it is missing (about 20 s; more on a busy machine).
#   make_prefix_or_fail SECONDS LOG
make_prefix_or_fail() { make_wine_prefix "$@" || fail "no Wine prefix (see above)"; }

# An X server of the test's own unless the caller gives one in DISPLAY.
#   x_server_unless_given FOLDER SECONDS
x_server_unless_given() { [ -n "${DISPLAY:-}" ] || start_x_server "$@"; }
