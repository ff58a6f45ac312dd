#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a prefix without the C# compiler csc.exe
# (a Windows 7 without .NET Framework 4):
# - silent (/S), for the current user and for all users: no window shows (the
#   compiler check says nothing), the program folder holds exactly the
#   deployed files and the uninstaller, with THIRD-PARTY.txt and the licence
#   texts it names (notices_test.sh), the Start-menu entry and the "Open
#   with" registry entries are where that mode puts them; the registered quiet
#   uninstall removes all of it and nothing else (a file of the user's in the
#   program folder stays);
# - clicked through as a user does: the licence page first, then the compiler
#   check tells, in Russian, what is missing and what to install (.NET
#   Framework 4.8, SP1 on Windows 7), and the installation completes; with the
#   compiler there, it tells nothing.
# What an earlier run left installed in the prefix (one stopped or failed
# halfway) is removed first. Wine's answers (the user's folders, the registry)
# are asked again when Wine fails to give one.
#
#   installer_test.sh SETUP-EXE DEPLOYED-FOLDER DIALOG-DRIVER.exe
#
# DIALOG-DRIVER is tests/windows/support/dialog_driver.cpp, built. Honours
# CSEDIT_WINEPREFIX (else ~/.cache/csedit/wine-prefix, made when missing) and
# DISPLAY (else an Xvfb of its own). Needs wine, xdotool.
set -uo pipefail

