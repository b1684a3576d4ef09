#!/usr/bin/env bash
# Runs one headless script with a fresh data directory: run.sh STARSHOP SCRIPT WORKDIR.
# A script may name its launch flags in a first line comment file SCRIPT.args (one line).
set -euo pipefail
game=$1 script=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
args=()
if [ -f "${script%.json}.args" ]; then read -r -a args < "${script%.json}.args"; fi
cp "$script" "$work/script.json"
# A fixed seed (printed, and STARSHOP_SEED picks another) so a script plays the same way every run.
seed=${STARSHOP_SEED:-20261223}
echo "run.sh: $(basename "$script") with --seed $seed" >&2
exec "$game" --headless --data-dir "$work/data" --clock-start 1767225600 --seed "$seed" "${args[@]}" --script "$work/script.json"
