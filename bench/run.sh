#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release mode, makes their data, runs them on an Xvfb
# display of their own and writes bench/RESULTS.md.
#   bash bench/run.sh            (RUNS=7 bash bench/run.sh for more runs)
#   HUGE=/tmp bash bench/run.sh  (also the 1,000 MB files, made in /tmp and removed after)
#   ONLY=long-lines bash bench/run.sh  (that benchmark alone; its table goes to
#                                       build/bench/RESULTS-long-lines.md)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench
data=$root/bench/data
runs=${RUNS:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCSEDIT_BENCH=ON -DCSEDIT_TESTS=OFF >/dev/null
nice -n 19 cmake --build "$build" -j2 --target bench_all

mkdir -p "$data"
"$build/bench/make_data" "$data"

log=$build/bench.log
: >"$log"
# The X server picks a free display number itself and writes it to fd 3.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number_file" >>"$log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
  [[ -s $number_file ]] && break
  sleep 0.1
done
[[ -s $number_file ]] || { echo "bench: Xvfb gave no display number within 10 s" >&2; exit 1; }
display=:$(head -n1 "$number_file")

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
