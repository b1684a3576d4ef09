#!/usr/bin/env bash
# The settings page's two tabs, the records page and a story line at the large text size, from the
# outside at three screen sizes: a new player through the first chapter and the tutorial, then the
# settings (text size large, unread skipping on), the records, the next chapter with a step back and
# a jump back from the backlog. The pages stay on the canvas at every size, the choices are stored,
# and the rollback shows the earlier lines. Screenshots a person looked at are kept in
# reading/screens/; --keep replaces them with this run's (reduced to 256 colours).
# usage: reading_settings.sh STARSHOP WORKDIR [--keep]
set -euo pipefail
game=$1 work=$2 keep=${3:-}
source "$(dirname "$0")/support/e2e.sh"
rm -rf "$work"
mkdir -p "$work"
sizes=(720x1280 1080x2340 1536x2048)
pids=()
# The way to the home page is screen_sizes.json's (name, first chapter, tutorial), up to its home
# dump, so the two scripts walk the same road; reading_settings.json goes on from there.
python3 - "$here" "$work/script.json" <<'PY'
import json, sys
here, out = sys.argv[1], sys.argv[2]
road = json.load(open(f"{here}/sizes/screen_sizes.json", encoding="utf-8"))
home = next(i for i, step in enumerate(road) if step.get("dump") == "home.json")
steps = [s for s in road[:home + 1] if "screenshot" not in s and "dump" not in s]
steps += json.load(open(f"{here}/reading/reading_settings.json", encoding="utf-8"))
json.dump(steps, open(out, "w", encoding="utf-8"), ensure_ascii=False)
PY
for size in "${sizes[@]}"; do
  mkdir -p "$work/$size"
  cp "$work/script.json" "$work/$size/script.json"
  "$game" --headless --data-dir "$work/$size/data" --clock-start 1767225600 --seed 20261223 --test-funds \
    --screenshot-size "$size" --script "$work/$size/script.json" >"$work/$size.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "reading_settings: the script failed at ${sizes[$i]}:"
    tail -3 "$work/${sizes[$i]}.log"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
for size in "${sizes[@]}"; do prefs "$work/$size/data" "$work/$size/prefs.json"; done
python3 - "$work" "${sizes[@]}" <<'PY'
import functools, json, sys
import dumps
work, sizes = sys.argv[1], sys.argv[2:]
problems = []
for size in sizes:
    load = dumps.loader(f"{work}/{size}")
    obj = functools.partial(dumps.obj, active_only=True)
    def need(cond, why):
        if not cond:
            problems.append(f"{size}: {why}")
    # Every control of each tab is on the canvas, inside its width and height.
    for shot, names in [("settings_0", ["SettingTab_0", "SettingTab_1", "BGM_Toggle", "BGMVolume_Slider",
                                        "SE_Toggle", "SEVolume_Slider", "TextSpeed_Fast", "Link_Button",
                                        "SettingSave_Slot", "SettingClose_Button"]),
                        ("settings_1", ["TextSize_Large", "AutoSpeed_Fast", "SkipUnread_Toggle",
                                        "ContinueAfterChoice_Toggle", "ReducedMotion_Toggle", "SettingClose_Button"]),
                        ("records", ["Records_Ending_1_0", "Records_Ending_4_1", "Records_Value_6", "Records_Close"])]:
        d = load(shot + ".json")
        canvas = obj(d, "Canvas")
        cw, ch = canvas["position"][0] * 2, canvas["position"][1] * 2
        for name in names:
            o = obj(d, name)
            need(o, f"{shot}: no active {name}")
            if o:
                x, y = o["position"][0], o["position"][1]
                need(40 <= x <= cw - 40 and 40 <= y <= ch - 40, f"{shot}: {name} at {x:g}, {y:g} off a {cw:g} x {ch:g} canvas")
    need(not obj(load("settings_0.json"), "TextSize_Large"), "the reading settings show on the first tab")
    need(not obj(load("settings_1.json"), "BGM_Toggle"), "the sound settings show on the second tab")
    rec = load("records.json")
    need(obj(rec, "Records_Ending_1_0")["text"] == "？？？", "an ending not reached is shown by name")
    need(obj(rec, "Records_Value_3")["text"].startswith("1 / "), "one chapter read: " + obj(rec, "Records_Value_3")["text"])
    p = json.load(open(f"{work}/{size}/prefs.json", encoding="utf-8"))
    need(p.get("TextSize") == 2 and p.get("SkipUnread") == 1, f"stored TextSize {p.get('TextSize')}, SkipUnread {p.get('SkipUnread')}")
    # The rollback: a step back shows another line whole; the backlog's first line goes back to it.
    line = lambda shot: obj(load(shot + ".json"), "Dialog_Txt")["text"]
    need(line("story_back") != line("story_large"), "the step back shows the line before")
    need(line("story_first") != line("story_back"), "the backlog's first line is another")
    need(not obj(load("story_first.json"), "StoryLog_Page"), "the backlog closes on a jump back")
for p in problems:
    print("reading_settings:", p)
if problems:
    sys.exit(1)
print(f"reading_settings: {len(sizes)} sizes, the settings tabs, the records page and the large text held")
PY
if [ "$keep" = "--keep" ]; then
  mkdir -p "$here/reading/screens"
  for size in "${sizes[@]}"; do
    for shot in settings_0 settings_1 records story_large backlog_large; do
      pngtopnm "$work/$size/$shot.png" | pnmquant 256 2>/dev/null | pnmtopng -compression 9 \
        >"$here/reading/screens/${shot}_$size.png"
    done
  done
fi
