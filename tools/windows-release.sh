#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes what a Windows user downloads: builds (or reuses) the Windows toolkit,
# cross-builds csedit.exe against it, deploys it into a folder that runs on its
# own, checks that nothing in that folder needs more than Windows 7, and packs
# the folder into build/windows/csedit-<version>-win64.zip, and makes the NSIS
# installer build/windows/csedit-<version>-win64-setup.exe from the same folder.
# Environment: CSEDIT_JOBS (default 2); the toolkit's own (tools/windows-sdk.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/windows"
tree="$out/cmake"
jobs="${CSEDIT_JOBS:-2}"
log() { echo "[windows-release] $*" >&2; }
timed() {
  local name="$1" start=$SECONDS; shift
  "$@"
  log "$name: $((SECONDS - start)) s"
}

# Debian's package for a command that is missing.
need() {
  local command="$1" package="$2"
  command -v "$command" >/dev/null && return 0
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y --no-install-recommends "$package"
  else sudo apt-get install -y --no-install-recommends "$package"; fi
}

sdk="$("$root/tools/windows-sdk.sh" | tail -n1)"
need cmake cmake
need makensis nsis

timed configure cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$sdk" \
  -DFORCE_QT5=ON -DCSEDIT_TESTS=OFF >/dev/null
timed csedit.exe cmake --build "$tree" --target csedit -j"$jobs"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")"
name="csedit-$version-win64"
folder="$out/$name"
rm -rf "$folder" "$out/$name.zip"
timed deploy cmake --install "$tree" --prefix "$folder" --strip >/dev/null
python3 "$root/tools/check-windows-imports.py" "$folder"

# The zip holds the folder itself, so that unpacking gives one csedit-<version>-win64 folder.
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")

setup="$out/$name-setup.exe"
timed installer "$root/tools/windows-installer.sh" "$folder" "$version" "$setup" >/dev/null
log "folder $(du -sh "$folder" | cut -f1), zip $(du -h "$out/$name.zip" | cut -f1), installer $(du -h "$setup" | cut -f1)"
echo "$out/$name.zip"
echo "$setup"
