#!/usr/bin/env bash
# Runs every benchmark of BUILD_DIR and writes bench/RESULTS.md; one function
# per kind of run, each writing its figures into BUILD_DIR/bench-results:
#  - run_google_benchmarks: each Google Benchmark executable
#    BUILD_DIR/bench/bench_* with its JSON output in <name>.json;
#  - run_startup: start-up to the first frame in fresh processes on the
#    offscreen platform, alternating the program with its anchors (a bare
#    window; a window drawing Chinese text in each of the main window's font
#    settings; the same after opening the database and reading both tables),
#    STARTUP_RUNS rounds (11 unless set), into startup.jsonl;
#  - run_stats_process: vexlo-cli stats as a process against a small C
#    program doing the same database read, with hyperfine, into
#    stats-process.json.
# The load run's figures join the report when BUILD_DIR/bench-results/load.json
# exists (make load writes it). The program's start-up reads the sample Data
# tree of BUILD_DIR/app (make data builds it).
#   scripts/run-benchmarks.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: run-benchmarks.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
results=$build/bench-results
data=$build/app/Data/hsdata.mdb
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen

run_google_benchmarks() {
  for binary in "$build"/bench/bench_*; do
    [ -x "$binary" ] || continue
    local name
    name=$(basename "$binary")
    echo "== $name"
    "$binary" --benchmark_format=console --benchmark_out="$results/$name.json" \
      --benchmark_out_format=json
  done
}

run_startup() {
  local probe=$build/bench/vexlo-startup-probe runs=${STARTUP_RUNS:-11}
  if [ ! -x "$probe" ] || [ ! -f "$data" ]; then
    echo "== start-up probe skipped (no $probe or no $data; run make data)"
    rm -f "$results/startup.jsonl"
    return
  fi
  echo "== start-up: the program against its anchors, $runs rounds"
  : > "$results/startup.jsonl"
  for _ in $(seq "$runs"); do
    for mode in --bare --fonts "--anchor --app-dir $build/app" "--app-dir $build/app"; do
      # shellcheck disable=SC2086 # the mode is one or three words
      VEXLO_PROBE_LAUNCH_NS=$(date +%s%N) "$probe" $mode >> "$results/startup.jsonl"
    done
  done
}

run_stats_process() {
  local floor=$build/bench/vexlo-stats-floor
  if ! command -v hyperfine > /dev/null || [ ! -x "$floor" ] || [ ! -f "$data" ]; then
    echo "== stats process skipped (no hyperfine, no $floor or no $data)"
    rm -f "$results/stats-process.json"
    return
  fi
  echo "== vexlo-cli stats as a process, against the same database read in C"
  hyperfine --warmup 3 --runs 30 --export-json "$results/stats-process.json" \
    -n stats "$build/tools/vexlo-cli stats --hero 15" \
    -n floor "$floor $build/app/Data"
}

run_google_benchmarks
run_startup
run_stats_process

python3 "$root/scripts/benchmark-report.py" "$results" > "$root/bench/RESULTS.md"
cat "$root/bench/RESULTS.md"
