#!/usr/bin/env bash
# CPU use of the window on the home page under a virtual X server, focused and unfocused, beside the
# bare SDL program (bench/bare_sdl.cpp) redrawing one full-screen texture at 60 fps, in one run.
# usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]   (a release build: build/release)
set -euo pipefail
build=$(cd "$1" && pwd) secs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
for t in xvfb-run xdotool xlogo; do command -v $t >/dev/null || { echo "$t missing (scripts/install-deps.sh installs it)"; exit 1; }; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A player who has named themselves and read the first chapter: the game opens on the home page.
cat > "$work/to_home.json" <<'JSON'
[{"wait": 6.6}, {"text": "阿明"}, {"frames": 3}, {"tap_object": "Confirm_Button"}, {"frames": 3},
 {"key": "space", "frames": 231}, {"tap_object": "Select_A"}, {"key": "space", "frames": 231},
 {"wait": 1.0}, {"expect": {"scene": "Main"}}]
JSON
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/starshop" --headless --data-dir "$work/data" \
  --script "$work/to_home.json" 2>/dev/null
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
kill -TERM \$game; wait \$game || true
kill \$other; wait \$other 2>/dev/null || true
SDL_AUDIODRIVER=dummy "$build/bare_sdl" --window 450x800 --seconds \$(( $secs + 4 )) >"$work/bare.log" &
bare=\$!
sleep 2
win=\$(xdotool search --sync --class bare_sdl | head -1)
xdotool windowfocus --sync \$win
anchor=\$(cpu \$bare)
wait \$bare
echo "\$focused \$unfocused \$anchor"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 720x1280x24" "$work/inner.sh" >"$work/inner.out" 2>&1 || { tail -5 "$work/inner.out"; exit 1; }
read -r focused unfocused anchor < <(tail -1 "$work/inner.out")
grep -q "scene Main" "$work/game.log" || { echo "the window did not open on the home page"; exit 1; }
echo "home page, focused:   ${focused}% of a core"
echo "home page, unfocused: ${unfocused}% of a core"
echo "bare SDL, 60 fps:     ${anchor}% of a core"
awk -v f="$focused" -v u="$unfocused" -v a="$anchor" 'BEGIN {
  if (a <= 0) { print "the anchor used no CPU; no ratios"; exit }
  printf "focused / bare: %.2f (goal <= 1.1)\nunfocused / bare: %.2f (goal <= 0.2)\n", f / a, u / a }'
