#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time each, over its seeds (taken from the
# template folder at build time) and the inputs kept in tests/fuzz/corpus/<target>.
#   scripts/fuzz.sh BUILD_DIR SECONDS           new inputs are kept in BUILD_DIR/fuzz-corpus/<target>
#                                               and read again by the next run
#   scripts/fuzz.sh BUILD_DIR SECONDS regression  only the seeds and the kept inputs, then the time;
#                                               what it finds is thrown away with its scratch folder
# A failing input is written to BUILD_DIR/fuzz-crashes/<target>/; the exit status is 1 when any
# target failed. FUZZ_TARGETS="fuzz_ini fuzz_text" runs only those.
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
mode=${3:-fuzz}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets=${FUZZ_TARGETS:-$(cd "$build/fuzz" && ls fuzz_*)}
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
# The targets write files for every input: in memory that is many times faster than on a disk.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
total=0
for target in $targets; do
  if [ "$mode" = regression ]; then
    work="$scratch/$target"
  else
    work="$build/fuzz-corpus/$target"
  fi
  crashes="$build/fuzz-crashes/$target"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$work" "$crashes" "$(dirname "$log")"
  corpora=("$work" "$build/fuzz-seeds/$target")
  [ -d "$source_dir/tests/fuzz/corpus/$target" ] && corpora+=("$source_dir/tests/fuzz/corpus/$target")
  # A long run leaves leak finding to the end of the run: the editor's caches grow on the first
  # inputs, and an input that allocates more than it frees gets a scan of the whole heap, which
  # made the map targets twenty times slower. A regression run scans after each such input.
  options=(-detect_leaks=0); [ "$mode" = regression ] && options=(-seed=1)
  # New pictures stay small: 2 KB hold every format's parts, and an input then runs four times
  # faster. The seeds, larger, are read whole by a regression run.
  [ "$mode" != regression ] && [ "$target" = fuzz_picture ] && options+=(-max_len=2048)
  "$build/fuzz/$target" "${options[@]}" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "${corpora[@]}" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  total=$((total + ${runs:-0}))
  if [ $status -eq 0 ]; then
    printf '%-16s passed: %s runs, %s per second\n' "$target" "${runs:-?}" "${speed:-?}"
  else
    printf '%-16s FAILED after %s runs (log: %s)\n' "$target" "${runs:-?}" "$log"
    grep -E 'ERROR|runtime error|Property does not hold|Test unit written' "$log" | head -5
    failed+=("$target")
  fi
done
echo "Fuzz runs in all: $total"
[ ${#failed[@]} -eq 0 ] || { echo "Failed: ${failed[*]}"; exit 1; }
