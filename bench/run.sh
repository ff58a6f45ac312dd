#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release mode, makes their data, runs them on an Xvfb
# display of their own and writes bench/RESULTS.md.
#   bash bench/run.sh            (RUNS=7 bash bench/run.sh for more runs)
#   HUGE=/tmp bash bench/run.sh  (also the 1,000 MB files, made in /tmp and removed after)
#   ONLY=long-lines bash bench/run.sh  (that benchmark alone; also ONLY=marks, ONLY=typing-reader;
#                                       its table goes to build/bench/RESULTS-$ONLY.md)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/test-common.sh"
build=$root/build/bench  # the binary folder of the preset bench
data=$root/bench/data
runs=${RUNS:-5}

(cd "$root" && cmake --preset bench >/dev/null && nice -n 19 cmake --build --preset bench -j2)

mkdir -p "$data"
"$build/bench/make_data" "$data"

log=$build/bench.log
: >"$log"
# The server's own messages are in build/bench/xvfb.log.
start_x_server "$build" 10 1920x1080x24
display=$DISPLAY

huge_options=()
[[ -n ${HUGE:-} ]] && huge_options=(--huge "$HUGE")
results=$root/bench/RESULTS.md
only_options=()
if [[ -n ${ONLY:-} ]]; then
  only_options=(--only "$ONLY")
  results=$build/RESULTS-$ONLY.md
fi

"$build/bench/bench_driver" --bin "$build/bench" --csedit "$build/src/csedit" --data "$data" \
  --display "$display" --runs "$runs" --results "$results" --log "$log" "${huge_options[@]}" "${only_options[@]}"
