#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's hexagon picture into resources/windows/csedit.ico, the
# executable's icon, at the sizes Windows shows in the Explorer, the taskbar and
# the title bar. The .ico is committed; run this again after changing the SVG.
# Needs rsvg-convert and icotool (Debian: librsvg2-bin, icoutils).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
svg="$root/resources/icons/csedit.svg"
ico="$root/resources/windows/csedit.ico"
sizes=(16 20 24 32 40 48 64 256)

for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null || { echo "make-windows-icon: $tool not found (librsvg2-bin, icoutils)" >&2; exit 2; }
done

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
pngs=()
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" -o "$out/$size.png" "$svg"
  pngs+=("$out/$size.png")
done
# The 256-pixel picture stays PNG-compressed inside the file, as Windows Vista and later expect.
icotool -c -o "$ico" --raw="$out/256.png" "${pngs[@]:0:${#pngs[@]}-1}"
echo "make-windows-icon: wrote ${ico#"$root"/} ($(stat -c %s "$ico") bytes)"
