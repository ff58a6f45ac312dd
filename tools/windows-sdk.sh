#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows toolkit the editor links against: Qt 5.15 (qtbase, qtsvg)
# and QScintilla, cross-compiled with mingw-w64 (posix threads) from Debian's
# own source packages, installed into a cache folder keyed by the versions and
# the recipe tag, and reused while that folder is complete.
#
#   tools/windows-sdk.sh               build if needed; last line of stdout is the SDK folder
#   tools/windows-sdk.sh --print-dir   print the SDK folder without building
#
# Environment: CSEDIT_CACHE (default ~/.cache/csedit), CSEDIT_JOBS (default 2),
# CSEDIT_SDK_KEEP_WORK=1 keeps the sources and build folders afterwards; after a
# failure they are kept anyway, and the next run goes on from the failed stage.
# Needs root for apt-get when a package or the source index is missing.
set -euo pipefail

readonly QT_VERSION=5.15.8
readonly QSCI_VERSION=2.13.3
readonly TRIPLET=x86_64-w64-mingw32
# Part of the cache key: bump it whenever what gets built or how changes, so that
# a changed recipe builds a new SDK beside the old one instead of reusing it.
readonly RECIPE=r6

key="$RECIPE"
cache="${CSEDIT_CACHE:-$HOME/.cache/csedit}"
sdk="$cache/winsdk-qt$QT_VERSION-qsci$QSCI_VERSION-$key"
work="$cache/winsdk-work-$key"
marker="$sdk/.complete"
jobs="${CSEDIT_JOBS:-2}"

log() { echo "[windows-sdk] $*" >&2; }
die() { log "error: $*"; exit 1; }

if [ "${1:-}" = "--print-dir" ]; then
  echo "$sdk"
  exit 0
fi
[ $# -eq 0 ] || die "usage: $0 [--print-dir]"

mkdir -p "$cache"
# Two builds of the same SDK at once (a developer and a test run) would write one folder.
exec 9>"$cache/.winsdk-$key.lock"
flock 9

readonly SOURCE_PACKAGES=(qtbase-opensource-src qtsvg-opensource-src qscintilla2)
# The Debian source packages the toolkit is built from, "package version" a
# line: the release's list of what is inside (THIRD-PARTY.txt) names them.
source_record="$sdk/debian-sources.txt"

# No lowered priority here: in a test run on a shared machine a niced build
# starves behind every other process. Whoever wants it runs `nice bash tools/windows-sdk.sh`.

times_file="$work/build-times.txt"
# A stage that has run to its end is not run again when an interrupted build is
# started anew: qtbase alone takes a long time on a busy machine.
run_stage() {
  local name="$1"; shift
  if [ -f "$work/.done-$name" ]; then
    log "stage $name: done by an earlier run"
    return 0
  fi
  local start=$SECONDS
  log "stage $name: start $(date +%T)"
  # Stdout carries only the SDK folder, for callers that capture it.
  "$@" >&2
  local seconds=$((SECONDS - start))
  log "stage $name: $seconds s"
  printf '%-12s %5d s\n' "$name" "$seconds" >>"$times_file"
  touch "$work/.done-$name"
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

readonly HOST_PACKAGES=(
  build-essential perl python3 dpkg-dev xz-utils qtbase5-dev-tools
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
)

install_packages() {
  local missing=() package
  for package in "${HOST_PACKAGES[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# With pipefail no check reads only part of a command's answer: `grep -q` stops
# at the first match, and a command still writing then fails on the closed pipe.
source_index_known() {
  apt-cache showsrc qtbase-opensource-src 2>/dev/null | grep '^Package:' >/dev/null
}

# Adds deb-src entries mirroring the running release's deb entries, if apt knows no sources.
ensure_source_index() {
  if source_index_known; then
    return 0
  fi
  local codename
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  local target=/etc/apt/sources.list.d/csedit-deb-src.sources
  local entries
  entries="$(source_entries_for "$codename")"
  [ -n "$entries" ] || die "no deb entry for $codename to mirror as deb-src"
  log "adding deb-src entries for $codename to $target"
  printf '%s\n' "$entries" | as_root tee "$target" >/dev/null
  as_root apt-get update -qq
  source_index_known || die "apt still knows no source of qtbase-opensource-src"
}

# Prints deb822 stanzas of type deb-src for every active deb entry whose suites
# belong to the release (bookworm, bookworm-updates, bookworm-security).
source_entries_for() {
  local codename="$1" file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v rel="$codename" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris != "" && suites_ok)
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s\n\n", uris, suites, comps, signed
        types = uris = suites = comps = signed = ""; suites_ok = 0
      }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { types = substr($0, 8) }
      /^URIs:/ { uris = substr($0, 7) }
      /^Suites:/ {
        suites = substr($0, 9)
        n = split(suites, s, " ")
        for (i = 1; i <= n; i++) if (s[i] == rel || index(s[i], rel "-") == 1) suites_ok = 1
      }
      /^Components:/ { comps = substr($0, 13) }
      /^Signed-By:/ { signed = $0 }
      END { flush() }
    ' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v rel="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i == rel || index($i, rel "-") == 1) {
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $(i - 1), $i
        for (j = i + 1; j <= NF; j++) printf " %s", $j
        printf "\n\n"; break } }' "$file"
  done
}

