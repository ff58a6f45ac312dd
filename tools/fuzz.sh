#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (fuzz/) on the tree's core with clang, the
# preset fuzz in build/fuzz, and runs each for a bounded time. The corpus,
# the logs and what a fuzzer finds are written to build/fuzz.
#   bash tools/fuzz.sh [seconds-per-target]   (default 60)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
out="$root/build/fuzz"  # the binary folder of the preset fuzz
bash "$root/tools/install-deps.sh" test
cd "$root" || exit  # where the presets are
# A build/fuzz configured from another source folder (fuzz/ alone, as the
# fuzzers were once built) is configured anew; its corpus stays.
cache="$out/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$cache"; then
  rm -rf "$cache" "$out/CMakeFiles"
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
status=0
for target in "$out"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  echo "=== $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$out/$name-" "$corpus" 2>"$out/$name.log"; then
    echo "$name FAILED: see build/fuzz/$name.log"
    status=1
  fi
  tail -n 2 "$out/$name.log"
done
exit $status
