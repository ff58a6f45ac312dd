#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine the way the cross-compiled tests need it:
# a Wine prefix of its own, no Mono or Gecko offers, no host menu entries, and
# the toolkit's and the compiler's DLL folders on the Windows search path.
# The test build uses it as the emulator of its test programs.
#
#   tools/windows-wine-exec.sh [--prefix DIR] [--dlls DIR:DIR...] PROGRAM.exe [ARGS...]
#   tools/windows-wine-exec.sh [--prefix DIR] --init
#
# CSEDIT_WINEPREFIX, when set, wins over --prefix. A missing prefix is made
# first (bounded: CSEDIT_WINEBOOT_LIMIT seconds, default 300); --init only
# makes it. Two callers never make one prefix at once (a lock beside it).
set -uo pipefail

prefix=""
dlls=""
init=0
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --dlls) dlls="$2"; shift 2 ;;
    --init) init=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
prefix="${CSEDIT_WINEPREFIX:-$prefix}"
[ -n "$prefix" ] || { echo "windows-wine-exec: no Wine prefix (--prefix or CSEDIT_WINEPREFIX)" >&2; exit 2; }
[ "$init" = 1 ] || [ $# -gt 0 ] || { echo "usage: $0 [--prefix DIR] [--dlls DIRS] PROGRAM [ARGS...] | --init" >&2; exit 2; }
command -v wine >/dev/null || { echo "windows-wine-exec: wine not found (Debian: wine, wine64)" >&2; exit 2; }

source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
use_wine "$prefix"

# Wine maps the host's root to drive Z:, and its search path takes Windows names.
windows_path() { local p; p="$(realpath -m "$1")"; printf 'Z:%s' "${p//\//\\}"; }
search=""
IFS=':' read -r -a folders <<<"$dlls"
for folder in "${folders[@]}"; do
  [ -n "$folder" ] && search="${search:+$search;}$(windows_path "$folder")"
done
export WINEPATH="$search${WINEPATH:+;$WINEPATH}"

make_wine_prefix "${CSEDIT_WINEBOOT_LIMIT:-300}" "$prefix.boot.log" || exit 2
[ "$init" = 1 ] && exit 0
exec wine "$@"
