#!/usr/bin/env bash
# The story reader played from the outside with a ten-character name: fast-forward on a first read
# stops at once, the true-name plate, auto, the backlog (button, a touch outside, a swipe down), and
# the lines read that the save keeps (from the dumps and --dump-prefs). Screenshots a person looked
# at are kept in reader/screens/; --keep replaces them with this run's.
# usage: story_reader.sh STARSHOP WORKDIR [--keep]
set -euo pipefail
game=$1 work=$2 keep=${3:-}
source "$(dirname "$0")/support/e2e.sh"
play "$here/reader/story_reader.json" "$work"
prefs "$work/data" "$work/prefs.json"
python3 - "$work" <<'PY'
import functools, json, sys
import dumps
work = sys.argv[1]
name = "星之雜貨店的新任店長"
load = dumps.loader(work)
find = functools.partial(dumps.find, active_only=True)
obj = functools.partial(dumps.obj, active_only=True)
def fail(why):
    sys.exit("story_reader: " + why)

# Nothing is read yet: fast-forward stops on the first line at once.
first = obj(load("fast_forward_unread.json"), "Dialog_Txt")["text"]
if not first.startswith("霧港是一座"):
    fail("fast-forward went past an unread line: " + first)
if obj(load("fast_forward_unread.json"), "Lit"):
    fail("fast-forward still runs on an unread line")
# Auto runs (its button lit) on the true-name line.
auto = load("auto.json")
if obj(auto, "Name_Txt")["text"] != f"【真.{name}】":
    fail("the name plate shows " + obj(auto, "Name_Txt")["text"])
if not find(obj(auto, "StoryAuto_Button"), "Lit"):
    fail("auto is not shown running")
# The backlog: every line so far, the newest last, with the player's name as the speaker.
log = obj(load("backlog.json"), "StoryLog_Content")
lines = [find(e, "Line")["text"] for e in log["children"]]
speakers = [(find(e, "Speaker") or {}).get("text", "") for e in log["children"]]
if len(lines) != 22 or not lines[-1].endswith("我就是星仔雜貨店的掌櫃！") or speakers[-1] != f"【真.{name}】":
    fail(f"the backlog holds {len(lines)} lines, the last {speakers[-1]} {lines[-1]}")
if speakers[0] != "" or f"【{name}】" not in speakers:
    fail("the backlog's speakers are " + ", ".join(speakers))
if obj(load("backlog_closed.json"), "StoryLog_Page"):
    fail("a touch outside the backlog did not close it")
if not obj(load("backlog_swiped.json"), "StoryLog_Page"):
    fail("a swipe down did not open the backlog")
# The chapter was read to its end: the save keeps its lines as runs from line 0.
prefs = load("prefs.json")
read = json.loads(prefs["StoryReadLines"])
common = [c for c in read if c["Chapter"] == "Common/Common_00"]
if not common or common[0]["Runs"][:1] != [0] or sum(common[0]["Runs"][1::2]) < 40:
    fail("the lines read are stored as " + prefs["StoryReadLines"])
print(f"story_reader: backlog of {len(lines)} lines, {sum(common[0]['Runs'][1::2])} lines of the first chapter read")
PY
if [ "$keep" = "--keep" ]; then
  for shot in reader_true_name reader_controls reader_backlog; do
    pngtopnm "$work/$shot.png" | pnmquant 256 2>/dev/null | pnmtopng -compression 9 >"$here/reader/screens/$shot.png"
  done
fi
