#!/usr/bin/env python3
"""Breaks a copy of the real content in one way at a time and expects the
validator to name the broken file. Run: python3 tools/validate_content_test.py [CONTENT_ROOT]"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
VALIDATOR = os.path.join(HERE, "validate_content.py")
NAMES = os.path.join(HERE, "..", "assets", "NAMES.md")
COMMON = "TextAsset/Story/Common/Common_03.json"
EVENT0 = "TextAsset/Event/Event/Event_0_Common.json"
CG = "TextAsset/Illustrated/CG_IllustratedData.json"


def choice_index(lines):
    return next(i for i, l in enumerate(lines) if l["selectA"] != "n")


def set_field(index_of, key, value):
    def change(lines):
        lines[index_of(lines)][key] = value
    return change


def aim_at_end_line(lines):
    c = choice_index(lines)
    lines[c]["JumpB"] = next(i for i in range(c, len(lines)) if lines[i]["action"] == 9)


def jump_to_itself(lines):
    c = choice_index(lines)
    lines[c]["JumpA"] = c


def jump_back(lines):
    """A choice that asks again from the line before it: valid. Option B goes on into the A
    branch, whose end line becomes a plain line flowing into the B branch, so every line plays."""
    c = choice_index(lines)
    a_end = next(i for i in range(lines[c]["JumpA"], len(lines)) if lines[i]["action"] == 9)
    lines[c]["JumpB"] = lines[c]["JumpA"]
    lines[c]["JumpA"] = c - 1
    lines[a_end] = dict(lines[a_end - 1], No=a_end)


def drop_last(lines):
    lines.pop()


def swap_keys(lines):
    line = lines[1]
    lines[1] = {"Chapter": line["Chapter"], "Price": line["Price"],
                **{k: v for k, v in line.items() if k not in ("Price", "Chapter")}}


def guest_without_picture(lines):
    """A line said by a guest of the shop whose story picture is then not the guest's."""
    lines[1]["name"] = "買菜的阿嬤"
    lines[1]["picture"] = "n"


def expression_without_picture(lines):
    lines[0]["picture"] = "-1"
    lines[0]["pictureNo"] = 2


def second_choice(lines):
    lines[1].update(selectA="甲", beauA=0, PointA=1, JumpA=2, selectB="乙", beauB=1,
                    PointB=1, JumpB=2)


def one_route_only(root):
    """Every common choice offers route A or B only: route C is never the top."""
    for k in range(8):
        path = os.path.join(root, f"TextAsset/Story/Common/Common_{k:02d}.json")
        lines = load(path)
        c = lines[choice_index(lines)]
        c["beauA"], c["beauB"] = 0, 1
        save(path, lines)
    events = load(os.path.join(root, EVENT0))
    for e in events:
        e["beauA"], e["beauB"] = 0, 1
    save(os.path.join(root, EVENT0), events)


# (what is broken, file it is broken in, how, text the report must hold)
CASES = [
    ("last line not an end line", COMMON, drop_last, "end line"),
    ("keys out of order", COMMON, swap_keys, "keys must be exactly"),
    ("jump past the end", COMMON, set_field(choice_index, "JumpA", 999), "outside"),
    ("jump before the start", COMMON, set_field(choice_index, "JumpB", -1),
     "outside"),
    ("jump at an end line", COMMON, aim_at_end_line, "straight at an end line"),
    ("jump to its own line", COMMON, jump_to_itself, "jumps to its own line"),
    ("unknown picture", COMMON, set_field(lambda ls: 1, "picture", "Nobody"), "picture"),
    ("unknown music", COMMON, set_field(lambda ls: 2, "BGM", "BGM_99"), "BGM"),
    ("unknown sound", COMMON, set_field(lambda ls: 2, "SE", "Boing"), "SE"),
    ("unknown background", COMMON, set_field(lambda ls: 2, "background", "Moon"),
     "background"),
    ("expression with no picture", COMMON, expression_without_picture, "no picture"),
    ("a guest speaking without its picture", COMMON, guest_without_picture, "without its picture Guest_2"),
    ("Chapter changes mid-file", COMMON, set_field(lambda ls: 5, "Chapter", 9), "Chapter"),
    ("event text differs", EVENT0, set_field(lambda es: 3, "selectA", "改過的字"), "differs"),
    ("event title repeats the chapter number", EVENT0,
     set_field(lambda es: 2, "Chapter", "第三章　霧裡的月琴聲"), "repeats the chapter number"),
    ("two choices in a common chapter", COMMON, second_choice, "choice"),
    ("empty dialogue", COMMON, set_field(lambda ls: 3, "text", "n"), "no text"),
    ("story picture no line shows", CG, set_field(lambda es: 4, "Picture", "Park_Unseen"), "not the background"),
]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)


def run(root):
    done = subprocess.run([sys.executable, VALIDATOR, root, "--names", NAMES],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "content")
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        clean = os.path.join(tmp, "clean")
        shutil.copytree(source, clean)
        code, out = run(clean)
        if code != 0:
            print("the unchanged content must pass first:\n" + out)
            return 1
        for what, rel, change, expect in CASES:
            root = os.path.join(tmp, "case")
            shutil.rmtree(root, ignore_errors=True)
            shutil.copytree(clean, root)
            path = os.path.join(root, rel)
            lines = load(path)
            change(lines)
            save(path, lines)
            code, out = run(root)
            if code != 1 or not any(rel in l and expect in l for l in out.splitlines()):
                failures.append(f"{what}: exit {code}, report:\n{out}")
        root = os.path.join(tmp, "case")
        shutil.rmtree(root)
        shutil.copytree(clean, root)
        one_route_only(root)
        code, out = run(root)
        if code != 1 or "route C cannot be reached" not in out:
            failures.append(f"unreachable route: exit {code}, report:\n{out}")
        # A jump back to an earlier line stays allowed.
        shutil.rmtree(root)
        shutil.copytree(clean, root)
        lines = load(os.path.join(root, COMMON))
        jump_back(lines)
        save(os.path.join(root, COMMON), lines)
        code, out = run(root)
        if code != 0:
            failures.append(f"a jump back to an earlier line was refused: exit {code}:\n{out}")
        # A story picture whose only line is cut from the finale is reported against the catalogue.
        shutil.rmtree(root)
        shutil.copytree(clean, root)
        finale = os.path.join(root, "TextAsset/Story/All_End/END8.json")
        lines = load(finale)
        for line in lines:
            if line["background"] == "CG_Finale":
                line["background"] = "Sky"
        save(finale, lines)
        code, out = run(root)
        if code != 1 or not any(CG in l and "'CG_Finale'" in l for l in out.splitlines()):
            failures.append(f"unused finale picture: exit {code}, report:\n{out}")
        # A route that is not written yet is skipped, not reported.
        shutil.rmtree(root)
        shutil.copytree(clean, root)
        shutil.rmtree(os.path.join(root, "TextAsset/Story/CharacterA_End"))
        code, out = run(root)
        if code != 0:
            failures.append(f"missing ending folder was not skipped: exit {code}:\n{out}")
    for f in failures:
        print("FAIL " + f)
    if not failures:
        print("every broken content was caught")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
