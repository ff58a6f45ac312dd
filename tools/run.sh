#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor and starts it (with an optional file).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh" run
# The preset release (CMakePresets.json); in a subshell, so that the file
# named stays relative to the caller's folder.
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)")
exec "$root/build/release/src/csedit" "$@"
