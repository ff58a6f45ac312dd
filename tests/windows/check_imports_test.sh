#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows 7 import check against small programs built here with mingw-w64:
# a clean one passes, and each way of needing a newer Windows is reported.
# Usage: check_imports_test.sh  (needs x86_64-w64-mingw32-gcc-posix)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)" || exit 2
check="$root/tools/check-windows-imports.py"
compiler="${MINGW_CC:-x86_64-w64-mingw32-gcc-posix}"
command -v "$compiler" >/dev/null || { echo "FAIL: $compiler not found"; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/clean.c" <<'C'
#include <windows.h>
int main(void) { FILETIME t; GetSystemTimeAsFileTime(&t); return (int)(t.dwLowDateTime & 1); }
C
cat >"$work/precise_time.c" <<'C'
#define _WIN32_WINNT 0x0602
#include <windows.h>
int main(void) { FILETIME t; GetSystemTimePreciseAsFileTime(&t); return (int)(t.dwLowDateTime & 1); }
C
cat >"$work/crt.c" <<'C'
#include <string.h>
int main(int argc, char** argv) { return (int)strlen(argv[argc - 1]); }
C

# Case: source, extra link flags, expected exit status, text the report must hold.
cases=(
  "clean|                                     |0|0 finding(s)"
  "precise_time|                              |1|KERNEL32.dll!GetSystemTimePreciseAsFileTime, which Windows 7 lacks"
  "crt|-lucrt                                 |1|api-ms-win-crt-"
  "clean|-Wl,--major-subsystem-version,6,--minor-subsystem-version,2|1|Subsystem version 6.2 is above"
)
passed=0 failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r source flags status expected <<<"$entry"
  read -r -a flag_words <<<"$flags"
  exe="$work/case$((passed + failed)).exe"
  if ! "$compiler" -O2 "$work/$source.c" "${flag_words[@]}" -o "$exe" 2>"$work/cc.log"; then
    echo "FAIL: $source $flags does not build: $(cat "$work/cc.log")"; failed=$((failed + 1)); continue
  fi
  report="$(python3 "$check" "$exe")"; actual=$?
  if [ "$actual" = "$status" ] && grep -qF -- "$expected" <<<"$report"; then
    echo "ok: $source ${flags// /}: exit $actual, \"$expected\""; passed=$((passed + 1))
  else
    echo "FAIL: $source ${flags// /}: expected exit $status and \"$expected\", got exit $actual: $report"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