# "package version" of each fetched .dsc, as the record holds them.
record_fetched_sources() {
  local package dsc
  for package in "${SOURCE_PACKAGES[@]}"; do
    dsc=("$work"/pkgsrc/"$package"_*.dsc)
    printf '%s %s\n' "$package" "$(sed -n 's/^Version: //p' "${dsc[0]}")"
  done
}

# The same for the versions `apt-get source` would fetch now, checked against
# the upstream versions this recipe builds.
record_offered_sources() {
  local package file version upstream
  for package in "${SOURCE_PACKAGES[@]}"; do
    file="$(apt-get source --print-uris -qq "$package" | awk '$2 ~ /\.dsc$/ && !found { print $2; found = 1 }')"
    version="${file#"${package}"_}"
    version="${version%.dsc}"
    case "$package" in qscintilla2) upstream="$QSCI_VERSION" ;; *) upstream="$QT_VERSION" ;; esac
    [[ "$version" == "$upstream"[+-]* ]] || die "apt offers $package ${version:-nothing}, not $upstream"
    printf '%s %s\n' "$package" "$version"
  done
}

# Unpacks a Debian source package (with Debian's patches) into $work/<name>.
unpack_source() {
  local package="$1" upstream="$2" name="$3"
  local dsc
  dsc="$(ls "$work"/pkgsrc/"${package}"_"${upstream}"*.dsc 2>/dev/null | head -n1)"
  [ -n "$dsc" ] || die "no $package $upstream source in $work/pkgsrc (apt offers: $(ls "$work"/pkgsrc/*.dsc | xargs -n1 basename | tr '\n' ' '))"
  rm -rf "${work:?}/$name"
  dpkg-source --no-check -x "$dsc" "$work/$name" >/dev/null
}

fetch_sources() {
  mkdir -p "$work/pkgsrc"
  (cd "$work/pkgsrc" && apt-get source --download-only -qq "${SOURCE_PACKAGES[@]}")
  unpack_source qtbase-opensource-src "$QT_VERSION" qtbase-src
  unpack_source qtsvg-opensource-src "$QT_VERSION" qtsvg-src
  unpack_source qscintilla2 "$QSCI_VERSION" qscintilla-src
}

# The compilers of the posix thread variant under the plain names Qt's win32-g++
# mkspec composes from CROSS_COMPILE, without switching the system alternatives.
make_toolchain_shim() {
  local bin="$sdk/toolchain/bin" tool
  mkdir -p "$bin"
  for tool in gcc g++ c++ cpp gcc-ar gcc-nm gcc-ranlib; do
    ln -sf "/usr/bin/$TRIPLET-$tool-posix" "$bin/$TRIPLET-$tool"
  done
  for tool in ar as ld nm objcopy objdump ranlib readelf size strings strip windres dlltool; do
    ln -sf "/usr/bin/$TRIPLET-$tool" "$bin/$TRIPLET-$tool"
  done
  "$bin/$TRIPLET-g++" -v 2>&1 | grep 'Thread model: posix' >/dev/null || die "$TRIPLET-g++-posix is not the posix variant"
}

