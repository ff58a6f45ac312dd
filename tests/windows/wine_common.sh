# Sourced by the Windows tests: Wine as they use it, and a bounded wait.
# The sourcing script defines fail MESSAGE (it must end the script).

# A prefix of the caller's choice (CSEDIT_WINEPREFIX), else the project's own.
export WINEPREFIX="${CSEDIT_WINEPREFIX:-${CSEDIT_CACHE:-$HOME/.cache/csedit}/wine-prefix}"
export WINEARCH=win64
export WINEDEBUG=-all
# No offer to install Mono or Gecko, no menu entries on the host.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
# Wine reads and prints Unix file names in the locale's encoding.
export LC_ALL=C.UTF-8

# Polls a command every 0.1 s for up to SECONDS; fails naming what did not come.
#   wait_for SECONDS WHAT COMMAND...
wait_for() {
  local seconds="$1" what="$2"
  shift 2
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what did not come within $seconds s"
}

# Makes the prefix when it is missing (about 20 s; more on a busy machine).
#   make_wine_prefix SECONDS LOG
make_wine_prefix() {
  local seconds="$1" log="$2"
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$WINEPREFIX"
  timeout "$seconds" wine wineboot --init >"$log" 2>&1 || fail "wineboot did not make the prefix within $seconds s"
  timeout "$seconds" wineserver -w || fail "Wine did not settle within $seconds s after wineboot"
}
