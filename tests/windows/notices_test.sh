#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences in a Windows program folder (the deployed one, or where the
# installer put it): THIRD-PARTY.txt names every DLL and plugin folder in it,
# every licence text it names is there and not empty, no text lies in
# licenses\ that it does not name, nothing is left unfilled, and the texts
# have Windows line ends (Notepad of Windows 7 shows bare line feeds as one
# line). Given the version, README.txt names the source archive of that
# version, csedit-VERSION-src.tar.gz.
#
#   notices_test.sh PROGRAM-FOLDER [VERSION]
set -uo pipefail

folder="$(realpath "${1:?usage: $0 PROGRAM-FOLDER [VERSION]}")"
version="${2:-}"
list="$folder/THIRD-PARTY.txt"
readme="$folder/README.txt"
fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

[ -s "$list" ] || fail "no THIRD-PARTY.txt in $folder"
! grep -n '@[A-Za-z_]*@' "$list" || fail "THIRD-PARTY.txt has unfilled fields (above)"
for word in "csedit" "Qt 5." "QScintilla 2." "GCC " "mingw-w64 "; do
  grep -F "$word" "$list" >/dev/null || fail "THIRD-PARTY.txt does not name \"$word\""
done

# The DLL names and patterns ("Qt5*.dll") and the folders ("platforms\") it names.
mapfile -t named_dlls < <(grep -o '[A-Za-z0-9_+*.-]*\.dll' "$list" | sort -u)
unnamed=()
while IFS= read -r dll; do
  found=""
  for pattern in "${named_dlls[@]}"; do
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ "$dll" == $pattern ]] && found=yes && break
  done
  [ -n "$found" ] || unnamed+=("$dll")
done < <(find "$folder" -mindepth 1 -maxdepth 1 -iname '*.dll' -printf '%f\n')
while IFS= read -r subfolder; do
  grep -F "$subfolder\\" "$list" >/dev/null || unnamed+=("$subfolder\\")
done < <(find "$folder" -mindepth 1 -maxdepth 1 -type d ! -name licenses -printf '%f\n')
[ ${#unnamed[@]} -eq 0 ] || fail "THIRD-PARTY.txt does not name: ${unnamed[*]}"
ok "THIRD-PARTY.txt names every DLL and plugin folder"

# Every licence text it names is there; every text there is named.
mapfile -t named_texts < <(grep -o 'licenses\\[^ ,;)]*\.txt' "$list" | tr '\\' / | sort -u)
[ ${#named_texts[@]} -gt 0 ] || fail "THIRD-PARTY.txt names no licence text"
for text in "${named_texts[@]}"; do
  [ -s "$folder/$text" ] || fail "$text, named in THIRD-PARTY.txt, is missing or empty"
done
mapfile -t present < <(find "$folder/licenses" -type f -printf 'licenses/%P\n' | sort)
[ "${present[*]}" = "${named_texts[*]}" ] ||
  fail "licenses holds $(printf '%s ' "${present[@]}")but THIRD-PARTY.txt names $(printf '%s ' "${named_texts[@]}")"
ok "${#named_texts[@]} licence texts, each named in THIRD-PARTY.txt"

[ -s "$readme" ] || fail "no README.txt in $folder"
! grep -n '@[A-Za-z_]*@' "$readme" || fail "README.txt has unfilled fields (above)"
if [ -n "$version" ]; then
  grep -qF "csedit-$version-src.tar.gz" "$readme" ||
    fail "README.txt does not name the source archive csedit-$version-src.tar.gz: $(grep -a 'src\.tar' "$readme")"
  ok "README.txt names the source archive csedit-$version-src.tar.gz"
fi

for text in README.txt THIRD-PARTY.txt "${named_texts[@]}"; do
  # A line that does not end in a carriage return ends in a bare line feed.
  ! grep -qv $'\r$' "$folder/$text" || fail "$text has lines without Windows line ends"
done
ok "every text has Windows line ends"
echo "passed"
