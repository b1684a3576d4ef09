#!/usr/bin/env bash
# CPU use of the window under a virtual X server, on the home page and in the shop, focused and
# unfocused, beside the bare SDL program (bench/bare_sdl.cpp) redrawing one full-screen texture at
# 60 fps, in one run.
# usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]   (a release build: build/release)
set -euo pipefail
build=$(cd "$1" && pwd) secs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
for t in xvfb-run xdotool xlogo sqlite3; do command -v $t >/dev/null || { echo "$t missing (scripts/install-deps.sh installs it)"; exit 1; }; done
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# A player who has named themselves and read the first chapter: the game opens on the home page.
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/starshop" --headless --data-dir "$work/data" \
  --script "$here/to_home.json" 2>/dev/null
# Past the first-run tutorial, whose cards would keep the tap below from reaching the work button.
sqlite3 "$work/data/prefs.sqlite3" \
  "UPDATE prefs SET value = json_set(value, '$.Tutorial_Index', 2) WHERE key = 'PlayerData'"
# Where the home page's work button is, in the 450 x 800 window (the canvas is 720 x 1280 there).
echo '[{"wait": 9}, {"dump": "'"$work/home.json"'"}]' >"$work/dump.json"
cp -r "$work/data" "$work/probe"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/starshop" --headless --data-dir "$work/probe" \
  --script "$work/dump.json" 2>/dev/null
read -r work_x work_y < <(python3 - "$work/home.json" <<'PY'
import json, sys
def find(o):
    if o.get("name") == "Work_Button":
        return o["position"]
    for c in o.get("children", []):
        if (p := find(c)):
            return p
for root in json.load(open(sys.argv[1]))["objects"]:
    if (p := find(root)):
        print(round(p[0] * 450 / 720), round(p[1] * 800 / 1280))
        break
PY
)
cat > "$work/inner.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
ticks() { awk '{print \$14 + \$15}' /proc/\$1/stat; }
# CPU of process \$1 over $secs seconds, in per cent of one core.
cpu() { local a b; a=\$(ticks \$1); sleep $secs; b=\$(ticks \$1); echo \$(( (b - a) * 100 / ($secs * \$(getconf CLK_TCK)) )); }
SDL_AUDIODRIVER=dummy "$build/starshop" --data-dir "$work/data" --window 450x800 2>"$work/game.log" &
game=\$!
sleep 9  # the logo, then the home page
win=\$(xdotool search --sync --class starshop | head -1)
xdotool windowfocus --sync \$win
focused=\$(cpu \$game)
xlogo -geometry 100x100+0+0 2>/dev/null &
other=\$!
sleep 1
xdotool windowfocus --sync \$(xdotool search --sync --class xlogo | head -1)
sleep 1
unfocused=\$(cpu \$game)
xdotool windowfocus --sync \$win
# A click can land before the focus has: tried again until the shop opens.
for _ in 1 2 3; do
  xdotool mousemove --window \$win $work_x $work_y click 1
  sleep 2
  grep -q "scene Work" "$work/game.log" && break
done
sleep 2  # the fade to the shop and its first beat
shop=\$(cpu \$game)
xdotool windowfocus --sync \$(xdotool search --sync --class xlogo | head -1)
sleep 1
shop_unfocused=\$(cpu \$game)
kill -TERM \$game; wait \$game || true
kill \$other; wait \$other 2>/dev/null || true
SDL_AUDIODRIVER=dummy "$build/bare_sdl" --window 450x800 --seconds \$(( $secs + 4 )) >"$work/bare.log" &
bare=\$!
sleep 2
win=\$(xdotool search --sync --class bare_sdl | head -1)
xdotool windowfocus --sync \$win
anchor=\$(cpu \$bare)
wait \$bare
echo "\$focused \$unfocused \$shop \$shop_unfocused \$anchor"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 720x1280x24" "$work/inner.sh" >"$work/inner.out" 2>&1 || { tail -5 "$work/inner.out"; exit 1; }
read -r focused unfocused shop shop_unfocused anchor < <(tail -1 "$work/inner.out")
grep -q "scene Main" "$work/game.log" || { echo "the window did not open on the home page"; exit 1; }
grep -q "scene Work" "$work/game.log" || { echo "the tap on the work button did not open the shop"; exit 1; }
echo "load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
echo "home page, focused:   ${focused}% of a core"
echo "home page, unfocused: ${unfocused}% of a core"
echo "shop, focused:        ${shop}% of a core"
echo "shop, unfocused:      ${shop_unfocused}% of a core"
echo "bare SDL, 60 fps:     ${anchor}% of a core"
awk -v f="$focused" -v u="$unfocused" -v s="$shop" -v su="$shop_unfocused" -v a="$anchor" 'BEGIN {
  if (a <= 0) { print "the anchor used no CPU; no ratios"; exit }
  printf "home focused / bare: %.2f (goal <= 1.1)\nhome unfocused / bare: %.2f (goal <= 0.2)\n", f / a, u / a
  printf "shop focused / bare: %.2f (goal <= 1.1)\nshop unfocused / bare: %.2f (goal <= 0.2)\n", s / a, su / a }'