# What the program, QScintilla, QtSvg and the tests never use: each left out is
# code the toolkit's build does not compile (graphicsview alone is some forty
# large files, and takes the print preview with it). Printing goes with the
# printer (QScintilla is built without its printer class below), and with it
# the print support module, its plugin and the PDF writer. The Vista style
# needs spin boxes, table views, tab bars and the input dialog.
readonly UNUSED_FEATURES=(
  # widgets
  graphicsview mdiarea calendarwidget wizard undocommand fontdialog colordialog
  lcdnumber dial keysequenceedit fontcombobox splashscreen syntaxhighlighter
  columnview toolbox datawidgetmapper errormessage treewidget tablewidget
  dockwidget gestures scroller textbrowser formlayout systemtrayicon whatsthis
  commandlinkbutton progressdialog progressbar style-fusion style-stylesheet
  # gui
  printer pdf movie textmarkdownreader textmarkdownwriter textodfwriter gif ico
  imageformat_ppm imageformat_xbm tabletevent
  # core
  statemachine identityproxymodel concatenatetablesproxymodel
  transposeproxymodel big_codecs process timezone sharedmemory systemsemaphore
  network sql testlib
)

# The tools run while the toolkit builds (moc, rcc, uic, tracegen, qvkgen,
# qlalr) are Debian's own build of the same Qt version: qtbase does not build
# them, nor the bootstrap copy of QtCore they are linked with (some 150 files).
readonly HOST_TOOLS=(moc rcc uic tracegen qvkgen qlalr)
readonly HOST_TOOLS_DIR=/usr/lib/qt5/bin

check_host_tools() {
  local version
  version="$("$HOST_TOOLS_DIR/moc" -v 2>&1)" || die "$HOST_TOOLS_DIR/moc does not run"
  [ "$version" = "moc $QT_VERSION" ] || die "$HOST_TOOLS_DIR/moc is '$version', not moc $QT_VERSION"
}

# Qt looks for a tool that no subfolder of its own builds in the folder the
# tools are installed to (qtPrepareTool: QT_HOST_BINS, the toolkit's bin
# folder), for qtbase, QtSvg and QScintilla alike; the Qt CMake files of the
# editor's own build find them there too.
link_host_tools() {
  local bin="$1" tool
  mkdir -p "$bin"
  for tool in "${HOST_TOOLS[@]}"; do
    ln -sf "$HOST_TOOLS_DIR/$tool" "$bin/$tool"
  done
}

# Libraries a Windows build never finds: saying so spares configure its test
# compile of each (configure runs them one after the other).
readonly UNTESTED_LIBRARIES=(
  -qt-doubleconversion -no-eventfd -no-inotify -no-slog2 -no-cups -no-gbm -no-kms
  -no-linuxfb -no-xcb -no-libudev -no-evdev -no-mtdev -no-tslib -no-xkbcommon
  -no-libmd4c -no-openvg -no-sql-db2 -no-sql-ibase -no-sql-mysql -no-sql-oci
  -no-sql-odbc -no-sql-psql -no-sql-sqlite2 -no-sql-tds
)

# Only what a Widgets program needs; the Debian source lacks src/3rdparty/wintab
# and sqlite, hence no tablet events and no SQL. No FreeType: Windows draws
# text with its own engine. MAKEFLAGS lets configure build qmake on every job.
# Qt 5's configure always builds qmake first, unoptimised and with debug
# information (a "-g" in its Makefile and another from the host's debug
# flags): on a two-core machine the longest step of configure. Without the
# debug information it builds in three quarters of the time; the qmake it
# makes works the same.
bootstrap_qmake_without_debug_information() {
  local source="$work/qtbase-src"
  grep -q '^# csedit: no debug information' "$source/qmake/Makefile.unix" && return 0
  sed -i 's/^CPPFLAGS = -g /CPPFLAGS = /' "$source/qmake/Makefile.unix"
  sed -i 's/EXTRA_CXXFLAGS="$EXTRA_CXXFLAGS \\$(QMAKE_CXXFLAGS_DEBUG)"/EXTRA_CXXFLAGS="$EXTRA_CXXFLAGS"/' "$source/configure"
  ! grep -q '^CPPFLAGS = -g ' "$source/qmake/Makefile.unix" || die "qmake's Makefile still asks for debug information"
  ! grep -q 'EXTRA_CXXFLAGS \\$(QMAKE_CXXFLAGS_DEBUG)' "$source/configure" || die "configure still builds qmake with debug information"
  printf '\n# csedit: no debug information\n' >>"$source/qmake/Makefile.unix"
}

