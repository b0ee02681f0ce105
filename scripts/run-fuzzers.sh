#!/usr/bin/env bash
# Runs every libFuzzer target of BUILD_DIR (built with -DVEXLO_BUILD_FUZZERS=ON)
# for FUZZ_SECONDS each (60 unless set), starting from the seeds checked in
# under fuzz/corpus/<target>/. What a run learns stays in
# BUILD_DIR/fuzz-run/corpus/<target>/ for the next run; a crash or hang is
# kept as BUILD_DIR/fuzz-run/crashes/<target>-… and fails the script after all
# targets have run. Prints one summary line per target: executions, the final
# cov: and ft: figures and the crash files.
#   scripts/run-fuzzers.sh BUILD_DIR [TARGET...]
set -uo pipefail

build=${1:?usage: run-fuzzers.sh BUILD_DIR [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
work=$build/fuzz-run
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ini_file extra_number listing_hints database_plain database_encrypted extended bundle)
fi

mkdir -p "$work/crashes" "$work/logs"
# Qt's text codecs and the font machinery keep caches for the whole process;
# those are no leaks of ours.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=0
summary=$work/summary.md
{
  echo "| target | seconds | executions | cov | ft | corpus | crashes |"
  echo "| --- | ---: | ---: | ---: | ---: | ---: | --- |"
} > "$summary"
for target in "${targets[@]}"; do
  binary=$build/fuzz/fuzz_$target
  corpus=$work/corpus/$target
  log=$work/logs/$target.log
  mkdir -p "$corpus"
  dict=()
  [ -f "$root/fuzz/dict/$target.dict" ] && dict=(-dict="$root/fuzz/dict/$target.dict")
  rm -f "$work/crashes/$target-"*
  echo "== fuzz_$target for ${seconds}s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/$target-" "${dict[@]}" \
    "$corpus" "$root/fuzz/corpus/$target" > "$log" 2>&1
  status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  files=$(ls "$corpus" | wc -l)
  crashes=$(cd "$work/crashes" && ls "$target-"* 2>/dev/null | tr '\n' ' ')
  if [ $status -ne 0 ]; then
    failed=1
    echo "fuzz_$target failed (exit $status), see $log"
    grep -E 'ERROR|SUMMARY|runtime error' "$log" | head -5
  fi
  echo "| $target | $seconds | ${executions:-?} | ${cov:-?} | ${ft:-?} | $files | ${crashes:-none} |" >> "$summary"
done
cat "$summary"
exit $failed
