#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build: its committed corpus (fuzz/corpus/<target>/, the inputs
# that once crashed the game among them), then new inputs from a fixed seed. Any finding (a crash,
# a sanitizer report, a leak, a hang) fails the run and leaves the input in the work folder.
# usage: fuzz/run.sh BUILD_DIR WORKDIR [--long]
#   default: RUNS inputs per target, the corpus among them (500), seed SEED (1); --long: open-ended, MINUTES (10) each.
set -euo pipefail
build=$1 work=$2 mode=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
runs=${RUNS:-500} seed=${SEED:-1} minutes=${MINUTES:-10}
rm -rf "$work" && mkdir -p "$work"
status=0
for corpus in "$here"/corpus/*/; do
  name=$(basename "$corpus")
  target="$build/fuzz/${name}_fuzz"
  out="$work/$name" && mkdir -p "$out/new" "$out/tmp"
  if [ "$mode" = --long ]; then
    limit=(-max_total_time=$((minutes * 60)))
  else
    limit=(-runs=$runs)
  fi
  # New inputs go to a scratch folder, never into the committed corpus.
  start=$(date +%s)
  if TMPDIR="$out/tmp" "$target" -seed="$seed" "${limit[@]}" -max_len=8192 -timeout=30 -rss_limit_mb=3072 \
      -artifact_prefix="$out/" -print_final_stats=1 "$out/new" "$corpus" >"$out/log" 2>&1; then
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/log" | grep -o '[0-9]*$' || echo "?")
    printf 'fuzz %-18s %5s inputs (%s in the corpus), seed %s, %s s: no findings\n' "$name" "$execs" \
      "$(ls "$corpus" | wc -l)" "$seed" "$(($(date +%s) - start))"
  else
    echo "fuzz $name: FINDING (seed $seed), see $out/log and $(ls "$out" | grep -E '^(crash|leak|timeout|oom)-' | head -1)"
    grep -E 'fuzz finding|ERROR|runtime error|SUMMARY' "$out/log" | head -5
    status=1
  fi
  rm -rf "$out/tmp"
done
exit $status
