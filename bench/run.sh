#!/usr/bin/env bash
# Builds the benchmarks in Release mode, makes their data, runs them on an Xvfb
# display of their own and writes bench/RESULTS.md.
#   bash bench/run.sh            (RUNS=7 bash bench/run.sh for more runs)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/bench
data=$root/bench/data
runs=${RUNS:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCSEDIT_BENCH=ON -DCSEDIT_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target bench_all

mkdir -p "$data"
"$build/bench/make_data" "$data"

# A display number nobody uses.
display=
for number in $(seq 77 120); do
  if [[ ! -e /tmp/.X$number-lock && ! -e /tmp/.X11-unix/X$number ]]; then
    display=:$number
    break
  fi
done
[[ -n $display ]] || { echo "bench: no free X display number" >&2; exit 1; }

log=$build/bench.log
: >"$log"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >>"$log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT

"$build/bench/bench_driver" --bin "$build/bench" --csedit "$build/src/csedit" --data "$data" \
  --display "$display" --runs "$runs" --results "$root/bench/RESULTS.md" --log "$log"
