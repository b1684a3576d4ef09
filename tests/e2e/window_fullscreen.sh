#!/usr/bin/env bash
# F11 twice in the real window (under a virtual X server): full screen on and off again must leave
# the window drawing the whole picture at its size, as before, not a corner of it at twice the
# size until the window is resized.
# usage: window_fullscreen.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run missing (scripts/install-deps.sh installs it)"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool missing (scripts/install-deps.sh installs it)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
cat > "$work/inner.sh" <<INNER
#!/usr/bin/env bash
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --window 450x800 2>"$work/game.log" &
pid=\$!
for _ in \$(seq 120); do grep -q "scene Name" "$work/game.log" && break; sleep 0.5; done
sleep 3
xwd -root -silent > "$work/before.xwd"
win=\$(xdotool search --pid \$pid | tail -1)
xdotool key --window \$win F11
sleep 2
xdotool key --window \$win F11
sleep 2
xwd -root -silent > "$work/after.xwd"
kill -TERM \$pid
wait \$pid
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1100x1100x24" "$work/inner.sh"
for shot in before after; do xwdtopnm "$work/$shot.xwd" 2>/dev/null > "$work/$shot.ppm"; done
python3 - "$work" <<'PY'
import sys
def ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    return int(fields[1]), int(fields[2]), data[at + 1:]
w, h, before = ppm(sys.argv[1] + "/before.ppm")
_, _, after = ppm(sys.argv[1] + "/after.ppm")
differ = sum(1 for i in range(0, len(before), 3) if before[i:i + 3] != after[i:i + 3])
# The name field's caret may blink between the two: a few pixels, never a moved picture.
if differ > 0.005 * w * h:
    print(f"window fullscreen: after F11 twice {differ} of {w * h} screen pixels differ from before")
    sys.exit(1)
print(f"window fullscreen: after F11 twice the window draws as before ({differ} pixels differ)")
PY
