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
# inside the tree, made on the first run); the toolkit's own (tools/windows-sdk.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build/windows/test"
jobs="${CSEDIT_JOBS:-2}"
limit_server=20  # seconds for the X server to come
log() { echo "[windows-test] $*" >&2; }
times=()
timed() {
  local name="$1" start=$SECONDS; shift
  "$@"
  times+=("$name $((SECONDS - start)) s")
  log "$name: $((SECONDS - start)) s"
}

bash "$root/tools/install-deps.sh" test
source "$root/tools/wine-env.sh"

# The tree's Wine prefix unless another is named; the tests find it in CSEDIT_WINEPREFIX.
export CSEDIT_WINEPREFIX="${CSEDIT_WINEPREFIX:-$tree/wine-prefix}"

work="$(mktemp -d)"
server=""
# Keeps the stage's own status: a Wine server that a test has already stopped
# makes "wineserver -k" fail, which must neither fail a passed stage nor leave
# the X server running.
cleanup() {
  local status=$?
  set +e
  log "times: ${times[*]}"
  if [ -f "$CSEDIT_WINEPREFIX/system.reg" ]; then
    WINEPREFIX="$CSEDIT_WINEPREFIX" timeout 20 wineserver -k 2>/dev/null
  fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

sdk_dir() { sdk="$(bash "$root/tools/windows-sdk.sh" | tail -n1)"; }
timed sdk sdk_dir
timed configure cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$sdk" \
  -DFORCE_QT5=ON -DCSEDIT_TESTS=ON -DCSEDIT_TEST_WINEPREFIX="$CSEDIT_WINEPREFIX" >/dev/null
timed csedit.exe cmake --build "$tree" --target csedit -j"$jobs"
timed test-programs cmake --build "$tree" -j"$jobs"
timed deploy cmake --install "$tree" --prefix "$tree/deploy" --strip >/dev/null

timed wineboot bash "$root/tools/windows-wine-exec.sh" --init

# One X server for the whole stage: console windows and the program's window.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq $((limit_server * 10))); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { log "the X server did not start within $limit_server s: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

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
  CSEDIT_WINE_WINDOWS="$version" ctest --test-dir "$tree" --output-on-failure --timeout 600 "$@"
}
timed tests-win10 test_as win10
# The deployed folder and the installer are made once.
timed tests-win7 test_as win7 -L wine -FS 'windows_deployed|windows_installer'
as_windows win10
