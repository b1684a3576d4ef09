#!/usr/bin/env bash
# The first chapter's stage effects seen from the outside: the lines are advanced one tap at a time
# with two dumps after each, and the dumps taken on a line with an action must show it running: the
# background cross-fade (line 6), the whole screen shaking (line 34) and the stage alone shaking
# (line 20). The packaged first chapter never shakes the stage alone (the third does, far into a
# play-through), so a copy of the content gives line 20 that action.
# usage: story_effects.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
source "$(dirname "$0")/support/e2e.sh"
content=$(cd "$(dirname "$game")/content" && pwd -P)
rm -rf "$work" && mkdir -p "$work"
chapter=TextAsset/Story/Common/Common_00.json
cp -rs "$content" "$work/content"
rm "$work/content/$chapter"
python3 - "$content/$chapter" "$work/content/$chapter" "$work/script.json" <<'PY'
import json, sys
source, copy, script = sys.argv[1:]
lines = json.load(open(source, encoding="utf-8"))
assert (lines[6]["action"], lines[20]["action"], lines[34]["action"]) == (2, -1, 1), "the first chapter changed"
lines[20]["action"] = 0
json.dump(lines, open(copy, "w", encoding="utf-8"), ensure_ascii=False)
steps = [{"wait": 6.6}, {"expect": {"scene": "Name"}}, {"text": "阿明"}, {"frames": 3},
         {"tap_object": "Confirm_Button"}, {"frames": 3}, {"expect": {"scene": "Story"}}, {"wait": 1.0}]
# Two taps a line (the first shows the whole line, the second moves on), a dump one and two frames
# after each tap.
for i in range(2 * 36):
    steps += [{"tap_object": "Skip_Button"}, {"frames": 1}, {"dump": f"tap_{i:03}_a.json"},
              {"frames": 1}, {"dump": f"tap_{i:03}_b.json"}]
steps += [{"expect": {"scene": "Story"}}]
json.dump(steps, open(script, "w", encoding="utf-8"), ensure_ascii=False)
PY
seed=${STARSHOP_SEED:-20261223}
echo "story_effects: --seed $seed" >&2
"$game" --headless --data-dir "$work/data" --content "$work/content" --clock-start 1767225600 --seed "$seed" \
  --script "$work/script.json" 2>"$work/game.log" || { tail -3 "$work/game.log"; exit 1; }
python3 - "$work" "$work/content/$chapter" <<'PY'
import glob, json, os, sys
import dumps
work, chapter = sys.argv[1:]
lines = [l["text"].replace("@", "阿明") for l in json.load(open(chapter, encoding="utf-8"))]

def fail(why):
    sys.exit("story_effects: " + why)

def line_of(shown, since):
    """The line the dialogue box is typing or shows, by its text so far: the first from line since
    on that begins so (the dumps come in order, so an earlier line with the same start is passed)."""
    return next((i for i in range(since, len(lines)) if lines[i].startswith(shown)), None)

def offset(dump, name):
    """How far the object stands from its parent's centre, sideways."""
    parent = {"Screen": "Canvas", "Stage": "Screen"}[name]
    return dumps.obj(dump, name)["position"][0] - dumps.obj(dump, parent)["position"][0]

def fading(dump):
    node = dumps.obj(dump, "BackgroundFade")
    return "StoryChangeBackGroundEffect" not in node.get("disabled", [])

seen, line = {}, 0
for path in sorted(glob.glob(os.path.join(work, "tap_*.json"))):
    dump = json.load(open(path, encoding="utf-8"))
    shown = dumps.obj(dump, "Dialog_Txt")["text"]
    if not shown:
        continue  # a line begun this frame, before its first character
    line = line_of(shown, line)
    if line is None:
        fail(os.path.basename(path) + " shows no line of the chapter in order")
    seen.setdefault(line, []).append(dump)
for i in (5, 6, 7, 19, 20, 33, 34):
    if i not in seen:
        fail(f"no dump shows line {i}: the taps did not advance line by line")
# The cross-fade runs while line 6 types (showing the whole line finishes it) and on no other line.
if not fading(seen[6][0]):
    fail("the background cross-fade is not running as line 6 begins")
if any(fading(d) for i in (5, 7) for d in seen[i]):
    fail("the background cross-fade runs on a line without the action")
# Each shake moves its own target away from rest in the frames after its line begins.
for i, moves, still in ((20, "Stage", "Screen"), (34, "Screen", "Stage")):
    travel = max(abs(offset(d, moves)) for d in seen[i][:2])
    if travel <= 1:
        fail(f"line {i}: {moves} did not shake (moved {travel:.2f})")
    if any(abs(offset(d, still)) > 0.01 for d in seen[i]):
        fail(f"line {i}: {still} moved, though only {moves} shakes")
if any(abs(offset(d, n)) > 0.01 for i in (5, 19, 33) for d in seen[i] for n in ("Screen", "Stage")):
    fail("a picture stands off its rest before any shake")
print(f"story_effects: the cross-fade ran on line 6, the stage shook on line 20 and the screen on line 34 "
      f"({sum(map(len, seen.values()))} dumps)")
PY
