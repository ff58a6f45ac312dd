#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes what a Windows user downloads: builds (or reuses) the Windows toolkit,
# cross-builds csedit.exe against it, deploys it into a folder that runs on its
# own, checks that nothing in that folder needs more than Windows 7, and packs
# the folder into build/windows/csedit-<version>-win64.zip, and makes the NSIS
# installer build/windows/csedit-<version>-win64-setup.exe from the same folder.
# Beside them it writes the source of exactly this build,
# build/windows/csedit-<version>-src.tar.gz (git archive of HEAD): the GPL asks
# for the corresponding source to go with the binaries, so a tree with changes
# that are not committed is refused.
# Environment: CSEDIT_JOBS (default 2); the toolkit's own (tools/windows-sdk.sh).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/windows"
tree="$out/cmake"  # the binary folder of the preset windows
jobs="${CSEDIT_JOBS:-2}"
source "$root/tools/test-common.sh"

# Debian's package for a command that is missing.
need() {
  local command="$1" package="$2"
  command -v "$command" >/dev/null && return 0
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y --no-install-recommends "$package"
  else sudo apt-get install -y --no-install-recommends "$package"; fi
}

git -C "$root" rev-parse --verify -q HEAD >/dev/null ||
  { log "error: $root is not a git checkout: the source archive is made with git archive"; exit 1; }
if ! git -C "$root" diff --quiet HEAD --; then
  log "error: changes not committed (the source archive would not be the source of the binaries):"
  git -C "$root" diff --stat HEAD -- >&2
  exit 1
fi

CSEDIT_WINSDK="$("$root/tools/windows-sdk.sh" | tail -n1)"
export CSEDIT_WINSDK
need cmake cmake
need makensis nsis

cd "$root" || exit  # where the presets are
timed configure cmake --preset windows >/dev/null
timed csedit.exe cmake --build --preset windows -j"$jobs"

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

# The archive unpacks into one csedit-<version> folder.
source="$out/csedit-$version-src.tar.gz"
git -C "$root" archive --format=tar.gz --prefix="csedit-$version/" -o "$source" HEAD
log "folder $(du -sh "$folder" | cut -f1), zip $(du -h "$out/$name.zip" | cut -f1), installer $(du -h "$setup" | cut -f1), source $(du -h "$source" | cut -f1)"
echo "$out/$name.zip"
echo "$setup"
echo "$source"
