#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release checks of the Linux side, run by the test command on the Qt 6
# build: every file of the tree has its licence (reuse lint); the Debian
# package made by cpack from the build has no lintian error and holds the
# program, the copyright file, the changelog, the manual page, the AppStream
# metainfo and the desktop entry, all of the project's one version; the
# metainfo and the desktop entry it installs validate (appstreamcli,
# desktop-file-validate).
#
#   tools/check-packaging.sh BUILD-TREE      (the .deb is left in BUILD-TREE/package)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$(realpath "${1:?usage: $0 BUILD-TREE}")"
log() { echo "[packaging] $*" >&2; }
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in reuse lintian appstreamcli desktop-file-validate cpack dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool not found (bash tools/install-deps.sh test installs it)"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# reuse reads what git does not ignore; in an unpacked source archive it would
# read the build folders too.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && reuse lint) >"$work/reuse.log" 2>&1 || { cat "$work/reuse.log" >&2; fail "reuse lint"; }
  log "reuse lint: $(tail -n1 "$work/reuse.log")"
else
  log "reuse lint left out: $root is not a git checkout"
fi

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")"
[ -n "$version" ] || fail "no project version in $tree/CMakeCache.txt"
rm -rf "$tree/package"
(cd "$tree" && cpack -G DEB -B "$tree/package") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$tree"/package/csedit_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no csedit_*.deb in $tree/package"
deb="${debs[0]}"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), the project's $version"
log "made $deb"

# Errors fail; the warnings left are listed in the log (and explained in the
# notes of the release work).
# (Its own notes, such as on running as root, go to the error output.)
lintian --fail-on error --display-level '>=warning' "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
  { cat "$work/lintian.log" "$work/lintian.err" >&2; fail "lintian reports errors on $(basename "$deb")"; }
log "lintian: no error$( [ -s "$work/lintian.log" ] && printf ', and:\n%s' "$(cat "$work/lintian.log")")"

dpkg-deb -x "$deb" "$work/root"
installed=(
  usr/lib/csedit/csedit "usr/lib/csedit/key_c#.ini" usr/bin/csedit
  usr/share/doc/csedit/copyright usr/share/doc/csedit/changelog.gz usr/share/man/man1/csedit.1.gz
  usr/share/applications/csedit.desktop usr/share/icons/hicolor/scalable/apps/csedit.svg
)
for file in "${installed[@]}"; do
  [ -e "$work/root/$file" ] || fail "the package has no /$file"
done
newest="$(zcat "$work/root/usr/share/doc/csedit/changelog.gz" | sed -n 1p)"
[[ "$newest" == "csedit ($version) "* ]] || fail "the changelog's newest entry is \"$newest\", not $version"

metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "the package has no /usr/share/metainfo/*.metainfo.xml"
grep -F "<release version=\"$version\"" "${metainfo[0]}" >/dev/null || fail "the metainfo has no release $version"
appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate $(basename "${metainfo[0]}")"; }
log "appstreamcli validate: $(tail -n1 "$work/appstream.log")"
# The installed tree as a software centre reads it: the metainfo with the desktop entry it names.
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream-tree.log" 2>&1 ||
  { cat "$work/appstream-tree.log" >&2; fail "appstreamcli validate-tree on the package's files"; }
desktop-file-validate "$work/root/usr/share/applications/csedit.desktop" ||
  fail "desktop-file-validate csedit.desktop"
log "desktop-file-validate: csedit.desktop is valid"
echo "packaging checks passed: $deb"
