#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for building and running the
# editor ("run") or for building and running every test ("test").
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqscintilla2-qt6-dev
  fonts-liberation
  mono-mcs mono-runtime libgtk2.0-cil-dev
  xterm
)
TEST_PACKAGES=(
  "${RUN_PACKAGES[@]}"
  qtbase5-dev libqt5svg5-dev libqscintilla2-qt5-dev
  libgtest-dev
  xvfb xauth x11-utils xdotool strace libx11-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix googletest
  wine wine64 nsis python3 imagemagick
  clang libclang-rt-14-dev
  desktop-file-utils reuse lintian appstream
  locales
)

case "${1:-run}" in
  run) wanted=("${RUN_PACKAGES[@]}") ;;
  test) wanted=("${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

missing=()
for package in "${wanted[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The Windows tests run Wine as a Russian Windows, whose code pages (ANSI 1251,
# console 866) Wine takes from the locale ru_RU.UTF-8 (tools/wine-env.sh).
# grep reads the whole list: under pipefail a grep that quits at its first
# match can fail the command still writing.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -ix 'ru_RU\.utf-\?8' >/dev/null; then
  echo "Generating the locale ru_RU.UTF-8"
  "${as_root[@]}" localedef -i ru_RU -c -f UTF-8 -A /usr/share/locale/locale.alias ru_RU.UTF-8
fi
