#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows stage of the test run: builds (or reuses) the Windows toolkit,
# cross-builds csedit.exe and the Windows test programs in build/windows/test,
# deploys the program into build/windows/test/deploy, and runs the tree's
# tests (tests/windows/CMakeLists.txt) under Wine on one Xvfb display, Wine
# running as a Russian Windows (tools/wine-env.sh): first all of them as
# Windows 10, then those that start Wine again as Windows 7.
# Prints the time of each step.
#
# Environment: CSEDIT_JOBS (default 2); CSEDIT_WINEPREFIX (default: a prefix
# inside the tree, made on the first run); CSEDIT_WERROR=ON makes compiler
# warnings errors (tools/test.sh sets it in CI); the toolkit's own
# (tools/windows-sdk.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build/windows/test"  # the binary folder of the preset windows-test
jobs="${CSEDIT_JOBS:-2}"
limit_server=20  # seconds for the X server to come

bash "$root/tools/install-deps.sh" test
source "$root/tools/wine-env.sh"
source "$root/tools/test-common.sh"
cd "$root" || exit  # where the presets are (CMakePresets.json)

# The tree's Wine prefix unless another is named; the tests find it in CSEDIT_WINEPREFIX.
export CSEDIT_WINEPREFIX="${CSEDIT_WINEPREFIX:-$tree/wine-prefix}"

# The clean-up keeps the stage's own status: a Wine server that a test has
# already stopped makes "wineserver -k" fail, which must neither fail a passed
# stage nor leave the X server running.
work="$(mktemp -d)"
at_exit rm -rf "$work"
at_exit stop_wine "$CSEDIT_WINEPREFIX"
log_timings() { log "times: ${timings[*]}"; }
at_exit log_timings

sdk_dir() { CSEDIT_WINSDK="$(bash "$root/tools/windows-sdk.sh" | tail -n1)"; export CSEDIT_WINSDK; }
timed sdk sdk_dir
timed configure cmake --preset windows-test -DCSEDIT_TEST_WINEPREFIX="$CSEDIT_WINEPREFIX" \
  -DCSEDIT_WERROR="${CSEDIT_WERROR:-OFF}" >/dev/null
timed csedit.exe cmake --build --preset windows-test --target csedit -j"$jobs"
timed test-programs cmake --build --preset windows-test -j"$jobs"
timed deploy cmake --install "$tree" --prefix "$tree/deploy" --strip >/dev/null

timed wineboot bash "$root/tools/windows-wine-exec.sh" --init

# One X server for the whole stage: console windows and the program's window.
start_x_server "$work" "$limit_server"

# Wine stays up between the tests instead of starting again for each one. Its
# service processes start with the first program and stay too: started here,
# they do not hold a test's output open (ctest would wait for its end).
WINEPREFIX="$CSEDIT_WINEPREFIX" wineserver -p
timed wine-start bash "$root/tools/windows-wine-exec.sh" cmd /c exit 0 </dev/null >/dev/null 2>&1

# The Windows version Wine reports, set in the prefix for every test after
# it; the tests find it in CSEDIT_WINE_WINDOWS. In a subshell: the build
# keeps the caller's locale.
as_windows() { (use_wine "$CSEDIT_WINEPREFIX" && set_wine_windows "$1"); }
test_as() {
  local version="$1"
  shift
  as_windows "$version"
  CSEDIT_WINE_WINDOWS="$version" ctest --preset windows-test "$@"
}
timed tests-win10 test_as win10
# The deployed folder and the installer are made once.
timed tests-win7 test_as win7 -L wine -FS 'windows_deployed|windows_installer'
as_windows win10
