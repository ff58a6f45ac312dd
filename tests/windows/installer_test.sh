#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, silent (/S), for the current user and for
# all users: the program folder holds exactly the deployed files and the
# uninstaller, with THIRD-PARTY.txt and the licence texts it names
# (notices_test.sh), the Start-menu entry and the "Open with" registry entries are
# where that mode puts them; the registered quiet uninstall removes all of it
# and nothing else (a file of the user's in the program folder stays).
#
#   installer_test.sh SETUP-EXE DEPLOYED-FOLDER
#
# Honours CSEDIT_WINEPREFIX (else ~/.cache/csedit/wine-prefix, made when missing).
set -uo pipefail

[ $# -ge 2 ] || { echo "usage: $0 SETUP-EXE DEPLOYED-FOLDER"; exit 2; }

setup="$(realpath "$1")"
folder="$(realpath "$2")"
limit_prefix=180  # seconds for Wine to make a new prefix
limit_step=120    # seconds for an installation or an uninstallation

for tool in wine wineserver winepath; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool not found"; exit 2; }
done
[ -f "$setup" ] || { echo "FAIL: no installer $setup"; exit 2; }

source "$(dirname "${BASH_SOURCE[0]}")/wine_common.sh"
# The installer shows nothing with /S; no display is needed.
unset DISPLAY WAYLAND_DISPLAY

work="$(mktemp -d)"
cleanup() {
  timeout 20 wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }
make_prefix_or_fail "$limit_prefix" "$work/wineboot.log"

# A Windows environment variable of the prefix's user.
windows_variable() { timeout 60 wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }
# A registry value's data ("" for the default value), empty when missing.
registry_value() {
  local key="$1" name="$2" switch=(/v "$2")
  [ -z "$name" ] && switch=(/ve)
  timeout 60 wine reg query "$key" "${switch[@]}" 2>/dev/null | tr -d '\r' |
    sed -n 's/^    .*    REG_[A-Z_]*    //p'
}
registry_key_exists() { timeout 60 wine reg query "$1" >/dev/null 2>&1; }
registry_key_gone() { ! registry_key_exists "$1"; }
files_of() { (cd "$1" && find . -type f | LC_ALL=C sort); }

local_app_data="$(windows_variable LOCALAPPDATA)"
app_data="$(windows_variable APPDATA)"
program_data="$(windows_variable ProgramData)"
program_files="$(windows_variable ProgramFiles)"
[ -n "$local_app_data" ] && [ -n "$program_files" ] || fail "Wine gave no user folders"

# Mode, registry root, program folder, Start-menu folder.
cases=(
  "CurrentUser|HKCU|$local_app_data\\Programs\\csedit|$app_data\\Microsoft\\Windows\\Start Menu\\Programs"
  "AllUsers|HKLM|$program_files\\csedit|$program_data\\Microsoft\\Windows\\Start Menu\\Programs"
)
for case in "${cases[@]}"; do
  IFS='|' read -r mode root windows_target windows_menu <<<"$case"
  target="$(unix_path "$windows_target")"
  shortcut="$(unix_path "$windows_menu")/csedit.lnk"
  uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\csedit"
  application_key="$root\\Software\\Classes\\Applications\\csedit.exe"
  open_with_key="$root\\Software\\Classes\\.cs\\OpenWithList\\csedit.exe"
  [ ! -e "$target" ] || fail "$mode: $windows_target is there before the installation"

  start=$SECONDS
  timeout "$limit_step" wine "$setup" /S "/$mode" >"$work/setup.log" 2>&1 ||
    fail "$mode: the silent installation failed or did not end within $limit_step s: $(cat "$work/setup.log")"
  ok "$mode: silent installation in $((SECONDS - start)) s"

  # Exactly the deployed files, byte for byte, and the uninstaller.
  files_of "$folder" >"$work/expected-files"
  echo ./uninstall.exe >>"$work/expected-files"
  LC_ALL=C sort -o "$work/expected-files" "$work/expected-files"
  files_of "$target" >"$work/installed-files" 2>/dev/null
  diff "$work/expected-files" "$work/installed-files" >"$work/files.diff" ||
    fail "$mode: the files in $windows_target differ from the deployed folder: $(cat "$work/files.diff")"
  while IFS= read -r file; do
    [ "$file" = ./uninstall.exe ] || cmp -s "$folder/$file" "$target/$file" || fail "$mode: $file differs from the deployed one"
  done <"$work/installed-files"
  [ -f "$shortcut" ] || fail "$mode: no Start-menu entry $windows_menu\\csedit.lnk"
  # The licences went with the program: THIRD-PARTY.txt and every text it names.
  bash "$(dirname "${BASH_SOURCE[0]}")/notices_test.sh" "$target" >"$work/notices.log" ||
    fail "$mode: the licences in $windows_target: $(cat "$work/notices.log")"
  ok "$mode: $(wc -l <"$work/installed-files") files in $windows_target, the Start-menu entry in $windows_menu"

  command="$(registry_value "$application_key\\shell\\open\\command" "")"
  [ "$command" = "\"$windows_target\\csedit.exe\" \"%1\"" ] || fail "$mode: the open command is \"$command\""
  [ "$(registry_value "$application_key\\SupportedTypes" .cs)" = "" ] && registry_key_exists "$application_key\\SupportedTypes" ||
    fail "$mode: csedit.exe does not list .cs among its types"
  registry_key_exists "$open_with_key" || fail "$mode: csedit.exe is not in the \"Open with\" list of .cs files"
  [ "$(registry_value "$uninstall_key" InstallLocation)" = "$windows_target" ] ||
    fail "$mode: Programs and Features has no entry for $windows_target"
  ok "$mode: \"Open with\" for .cs files and the uninstall entry under $root"

  # The user's own file in the program folder must survive the uninstallation.
  echo "mine" >"$target/notes.txt"
  quiet="$(registry_value "$uninstall_key" QuietUninstallString)"
  [ -n "$quiet" ] || fail "$mode: no QuietUninstallString"
  uninstaller="$(unix_path "$(sed 's/^"\([^"]*\)".*/\1/' <<<"$quiet")")"
  read -r -a arguments <<<"$(sed 's/^"[^"]*" *//' <<<"$quiet")"
  start=$SECONDS
  timeout "$limit_step" wine "$uninstaller" "${arguments[@]}" >"$work/uninstall.log" 2>&1 ||
    fail "$mode: the quiet uninstallation failed: $(cat "$work/uninstall.log")"
  # The uninstaller goes on from a copy of itself after its first process ended.
  wait_for "$limit_step" "$mode: the end of the uninstallation" registry_key_gone "$uninstall_key"
  wait_for "$limit_step" "$mode: the removal of uninstall.exe" test ! -e "$target/uninstall.exe"
  ok "$mode: quiet uninstallation in $((SECONDS - start)) s"
  [ "$(files_of "$target")" = "./notes.txt" ] ||
    fail "$mode: the uninstallation left more than the user's file: $(files_of "$target" | tr '\n' ' ')"
  [ ! -e "$shortcut" ] || fail "$mode: the Start-menu entry is still there"
  for key in "$application_key" "$open_with_key"; do
    registry_key_gone "$key" || fail "$mode: $key is still there"
  done
  ok "$mode: program files, Start-menu entry and registry entries removed; the user's file stays"
  rm -rf "$target"
done
echo "passed"
