#!/usr/bin/env bash
# Runs every benchmark of BUILD_DIR and writes bench/RESULTS.md:
#  - each Google Benchmark executable BUILD_DIR/bench/bench_* with its JSON
#    output in BUILD_DIR/bench-results/<name>.json;
#  - the paired start-up runs: the program's entry, a bare Qt window with one
#    label and the same with a Chinese label in the program's face,
#    alternated STARTUP_RUNS times (11 unless set) in fresh processes on the
#    offscreen platform, medians taken;
#  - vexlo-cli stats as a process against a small C program doing the same
#    database read, with hyperfine;
#  - the load run's figures, when BUILD_DIR/bench-results/load.json exists
#    (make load writes it).
# The program's start-up reads the sample Data tree of BUILD_DIR/app
# (make data builds it).
#   scripts/run-benchmarks.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: run-benchmarks.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
results=$build/bench-results
runs=${STARTUP_RUNS:-11}
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen

for binary in "$build"/bench/bench_*; do
  [ -x "$binary" ] || continue
  name=$(basename "$binary")
  echo "== $name"
  "$binary" --benchmark_format=console --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json
done

probe=$build/bench/vexlo-startup-probe
if [ -x "$probe" ] && [ -f "$build/app/Data/hsdata.mdb" ]; then
  echo "== start-up: program against a bare window, $runs pairs"
  : > "$results/startup.jsonl"
  for _ in $(seq "$runs"); do
    VEXLO_PROBE_LAUNCH_NS=$(date +%s%N) "$probe" --bare >> "$results/startup.jsonl"
    VEXLO_PROBE_LAUNCH_NS=$(date +%s%N) "$probe" --bare-cjk >> "$results/startup.jsonl"
    VEXLO_PROBE_LAUNCH_NS=$(date +%s%N) "$probe" --app-dir "$build/app" >> "$results/startup.jsonl"
  done
else
  echo "== start-up probe skipped (no $probe or no $build/app/Data; run make data)"
  rm -f "$results/startup.jsonl"
fi

floor=$build/bench/vexlo-stats-floor
if command -v hyperfine > /dev/null && [ -x "$floor" ] && [ -f "$build/app/Data/hsdata.mdb" ]; then
  echo "== vexlo-cli stats as a process, against the same database read in C"
  hyperfine --warmup 3 --runs 30 --export-json "$results/stats-process.json" \
    -n stats "$build/tools/vexlo-cli stats --hero 15" \
    -n floor "$floor $build/app/Data"
else
  echo "== stats process skipped (no hyperfine, no $floor or no $build/app/Data)"
  rm -f "$results/stats-process.json"
fi

python3 "$root/scripts/benchmark-report.py" "$results" > "$root/bench/RESULTS.md"
cat "$root/bench/RESULTS.md"
