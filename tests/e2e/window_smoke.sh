#!/usr/bin/env bash
# The real window under a virtual X server: the game starts, draws for a few seconds, takes a
# screenshot of the logo and of the name scene and quits cleanly on SIGTERM (saving as it goes).
# Its log names the GL renderer (Mesa's, without a graphics card). Then the window once more with
# --renderer software: its log says so and why, and it shows the name scene, not a blank window.
# usage: window_smoke.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (scripts/install-deps.sh installs it)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
cat > "$work/inner.sh" <<INNER
#!/usr/bin/env bash
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --window 360x640 2>"$work/game.log" &
pid=\$!
sleep 2.5
xwd -root -silent > "$work/logo.xwd" || true
sleep 6
xwd -root -silent > "$work/name.xwd" || true
kill -TERM \$pid
wait \$pid
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --window 360x640 --renderer software \
  2>"$work/software.log" &
pid=\$!
for _ in \$(seq 120); do grep -q "scene Name" "$work/software.log" && break; sleep 0.5; done
sleep 2
xwd -root -silent > "$work/software.xwd" || true
kill -TERM \$pid
wait \$pid
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 720x1280x24" "$work/inner.sh"
[ -f "$work/data/prefs.sqlite3" ] || { echo "no save written"; exit 1; }
grep -q "^renderer: gl (.\+)$" "$work/game.log" || { echo "the log names no GL renderer:"; head -3 "$work/game.log"; exit 1; }
grep -q "^renderer: software (asked for with --renderer software)$" "$work/software.log" ||
  { echo "the software window's log does not say so:"; head -3 "$work/software.log"; exit 1; }
# The name scene's picture has hundreds of colours; a window that shows nothing has one.
colours=$(xwdtopnm "$work/software.xwd" 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)
[ "$colours" -gt 50 ] || { echo "the software window shows $colours colours"; exit 1; }
# The two screens as pictures for a reviewer: the logo, then the name scene.
for shot in logo name; do
  if command -v xwdtopnm >/dev/null && [ -s "$work/$shot.xwd" ]; then
    xwdtopnm "$work/$shot.xwd" > "$work/$shot.pnm" 2>/dev/null && pnmtopng "$work/$shot.pnm" > "$work/$shot.png" 2>/dev/null || true
  fi
done
echo "window smoke: ok"