[ $# -ge 3 ] || { echo "usage: $0 SETUP-EXE DEPLOYED-FOLDER DIALOG-DRIVER.exe"; exit 2; }

setup="$(realpath "$1")"
folder="$(realpath "$2")"
driver="$(realpath "$3")"
source "$(dirname "${BASH_SOURCE[0]}")/wine_common.sh"
limit_step=120    # seconds for an installation or an uninstallation
limit_page=60     # seconds for an installer page or message to come

[ -f "$setup" ] || cannot_run "no installer $setup"
[ -f "$driver" ] || cannot_run "no dialog driver $driver"

setup_process=""
compiler="$WINEPREFIX/drive_c/windows/Microsoft.NET/Framework64/v4.0.30319/csc.exe"

open_wine_test wineboot.log winepath xdotool
put_back_compiler() {
  rm -f "$compiler"
  [ -f "$work/csc.exe.before" ] && mv "$work/csc.exe.before" "$compiler"
}
at_exit put_back_compiler
at_exit kill_named setup_process

# A Windows 7 without .NET Framework 4: no compiler where the program calls it.
[ -f "$compiler" ] && mv "$compiler" "$work/csc.exe.before"

# Asks Wine until it answers, three times at most: under a busy machine Wine
# now and then fails to start a program and prints its own error, or nothing,
# instead of the answer (seen as Windows 7: "ShellExecuteEx ... internal
# error" from cmd, an empty answer from reg). Prints the first answer that
# IS-AN-ANSWER (given the status and the output) takes for one; names each
# one it does not on stderr.
#   ask_wine IS-AN-ANSWER COMMAND [ARGUMENT]...
ask_wine() {
  local is_an_answer="$1" answer status try
  shift
  for try in 1 2 3; do
    answer="$("$@" 2>/dev/null)"
    status=$?
    if "$is_an_answer" "$status" "$answer"; then
      printf '%s\n' "$answer"
      return 0
    fi
    echo "Wine's answer to $* (try $try, status $status): \"$answer\"" >&2
  done
  return 1
}
# A Windows console program's output, as UTF-8 lines without carriage returns.
console_output() { timeout 60 wine "$@" | from_console | tr -d '\r'; }
is_one_line() { [[ "$1" -eq 0 && -n "$2" && "$2" != *$'\n'* ]]; }
is_drive_path() { is_one_line "$@" && [[ "$2" =~ ^[A-Za-z]:\\ ]]; }
is_unix_path() { is_one_line "$@" && [[ "$2" == /* ]]; }
# reg query finds the key (it names it) or says, alone on its line, that
# there is no such key or value; anything else is Wine failing.
is_registry_answer() {
  case "$1" in
    0) grep -q '^HKEY_' <<<"$2" ;;
    1) [ "$(grep -c . <<<"$2")" -eq 1 ] && grep -q '^reg: ' <<<"$2" ;;
    *) return 1 ;;
  esac
}

# A Windows environment variable of the prefix's user.
windows_variable() { ask_wine is_drive_path console_output cmd /c "echo %$1%"; }
unix_path() { ask_wine is_unix_path timeout 60 winepath -u "$1"; }
registry_query() { ask_wine is_registry_answer console_output reg query "$@"; }
# A registry value's data ("" for the default value); fails when the value is
# missing or Wine never answered.
registry_value() {
  local key="$1" name="$2" switch=(/v "$2") answer
  [ -z "$name" ] && switch=(/ve)
  answer="$(registry_query "$key" "${switch[@]}")" || return 1
  grep -E '^    .*    REG_[A-Z_]+    ' <<<"$answer" | sed -E 's/^    .*    REG_[A-Z_]+    //'
}
# Both fail when Wine never answered.
registry_key_exists() {
  local answer
  answer="$(registry_query "$1")" && grep -q '^HKEY_' <<<"$answer"
}
registry_key_gone() {
  local answer
  answer="$(registry_query "$1")" && ! grep -q '^HKEY_' <<<"$answer"
}
files_of() { (cd "$1" && find . -type f | LC_ALL=C sort); }

local_app_data="$(windows_variable LOCALAPPDATA)" &&
  app_data="$(windows_variable APPDATA)" &&
  program_data="$(windows_variable ProgramData)" &&
  program_files="$(windows_variable ProgramFiles)" || fail "Wine gave no user folders"

# The places of a mode: registry root, program folder, Start-menu folder.
use_mode() {
  mode="$1"
  case "$mode" in
    CurrentUser)
      root=HKCU
      windows_target="$local_app_data\\Programs\\csedit"
      windows_menu="$app_data\\Microsoft\\Windows\\Start Menu\\Programs"
      ;;
    AllUsers)
      root=HKLM
      windows_target="$program_files\\csedit"
      windows_menu="$program_data\\Microsoft\\Windows\\Start Menu\\Programs"
      ;;
  esac
  target="$(unix_path "$windows_target")"
  shortcut="$(unix_path "$windows_menu")/csedit.lnk"
  uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\csedit"
  application_key="$root\\Software\\Classes\\Applications\\csedit.exe"
  open_with_key="$root\\Software\\Classes\\.cs\\OpenWithList\\csedit.exe"
  remove_leftovers
  [ ! -e "$target" ] || fail "$mode: $windows_target is there before the installation"
}

# What an earlier run that failed or was stopped left installed in the
# prefix, removed: each run starts from a prefix without the program.
remove_leftovers() {
  local key left=()
  if [ -e "$target" ]; then
    left+=("$windows_target")
    rm -rf "$target"
  fi
  if [ -e "$shortcut" ]; then
    left+=("$windows_menu\\csedit.lnk")
    rm -f "$shortcut"
  fi
  for key in "$uninstall_key" "$application_key" "$open_with_key"; do
    registry_key_gone "$key" && continue
    left+=("$key")
    timeout 60 wine reg delete "$key" /f >/dev/null 2>&1
    registry_key_gone "$key" || fail "$mode: $key, left by an earlier run, stays"
  done
  [ ${#left[@]} -eq 0 ] || echo "$mode: removed what an earlier run left: ${left[*]}"
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }

# /S shows nothing: no window may come while the installer runs (the
# windows $before it started).
setup_ended_showing_nothing() {
  setup_ended && return 0
  [ "$(visible_windows)" = "$before" ] || fail "$mode: a window showed during the silent installation"
  return 1
}
install_silently() {
  local start=$SECONDS before status=0
  before="$(visible_windows)"
  wine "$setup" /S "/$mode" >"$work/setup.log" 2>&1 &
  setup_process=$!
  poll "$limit_step" setup_ended_showing_nothing ||
    fail "$mode: the silent installation did not end within $limit_step s"
  wait "$setup_process" || status=$?
  setup_process=""
  [ "$status" -eq 0 ] || fail "$mode: the silent installation failed ($status): $(cat "$work/setup.log")"
  ok "$mode: silent installation in $((SECONDS - start)) s, no window shown"
}

# Answers the installer's dialogs (tests/windows/support/dialog_driver.cpp).
dialog() { timeout $((limit_page + 30)) wine "$driver" "$limit_page" "$@" 2>>"$work/dialogs.log"; }
setup_ended() { ! kill -0 "$setup_process" 2>/dev/null; }

# Clicked through for the current user; $1: whether the compiler check must
# speak ("missing") or not ("present": a message would hold up the
# installation before its last page).
install_by_clicks() {
  local compiler_state="$1" start=$SECONDS status=0 line
  : >"$work/dialogs.log"
  wine "$setup" /CurrentUser >"$work/setup.log" 2>&1 &
  setup_process=$!
  dialog press "GNU GPL версии 3" 1 || fail "no licence page: $(cat "$work/dialogs.log")"
  dialog press "Режим установки" 1 || fail "no install-mode page: $(cat "$work/dialogs.log")"
  dialog press "Папка установки" 1 || fail "no folder page: $(cat "$work/dialogs.log")"
  if [ "$compiler_state" = missing ]; then
    dialog texts ".NET Framework 4.8" >"$work/message.txt" ||
      fail "no message about the missing compiler: $(cat "$work/dialogs.log")"
    for line in 'компилятор C# не найден' 'C:\Windows\Microsoft.NET\Framework64\v4.0.30319\csc.exe' \
      'установите .NET Framework 4.8' 'В Windows 7' 'пакет обновления 1 (SP1)'; do
      grep -qF -- "$line" "$work/message.txt" || fail "the message lacks \"$line\": $(cat "$work/message.txt")"
    done
    dialog press ".NET Framework 4.8" 1 || fail "the message did not close: $(cat "$work/dialogs.log")"
    ok "without csc.exe the installer said: $(tr '\n' ' ' <"$work/message.txt")"
  fi
  # The last page; its "run csedit" box is cleared: the program is not tried here.
  dialog uncheck "Готово" || fail "no last page (compiler $compiler_state): $(cat "$work/dialogs.log")"
  dialog press "Готово" 1 || fail "the last page did not close: $(cat "$work/dialogs.log")"
  wait_for "$limit_step" "the end of the installer" setup_ended
  wait "$setup_process" || status=$?
  setup_process=""
  [ "$status" -eq 0 ] || fail "the installation failed ($status): $(cat "$work/setup.log")"
  ok "clicked through with the compiler $compiler_state in $((SECONDS - start)) s"
}

check_installation() {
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
  types="$(registry_value "$application_key\\SupportedTypes" .cs)" && [ -z "$types" ] ||
    fail "$mode: csedit.exe does not list .cs among its types"
  registry_key_exists "$open_with_key" || fail "$mode: csedit.exe is not in the \"Open with\" list of .cs files"
  [ "$(registry_value "$uninstall_key" InstallLocation)" = "$windows_target" ] ||
    fail "$mode: Programs and Features has no entry for $windows_target"
  ok "$mode: \"Open with\" for .cs files and the uninstall entry under $root"
}

uninstall_and_check() {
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
}

for mode in CurrentUser AllUsers; do
  use_mode "$mode"
  install_silently
  check_installation
  uninstall_and_check
done

use_mode CurrentUser
install_by_clicks missing
check_installation
uninstall_and_check

# The check looks only for the file.
use_mode CurrentUser
mkdir -p "$(dirname "$compiler")"
echo "stand-in" >"$compiler"
install_by_clicks present
uninstall_and_check
echo "passed"
