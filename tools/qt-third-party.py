#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the third-party code inside the Qt modules and plugins
that the Windows package carries, from the qt_attribution.json files of Qt's
sources (Debian's qtbase-opensource-src and qtsvg-opensource-src):

    tools/qt-third-party.py QTBASE-SOURCE QTSVG-SOURCE \
        > resources/windows/licenses/Qt/LICENSE.3rdparty

The output is committed; run this again when the toolkit's Qt version or its
configure options (tools/windows-sdk.sh) change, and check the list below
against what the build compiles.
"""
import json
import pathlib
import sys

# The attribution ids of what tools/windows-sdk.sh builds into Qt5Core,
# Qt5Gui, Qt5Widgets, Qt5Svg and the windows, windowsvistastyle, svg and
# svgicon plugins. Left out: what that configuration does not build (ANGLE,
# OpenGL and Vulkan headers, libjpeg, D-Bus, Unix, macOS, Android, WebAssembly
# and XCB code, the ARM-only pixman, Qt Test's code, the East Asian codecs,
# the Markdown reader md4c).
USED = [
    # Qt Core
    "doubleconversion", "easing", "freebsd", "md4", "md5", "pcre2", "pcre2-sljit",
    "rfc6234", "sha1", "sha3_endian", "sha3_keccak", "tinycbor", "zlib",
    "qtsciicodec", "psl", "unicode-character-database", "unicode-cldr",
    "harfbuzz",
    # Qt GUI and the windows platform plugin
    "harfbuzz-ng",
    "libpng", "icc-sRGB-color-profile", "grayraster",
    "smooth-scaling-algorithm", "webgradients", "xserverhelper", "aglfn",
    # Qt SVG
    "xsvg",
]

RULE = "=" * 78


def attributions(source_roots):
    """Every attribution entry by id, with the folder its file names are relative to."""
    found = {}
    for root in source_roots:
        for path in sorted(pathlib.Path(root, "src").rglob("qt_attribution.json")):
            # Some files hold raw line breaks inside strings.
            data = json.loads(path.read_text(encoding="utf-8"), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                found[entry["Id"]] = (entry, path.parent)
    return found


def notice(entry, folder):
    lines = [RULE, entry["Name"] + (f" (version {entry['Version']})" if entry.get("Version") else "")]
    lines.append(entry.get("QtUsage", "").strip())
    lines.append("Licence: " + (entry.get("License") or "public domain"))
    if entry.get("Copyright"):
        lines += ["", entry["Copyright"].strip()]
    licence_file = entry.get("LicenseFile")
    if licence_file:
        lines += ["", (folder / licence_file).read_text(encoding="utf-8", errors="replace").rstrip()]
    return "\n".join(lines) + "\n\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found = attributions(sys.argv[1:])
    missing = [name for name in USED if name not in found]
    if missing:
        sys.exit("not in these sources: " + " ".join(missing))
    sys.stdout.write(
        "Third-party code inside the Qt libraries and plugins of this package.\n"
        "Each part is under its own licence, given below with its copyright notice.\n\n")
    for name in USED:
        sys.stdout.write(notice(*found[name]))


if __name__ == "__main__":
    main()
