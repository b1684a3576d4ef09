#!/usr/bin/env bash
# A table of broken and missing content files, each run through the game and the content validator:
# the game plays on from the name page to the shop without crashing and logs the file by its path,
# the validator refuses it. usage: broken_content.sh STARSHOP WORKDIR
set -uo pipefail
game=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
# The real folder: a build whose content is a link to another build's would otherwise be copied as
# that link, and the cases below would overwrite the shared tree's files.
content=$(cd "$(dirname "$game")/content" && pwd -P)
rm -rf "$work" && mkdir -p "$work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cat >"$work/play.json" <<'JSON'
[{"wait": 6.6}, {"text": "阿明"}, {"frames": 3}, {"tap_object": "Confirm_Button", "optional": true},
 {"frames": 3}, {"key": "space", "frames": 231}, {"tap_object": "Select_A", "optional": true},
 {"key": "space", "frames": 231}, {"wait": 1.0}, {"tap_object": "Work_Button", "optional": true},
 {"frames": 30}, {"tap_object": "Guest", "optional": true}, {"wait": 1.0}]
JSON

# Writes case folders: WORK/NAME/content (the built tree linked, one file replaced) and
# WORK/NAME/expect (the game's log text, then the validator's report text).
python3 - "$content" "$work" <<'PY'
import json, os, sys
content, work = sys.argv[1:]
COMMON0 = "TextAsset/Story/Common/Common_00.json"

def chapter_with(change):
    lines = json.load(open(os.path.join(content, COMMON0), encoding="utf-8"))
    change(lines)
    return json.dumps(lines, ensure_ascii=False)

def self_jump(lines):
    c = next(i for i, l in enumerate(lines) if l["selectA"] != "n")
    lines[c]["JumpA"] = c

def escaping_picture(lines):
    lines[0]["picture"] = "../../../../evil"

# name: (file, new text, game log text, validator text)
CASES = {
    "first_chapter_unreadable": (COMMON0, "", "Common_00: line 1", "Common_00.json: cannot read JSON"),
    "first_chapter_empty": (COMMON0, "[]", "劇情檔是空的：TextAsset/Story/Common/Common_00",
                            "Common_00.json: not a non-empty JSON array"),
    "choice_jumps_to_itself": (COMMON0, chapter_with(self_jump), "跳回同一行", "jumps to its own line"),
    "picture_outside_content": (COMMON0, chapter_with(escaping_picture), "資源路徑超出內容資料夾",
                                "is not in the name list"),
    "price_beyond_a_double": ("TextAsset/Economy/Price.json", '{"Price_Arr":[1e400]}',
                              "TextAsset/Economy/Price: Price_Arr: number overflow", "Price.json: cannot read JSON"),
    "guest_list_empty": ("TextAsset/Guest/Guest_WorkData.json", "[]", "客人資料是空的：TextAsset/Guest/Guest_WorkData",
                         "Guest_WorkData.json: needs a non-empty"),
    "weights_empty": ("TextAsset/Guest/Guest_Weights.json", "[]", "客人資料是空的：TextAsset/Guest/Guest_Weights",
                      "Guest_Weights.json: no rows"),
    "gallery_id_too_big": ("TextAsset/Illustrated/Girl_IllustratedData.json", '[{"ID":99999999999,"Name":"x"}]',
                           "integer out of range", "does not fit 32 bits"),
    "talk_nested_deep": ("TextAsset/MainTalk/Common/MainTalkData.json", "[" * 100000 + "]" * 100000,
                         "TextAsset/MainTalk/Common/MainTalkData: line 1, column 257: nested deeper than",
                         "nested deeper than"),
}
# Files gone (text None): the game names each with its path; the validator refuses a missing chapter
# and names every other missing file.
MISSING = {
    "common_chapter_missing": ("TextAsset/Story/Common/Common_03.json", "找不到第 3 章的劇情檔（TextAsset/Story/Common）",
                               "chapter numbers [0, 1, 2, 4, 5, 6, 7], expected [0, 1, 2, 3, 4, 5, 6, 7]"),
    "route_chapter_missing": ("TextAsset/Story/CharacterA/A_00.json", "找不到第 8 章的劇情檔（TextAsset/Story/CharacterA）",
                              "chapter numbers [9, 10], expected [8, 9, 10]"),
    "guest_list_missing": ("TextAsset/Guest/Guest_WorkData.json", "/TextAsset/Guest/Guest_WorkData（",
                           "Guest_WorkData.json"),
    "guest_template_missing": ("Prefabs/Work/Guest/Guest_3.json", "/Prefabs/Work/Guest/Guest_3.json", "Guest_3"),
    "girl_template_missing": ("Prefabs/Main/Girl/Girl_4.json", "/Prefabs/Main/Girl/Girl_4.json", "Girl_4"),
    "talk_missing": ("TextAsset/MainTalk/CharacterB/MainTalkData.json", "/TextAsset/MainTalk/CharacterB/MainTalkData（",
                     "MainTalkData.json"),
    "event_file_missing": ("TextAsset/Event/Event/Event_2_B.json", "TextAsset/Event/Event/Event_2_*.json", "Event_2"),
    "result_file_missing": ("TextAsset/Event/Result/Result_3_C.json", "TextAsset/Event/Result/Result_3_*.json",
                            "Result_3"),
    "tutorial_missing": ("TextAsset/Tutorial/TutorialData_Main.json", "/TextAsset/Tutorial/TutorialData_Main（",
                         "TutorialData_Main"),
    "price_table_missing": ("TextAsset/Economy/Price.json", "/TextAsset/Economy/Price（", "Price.json"),
    "gallery_missing": ("TextAsset/Illustrated/Guest_IllustratedData.json",
                        "/TextAsset/Illustrated/Guest_IllustratedData（", "Guest_IllustratedData"),
}
for name, (rel, game_log, report) in MISSING.items():
    CASES[name] = (rel, None, game_log, report)
for name, (rel, text, game_log, report) in CASES.items():
    root = os.path.join(work, name, "content")
    os.makedirs(os.path.dirname(root), exist_ok=True)
    os.system(f"cp -rs '{content}' '{root}'")
    path = os.path.join(root, rel)
    os.remove(path)
    if text is not None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    with open(os.path.join(work, name, "expect"), "w", encoding="utf-8") as f:
        f.write(f"{game_log}\n{report}\n")
PY

run_case() {
  local dir=$1 name
  name=$(basename "$dir")
  { read -r game_log; read -r report; } <"$dir/expect"
  "$game" --headless --data-dir "$dir/data" --content "$dir/content" --clock-start 1767225600 \
    --script "$work/play.json" >/dev/null 2>"$dir/game.err"
  local rc=$?
  [ $rc -eq 0 ] || { echo "$name: the game exited $rc: $(tail -3 "$dir/game.err")"; return 1; }
  grep -qF -- "$game_log" "$dir/game.err" || { echo "$name: the game logged no '$game_log'"; return 1; }
  python3 "$here/../../tools/validate_content.py" "$dir/content" --names "$here/../../assets/NAMES.md" \
    >"$dir/report.txt" 2>/dev/null
  rc=$?
  [ $rc -eq 1 ] || { echo "$name: the validator exited $rc"; return 1; }
  grep -qF -- "$report" "$dir/report.txt" || { echo "$name: the validator said no '$report': $(head -3 "$dir/report.txt")"; return 1; }
}

pids=()
for dir in "$work"/*/; do
  run_case "${dir%/}" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || exit 1
echo "broken content: $(ls -d "$work"/*/ | wc -l) cases, the game played on and the validator refused each"