configure_qtbase() {
  check_host_tools
  bootstrap_qmake_without_debug_information
  rm -rf "$work/qtbase-build" && mkdir -p "$work/qtbase-build"
  cd "$work/qtbase-build" || exit
  local feature unused=()
  for feature in "${UNUSED_FEATURES[@]}"; do unused+=("-no-feature-$feature"); done
  MAKEFLAGS="-j$jobs" "$work/qtbase-src/configure" \
    -xplatform win32-g++ -device-option "CROSS_COMPILE=$sdk/toolchain/bin/$TRIPLET-" \
    -prefix "$sdk" \
    -opensource -confirm-license -release -shared \
    -nomake tests -nomake examples \
    -no-opengl -no-dbus -no-icu -no-openssl -no-direct2d -no-vulkan \
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -no-freetype -no-libjpeg \
    -no-sql-sqlite "${unused[@]}" "${UNTESTED_LIBRARIES[@]}" >configure.log 2>&1 || { tail -n 40 configure.log >&2; die "qtbase configure failed"; }
}

# QtGui's rendering hardware interface, shader graphs and GPU texture files
# serve Qt Quick and Qt 3D alone: nothing in qtbase, QtSvg or QScintilla uses them.
drop_gpu_parts() {
  local pro="$work/qtbase-src/src/gui/gui.pro"
  grep -q '^# csedit: no GPU parts' "$pro" && return 0
  cat >>"$pro" <<'QMAKE'

# csedit: no GPU parts
gpu_parts = "^(rhi/|util/q(shader|texturefile|pkm|ktx|astc))"
SOURCES -= $$find(SOURCES, $$gpu_parts)
HEADERS -= $$find(HEADERS, $$gpu_parts)
LIBS -= -ld3d11 -ldxgi -ldxguid
QMAKE
}

# The tools' own subfolders leave qtbase's list, and with them every
# dependency on them (qmake would keep a dependency on a folder it no longer has).
drop_tool_subdirs() {
  local pro="$work/qtbase-src/src/src.pro" tools
  tools="src_tools_bootstrap ${HOST_TOOLS[*]/#/src_tools_}"
  grep -q '^# csedit: tools from the build machine' "$pro" && return 0
  printf '\n# csedit: tools from the build machine\nfor(s, SUBDIRS): $${s}.depends -= %s\nSUBDIRS -= %s\n' \
    "$tools" "$tools" >>"$pro"
}

# Parts qtbase builds for other platforms or for nothing here: the minimal
# platform plugin (the program and its tests run on the Windows one), and the
# framebuffer, device discovery and EDID helpers of embedded Linux.
readonly UNUSED_SUBDIRS=(
  "plugins/platforms/platforms.pro:minimal"
  "platformsupport/platformsupport.pro:edid devicediscovery fbconvenience"
)

drop_unused_subdirs() {
  local entry pro subdirs
  for entry in "${UNUSED_SUBDIRS[@]}"; do
    pro="$work/qtbase-src/src/${entry%%:*}"
    subdirs="${entry#*:}"
    grep -q '^# csedit: unused here' "$pro" && continue
    printf '\n# csedit: unused here\nSUBDIRS -= %s\n' "$subdirs" >>"$pro"
  done
}

build_qtbase() {
  drop_tool_subdirs
  drop_gpu_parts
  drop_unused_subdirs
  link_host_tools "$sdk/bin"
  cd "$work/qtbase-build/src" || exit
  ../bin/qmake -o Makefile "$work/qtbase-src/src/src.pro"
  ! grep -q '^sub-bootstrap' Makefile || die "qtbase would still build its own tools"
  make -s -j"$jobs" sub-widgets sub-winmain sub-platformsupport
  make -s -j"$jobs" sub-plugins
}

install_qtbase() {
  cd "$work/qtbase-build" || exit
  make -s install_syncqt install_mkspecs sub-qmake-qmake-aux-pro-install_subtargets
  cd src || exit
  local module targets=()
  for module in zlib 3rdparty-pcre2 corelib winmain 3rdparty-harfbuzzng \
                3rdparty-libpng gui platformheaders platformsupport widgets plugins; do
    targets+=("sub-$module-install_subtargets")
  done
  make -s "${targets[@]}"
}

