#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the Qt 6 build,
# the packaging checks of it (tools/check-packaging.sh), the Qt 5.15 build
# with the sanitizers, and the Windows build with its tests under Wine
# (tools/windows-test.sh). Each build is a preset of CMakePresets.json, in
# build/<preset>. Qt 5.15 is built once, with the sanitizers: a plain build
# of it beside them would find nothing they do not, at the cost of a whole
# build of the tree.
#
# With CI=true (as .ci/run sets it) a compiler warning fails every build
# (CSEDIT_WERROR, passed on to tools/windows-test.sh): the compilers are
# known there. Elsewhere warnings stay warnings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
# Each stage's time, printed at the end: where a new machine's hour goes.
stage_times=()
timed() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  stage_times+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
}

timed packages bash "$root/tools/install-deps.sh" test
export QT_QPA_PLATFORM=offscreen
cd "$root" || exit  # where the presets are
export CSEDIT_WERROR=OFF
[ "${CI:-}" = true ] && CSEDIT_WERROR=ON

configure_and_build() {
  cmake --preset "$1" -DCSEDIT_WERROR="$CSEDIT_WERROR" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
}

build_and_test() {
  local preset="$1"
  echo "=== $preset: configure and build"
  timed "$preset build" configure_and_build "$preset"
  echo "=== $preset: tests"
  timed "$preset tests" ctest --preset "$preset" -j"$jobs"
}

# The Qt 6 build also compiles the benchmarks, so that they keep building.
build_and_test qt6
echo "=== packaging: reuse lint, the Debian package with lintian, AppStream, the desktop entry"
timed packaging bash "$root/tools/check-packaging.sh" "$root/build/qt6"
build_and_test sanitize
echo "=== windows: csedit.exe and its tests under Wine"
timed windows bash "$root/tools/windows-test.sh"
echo "=== all builds passed; seconds per stage:"
printf '%s\n' "${stage_times[@]}"
