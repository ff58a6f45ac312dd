#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor and starts it (with an optional file).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh" run
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DCSEDIT_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target csedit -j"$(nproc)"
exec "$root/build/release/src/csedit" "$@"
