# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: Wine as this project uses it, and the making of a missing prefix.
# Used by the emulator of the Windows test programs (tools/windows-wine-exec.sh),
# and through tests/windows/wine_common.sh by the Windows test scripts and the
# screenshot tool (tools/windows-wine-run.sh).
#
# Wine runs as the users' Windows: a Russian one (ANSI code page 1251, console
# code page 866, from the locale ru_RU.UTF-8, which tools/install-deps.sh
# generates), reporting Windows 10 or Windows 7 as the prefix is set.
#
#   use_wine PREFIX                 exports WINEPREFIX and the settings below
#   make_wine_prefix SECONDS LOG    makes $WINEPREFIX when it is missing;
#                                   returns 1 with a message on stderr
#   set_wine_windows VERSION        the Windows version the prefix reports:
#                                   win10 or win7 (Wine's names)
#   set_wine_dpi DPI                the prefix's screen density: 96 (100 %),
#                                   120 (125 %), 144 (150 %), 192 (200 %)
#   stop_wine [PREFIX]              ends the Wine server of PREFIX (else of
#                                   $WINEPREFIX) and its programs, if the
#                                   prefix exists; at most 20 s
# The last two take effect for Windows programs started after them; they
# need the prefix and return 1 with a message when Wine fails.

# The project's own prefix unless the caller names one.
default_wine_prefix() { printf '%s' "${CSEDIT_WINEPREFIX:-${CSEDIT_CACHE:-$HOME/.cache/csedit}/wine-prefix}"; }

use_wine() {
  export WINEPREFIX="$1"
  export WINEARCH=win64
  export WINEDEBUG="${WINEDEBUG:--all}"
  # No offer to install Mono or Gecko, no menu entries on the host.
  export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
  # Wine takes the code pages from the locale, and reads and writes Unix file
  # names in its encoding.
  export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8
  unset LANGUAGE
}

# A value of the prefix's registry (reg add); bounded, as Wine may hang on a
# broken prefix.
set_wine_registry_value() {
  local key="$1" name="$2" type="$3" data="$4"
  timeout 120 wine reg add "$key" /v "$name" /t "$type" /d "$data" /f >/dev/null 2>&1 ||
    { echo "wine reg add $key /v $name failed or did not end within 120 s" >&2; return 1; }
}

set_wine_windows() {
  case "$1" in
    win10 | win7) ;;
    *) echo "set_wine_windows: not a version of the users' Windows: $1" >&2; return 1 ;;
  esac
  set_wine_registry_value 'HKCU\Software\Wine' Version REG_SZ "$1"
}

set_wine_dpi() {
  case "$1" in
    '' | *[!0-9]*) echo "set_wine_dpi: not a number of dots per inch: $1" >&2; return 1 ;;
  esac
  set_wine_registry_value 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$1"
}

stop_wine() {
  local prefix="${1:-$WINEPREFIX}"
  [ -f "$prefix/system.reg" ] || return 0
  WINEPREFIX="$prefix" timeout 20 wineserver -k 2>/dev/null
  return 0
}

# Bounded by SECONDS at every wait. Two callers never make one prefix at once
# (a lock beside it); the second finds it made.
make_wine_prefix() {
  local seconds="$1" log="$2"
  # Wine now and then fails at once in a new prefix ("could not load
  # kernel32.dll"), and a second making succeeds.
  local tries=3
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock -w "$seconds" 9 || { echo "the Wine prefix $WINEPREFIX stayed locked for $seconds s" >&2; exit 1; }
    [ -f "$WINEPREFIX/system.reg" ] && exit 0
    local try status
    for try in $(seq "$tries"); do
      # What a failed making left is not a prefix; Wine would take it for one.
      rm -rf "${WINEPREFIX:?}"
      mkdir -p "$WINEPREFIX"
      status=0
      timeout "$seconds" wine wineboot --init >"$log" 2>&1 || status=$?
      [ "$status" -eq 0 ] && break
      if [ "$status" -eq 124 ]; then
        echo "wineboot did not make $WINEPREFIX within $seconds s" >&2
        tail -n 20 "$log" >&2
        exit 1
      fi
      echo "wineboot failed to make $WINEPREFIX (try $try of $tries, status $status):" >&2
      tail -n 20 "$log" >&2
      timeout 20 wineserver -k 2>/dev/null || true
      [ "$try" -lt "$tries" ] || exit 1
    done
    # The prefix is complete once Wine has written it out.
    timeout "$seconds" wineserver -w || { echo "Wine did not settle within $seconds s after wineboot" >&2; exit 1; }
  ) 9>"$WINEPREFIX.lock"
}