build_qtsvg() {
  rm -rf "$work/qtsvg-build" && mkdir -p "$work/qtsvg-build"
  cd "$work/qtsvg-build" || exit
  "$sdk/bin/qmake" "$work/qtsvg-src/qtsvg.pro"
  make -s -j"$jobs"
  make -s install
}

# The editor colours C# with Scintilla's C++ lexer and QScintilla's class for
# it alone: the hundred other lexers and the other lexer classes are neither
# compiled nor listed in the lexer catalogue. It does not print,
# and the toolkit has no printer: QScintilla leaves out its printer class, as
# its own project file does for iOS.
trim_qscintilla() {
  local source="$work/qscintilla-src"
  sed -i -E '/\.\.\/scintilla\/lexers\/Lex[A-Za-z0-9_]+\.cpp/{/\/LexCPP\.cpp/!d}' "$source/src/qscintilla.pro"
  sed -i -E '/^[[:space:]]*LINK_LEXER\(lm/{/LINK_LEXER\(lmCPP(NoCase)?\);/!d}' "$source/scintilla/src/Catalogue.cpp"
  sed -i -E '/qscilexer[a-z0-9]+\.(h|cpp) \\$/{/qscilexercpp\./!d}' "$source/src/qscintilla.pro"
  sed -i -E 's/^!ios:(QT \+= printsupport|HEADERS \+= \.\/Qsci\/qsciprinter\.h|SOURCES \+= qsciprinter\.cpp)$/# &/' "$source/src/qscintilla.pro"
  grep -q 'lexers/LexCPP.cpp' "$source/src/qscintilla.pro" || die "the C++ lexer left QScintilla's sources"
  grep -q '^ *qscilexercpp.cpp' "$source/src/qscintilla.pro" || die "the C++ lexer's class left QScintilla's sources"
  ! grep -qE '^[^#]*(printsupport|qsciprinter)' "$source/src/qscintilla.pro" || die "QScintilla still builds its printer"
}

build_qscintilla() {
  trim_qscintilla
  rm -rf "$work/qscintilla-build" && mkdir -p "$work/qscintilla-build"
  cd "$work/qscintilla-build" || exit
  "$sdk/bin/qmake" "$work/qscintilla-src/src/qscintilla.pro"
  make -s -j"$jobs"
  make -s install
}

main() {
  local total_start=$SECONDS
  if ! compgen -G "$work/.done-*" >/dev/null; then
    rm -rf "${sdk:?}" "${work:?}"
    mkdir -p "$work" "$sdk"
    : >"$times_file"
  else
    log "going on with the build in $work"
  fi
  run_stage packages install_packages
  run_stage sources ensure_source_index
  run_stage fetch fetch_sources
  run_stage toolchain make_toolchain_shim
  run_stage configure configure_qtbase
  run_stage qtbase build_qtbase
  run_stage install install_qtbase
  run_stage qtsvg build_qtsvg
  run_stage qscintilla build_qscintilla
  printf '%-12s %5d s (this run)\n' total $((SECONDS - total_start)) >>"$times_file"
  cp "$times_file" "$sdk/build-times.txt"
  record_fetched_sources >"$source_record"
  log "SDK size: $(du -sh "$sdk" | cut -f1)"
  [ "${CSEDIT_SDK_KEEP_WORK:-0}" = 1 ] || rm -rf "${work:?}"
  printf 'qt %s qscintilla %s key %s\n' "$QT_VERSION" "$QSCI_VERSION" "$key" >"$marker"
  log "done in $((SECONDS - total_start)) s: $sdk"
  echo "$sdk"
}

if [ -f "$marker" ]; then
  log "reusing $sdk"
  if [ ! -f "$source_record" ]; then
    # A toolkit built before the record was kept: its sources are gone, and
    # the versions apt offers now are the ones it was built from unless Debian
    # has updated a package since (the upstream versions are checked).
    log "recording the source package versions from apt's index"
    ensure_source_index >&2
    record_offered_sources >"$source_record.new" && mv "$source_record.new" "$source_record"
  fi
  echo "$sdk"
  exit 0
fi

main
