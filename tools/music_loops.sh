#!/usr/bin/env bash
# Measures the music loops with sox: each clip's length and the RMS of its first and last 0.25 s,
# so a loop that fades out or starts late (a hole at every repeat) shows as a low figure.
# usage: tools/music_loops.sh [CLIP.ogg ...]   (default: every built music clip of build/debug)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
clips=("$@")
[ ${#clips[@]} -gt 0 ] || clips=("$here"/../build/debug/content/Audio/BGM/*.ogg)
rms() { sox "$1" -n trim "$2" 0.25 stat 2>&1 | awk '/RMS     amplitude/ {print $3}'; }
db() { python3 -c "import math; print(f'{20 * math.log10(max($1, 1e-9)):.1f}')"; }
printf '%-10s %9s %12s %12s\n' clip length first_0.25s last_0.25s
for f in "${clips[@]}"; do
  len=$(soxi -D "$f")
  first=$(rms "$f" 0)
  last=$(rms "$f" "$(python3 -c "print($len - 0.25)")")
  printf '%-10s %8.1fs %8s dBFS %8s dBFS\n' "$(basename "$f" .ogg)" "$len" "$(db "$first")" "$(db "$last")"
done
