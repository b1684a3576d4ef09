#!/usr/bin/env bash
# The gallery and the settings page from the outside: gallery/tour.json plays every ending and the
# all-routes story, serves a shift, walks the gallery's tabs, a detail page and a story picture at
# full screen, and switches the music off; --dump-prefs must then hold 1 under "BGM_Stuats" and 0
# under "SE_Stuats". The next start (gallery/settings_back_on.json) must show the switch off and,
# switched on, store 0. The screenshots are kept beside the scripts for review
# (gallery/make_scripts.py writes the scripts).
# usage: gallery_tour.sh STARSHOP WORKDIR
set -euo pipefail
game=$1 work=$2
source "$(dirname "$0")/support/e2e.sh"
play "$here/gallery/tour.json" "$work"
prefs "$work/data" "$work/prefs_off.json"
cp "$here/gallery/settings_back_on.json" "$work/back_on.json"
"$game" --headless --data-dir "$work/data" --clock-start 1767300000 --script "$work/back_on.json" 2>>"$work.log" ||
  { tail -3 "$work.log"; exit 1; }
prefs "$work/data" "$work/prefs_on.json"
python3 - "$work" <<'PY'
import functools, json, sys
import dumps
work = sys.argv[1]
load = dumps.loader(work)
anywhere = functools.partial(dumps.obj, active_only=True)
off, on = load("prefs_off.json"), load("prefs_on.json")
problems = []
if (off.get("BGM_Stuats"), off.get("SE_Stuats")) != (1, 0):
    problems.append(f"music switched off: stored {off.get('BGM_Stuats')}/{off.get('SE_Stuats')}, want 1/0")
if (on.get("BGM_Stuats"), on.get("SE_Stuats")) != (0, 0):
    problems.append(f"switched on after a restart: stored {on.get('BGM_Stuats')}/{on.get('SE_Stuats')}, want 0/0")
cg = load("cg_button.json")
if not anywhere(cg, "Illustrated_Slot_0") or not anywhere(cg, "BookMark_CG"):
    problems.append("the story-picture button did not open the story tab with its pictures")
girls = json.loads(off["Girl_Illustrated_Data"])
guests = json.loads(off["Guest_Illustrated_Data"])
if not any(g["Status"] == 1 for g in girls) or not any(g["Status"] == 1 for g in guests):
    problems.append("playing unlocked no heroine or no guest picture")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"gallery tour: {sum(g['Status'] for g in girls)} heroine and {sum(g['Status'] for g in guests)} guest "
      "pictures unlocked; music off stored 1, back on 0")
PY
