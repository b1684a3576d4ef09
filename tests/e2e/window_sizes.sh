#!/usr/bin/env bash
# The real window opens at the shape asked for and the game fills it: a 9:19.5 window and a 3:4
# window under a virtual X server show no letterbox bar; a window lying on its side plays on the
# design canvas with bars and says so in the log.
# usage: window_sizes.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (scripts/install-deps.sh installs it)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
screen_w=1100 screen_h=1100
sizes=(390x844 768x1024 1000x600)
cat > "$work/inner.sh" <<INNER
#!/usr/bin/env bash
for size in ${sizes[*]}; do
  ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data_\$size" --window \$size \
    2>"$work/game_\$size.log" &
  pid=\$!
  # The name scene, whose picture reaches every edge, once its fade is over (a busy machine is slow).
  for _ in \$(seq 120); do grep -q "scene Name" "$work/game_\$size.log" && break; sleep 0.5; done
  sleep 3
  xwd -root -silent > "$work/\$size.xwd" || true
  kill -TERM \$pid
  wait \$pid
done
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$work/inner.sh"
python3 - "$work" "$screen_w" "$screen_h" "$here/sizes" "${sizes[@]}" <<'PY'
import subprocess, sys
work, sw, sh, lib, sizes = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5:]
sys.path.insert(0, lib)
from check_layout import parse_ppm


def flat_edges(w, h, px):
    """The edges along which a 4-pixel band is one colour: a bar (drawn in the scene's background
    colour), since the name scene's picture reaches every edge of a filled window."""
    pixel = lambda x, y: px[(y * w + x) * 3:(y * w + x) * 3 + 3]
    bands = {"top": [(x, y) for y in range(4) for x in range(w)],
             "bottom": [(x, h - 1 - y) for y in range(4) for x in range(w)],
             "left": [(x, y) for x in range(4) for y in range(h)],
             "right": [(w - 1 - x, y) for x in range(4) for y in range(h)]}
    return [edge for edge, points in bands.items() if len({pixel(x, y) for x, y in points}) == 1]


problems = []
for size in sizes:
    w, h = (int(v) for v in size.split("x"))
    # Without a window manager the window sits exactly in the middle of the screen.
    x, y = (sw - w) // 2, (sh - h) // 2
    crop = f"pamdepth 255 | pamcut -left {x} -top {y} -width {w} -height {h}"
    ppm = subprocess.run(f"xwdtopnm {work}/{size}.xwd 2>/dev/null | {crop}", shell=True, check=True,
                         capture_output=True).stdout
    got_w, got_h, px = parse_ppm(ppm)
    found = flat_edges(got_w, got_h, px)
    log = open(f"{work}/game_{size}.log", encoding="utf-8").read()
    if w <= h and found:
        problems.append(f"the {size} window shows bars along its {', '.join(found)} edge")
    if w > h and ("不是直式畫面" not in log or not {"left", "right"} <= set(found)):
        problems.append(f"the {size} window is not the design canvas with bars at its sides and a log line")
for p in problems:
    print("window_sizes:", p)
sys.exit(1 if problems else 0)
PY
echo "window sizes: ok"
