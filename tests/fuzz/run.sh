#!/usr/bin/env bash
# Fuzzes every target for SECONDS seconds, the targets side by side.
#   run.sh BUILD_DIR SECONDS [JOBS]
# New inputs go to BUILD_DIR/corpus/TARGET (the seeds in tests/fuzz/corpus stay
# as they are); a crash is written to BUILD_DIR/crashes and named at the end:
# copy it to tests/fuzz/regressions/TARGET/ so every test run replays it.
set -uo pipefail
build=$1 seconds=$2 jobs=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
targets=(store_reader plist_reader script_parser pack_manifest modified_utf8)
mkdir -p "$build/crashes"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  seeds=("$here/corpus/$t")
  [ -d "$here/regressions/$t" ] && seeds+=("$here/regressions/$t")
  # Each target gets its share of the cores (at least one).
  workers=$(( jobs / ${#targets[@]} )); [ "$workers" -lt 1 ] && workers=1
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/crashes/$t-" -fork="$workers" -ignore_crashes=1 \
    "$build/corpus/$t" "${seeds[@]}" >"$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
found=0
for t in "${targets[@]}"; do
  # Fork mode reports "#RUNS: cov: ..." as it goes; the last one is the total.
  runs=$(grep -oE '^#[0-9]+' "$build/fuzz-$t.log" | tail -1 | tr -d '#')
  crashes=$(ls "$build/crashes/$t-"* 2>/dev/null | wc -l)
  corpus=$(ls "$build/corpus/$t" | wc -l)
  printf 'fuzz %-14s %10s runs in %ss, corpus %s, crashes %s\n' "$t" "${runs:-0}" "$seconds" "$corpus" "$crashes"
  if [ "$crashes" -gt 0 ]; then
    found=1
    ls "$build/crashes/$t-"* | sed 's/^/    /'
  fi
done
if [ "$found" -ne 0 ]; then
  echo "fuzz: crashes found (logs in $build/fuzz-*.log); copy each to tests/fuzz/regressions/TARGET/ and fix it" >&2
  exit 1
fi
echo "fuzz: nothing found"
