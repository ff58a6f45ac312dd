#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows installer (NSIS) from a deployed program folder:
#
#   tools/windows-installer.sh DEPLOYED-FOLDER VERSION SETUP-EXE
#
# The installer script is resources/windows/installer.nsi; the list of files it
# installs and its uninstaller deletes is written here from the folder, next
# to SETUP-EXE, and its licence page shows the folder's licenses/csedit text.
# Needs makensis (Debian's nsis).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(realpath "${1:?usage: $0 DEPLOYED-FOLDER VERSION SETUP-EXE}")"
version="${2:?usage: $0 DEPLOYED-FOLDER VERSION SETUP-EXE}"
setup="$(realpath -m "${3:?usage: $0 DEPLOYED-FOLDER VERSION SETUP-EXE}")"

# A macro that installs every file of the folder, and one that deletes exactly
# those files and then their folders, deepest first, so that the uninstaller
# removes nothing it did not install.
write_installer_files() {
  local file directory
  echo '!macro InstallFiles'
  while IFS= read -r directory; do
    echo "  SetOutPath \"\$INSTDIR${directory:+\\${directory//\//\\}}\""
    while IFS= read -r file; do
      echo "  File \"$folder/${directory:+$directory/}$file\""
    done < <(find "$folder/$directory" -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
  done < <(find "$folder" -type d -printf '%P\n' | LC_ALL=C sort)
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro UninstallFiles'
  while IFS= read -r file; do
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done < <(find "$folder" -type f -printf '%P\n' | LC_ALL=C sort)
  while IFS= read -r directory; do
    echo "  RMDir \"\$INSTDIR\\${directory//\//\\}\""
  done < <(find "$folder" -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
  echo '!macroend'
}

command -v makensis >/dev/null || { echo "makensis not found (Debian package nsis)" >&2; exit 2; }
mkdir -p "$(dirname "$setup")"
files="${setup%.exe}-files.nsh"
write_installer_files >"$files"
# The licence page shows csedit's licence as the folder holds it.
licence="$folder/licenses/csedit/GPL-3.0-or-later.txt"
[ -f "$licence" ] || { echo "no $licence in the deployed folder" >&2; exit 2; }
makensis -V2 -DVERSION="$version" -DFILES="$files" -DOUTFILE="$setup" -DLICENSE_FILE="$licence" \
  "$root/resources/windows/installer.nsi" >&2
echo "$setup"
