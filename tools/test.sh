#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: Qt 6 and Qt 5
# builds, the packaging checks of the Qt 6 build (tools/check-packaging.sh),
# the sanitizer build, and the Windows build with its tests under Wine
# (tools/windows-test.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/tools/install-deps.sh" test
export QT_QPA_PLATFORM=offscreen

build_and_test() {
  local name="$1"; shift
  local dir="$root/build/$name"
  echo "=== $name: configure and build"
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "=== $name: tests"
  ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600
}

# The Qt 6 build also compiles the benchmarks, so that they keep building.
build_and_test qt6 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCSEDIT_BENCH=ON
echo "=== packaging: reuse lint, the Debian package with lintian, AppStream, the desktop entry"
bash "$root/tools/check-packaging.sh" "$root/build/qt6"
build_and_test qt5 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORCE_QT5=ON
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test sanitize -DCMAKE_BUILD_TYPE=Debug -DCSEDIT_SANITIZE=ON
echo "=== windows: csedit.exe and its tests under Wine"
bash "$root/tools/windows-test.sh"
echo "=== all builds passed"
