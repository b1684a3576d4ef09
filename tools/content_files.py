"""Checks that every file the game loads by path exists in a built content tree: story pictures,
expressions, backgrounds and clips named by chapters, gallery icons and pictures, tutorial pictures,
and the sprites and animation sets that templates name."""
import glob
import json
import os

IMAGE = (".png",)
CLIP = (".ogg", ".wav")
STORY_FOLDERS = ["Common", "CharacterA", "CharacterB", "CharacterC", "CharacterD", "CharacterA_End",
                 "CharacterB_End", "CharacterC_End", "CharacterD_End", "All_End"]


def _exists(root, path, exts):
    return any(os.path.isfile(os.path.join(root, path + e)) for e in exts)


def _load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None  # the main validator reports unreadable files


def _story(root, need):
    for folder in STORY_FOLDERS:
        for path in sorted(glob.glob(os.path.join(root, "TextAsset/Story", folder, "*.json"))):
            lines = _load(path)
            if not isinstance(lines, list):
                continue
            picture = None
            for i, line in enumerate(lines):
                if not isinstance(line, dict) or line.get("action") == 9:
                    continue
                where = f"{os.path.relpath(path, root)} line {i}"
                p = line.get("picture", "n")
                if p == "-1":
                    picture = None
                elif p != "n":
                    picture = p
                    need(where, f"Image/StoryPic/{p}", IMAGE)
                n = line.get("pictureNo", -1)
                if isinstance(n, int) and n >= 0 and picture:
                    need(where, f"Image/StoryPicNo/{picture}_{n}", IMAGE)
                bg = line.get("background", "n")
                if bg not in ("n", "-1"):
                    need(where, f"Image/StoryBackground/{bg}", IMAGE)
                for key, folder_name in (("BGM", "BGM"), ("SE", "SE")):
                    v = line.get(key, "n")
                    if v not in ("n", "-1"):
                        need(where, f"Audio/{folder_name}/{v}", CLIP)


def _gallery(root, need):
    for kind in ("Girl", "Guest", "CG"):
        path = os.path.join(root, f"TextAsset/Illustrated/{kind}_IllustratedData.json")
        entries = _load(path)
        if not isinstance(entries, list):
            continue
        for e in entries:
            if not isinstance(e, dict):
                continue
            where = f"{os.path.relpath(path, root)} ID {e.get('ID')}"
            need(where, f"Image/{kind}_Icon/Icon_{e.get('ID')}", IMAGE)
            if kind == "CG":
                need(where, f"Image/StoryBackground/{e.get('Picture')}", IMAGE)
            else:
                need(where, f"Image/{kind}/Picture_{e.get('ID')}", IMAGE)


def _tutorials(root, need):
    for name, folder in (("TutorialData_Main", "Main"), ("TutorialData_Event", "Event")):
        path = os.path.join(root, f"TextAsset/Tutorial/{name}.json")
        steps = _load(path)
        for s in steps if isinstance(steps, list) else []:
            pic = s.get("picture", "n") if isinstance(s, dict) else "n"
            if pic not in ("n", "-1"):
                need(f"{os.path.relpath(path, root)} step {s.get('no')}", f"Image/Tutorial/{folder}/{pic}", IMAGE)


def _templates(root, need):
    def walk(where, node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "sprite" and isinstance(value, str) and value:
                    need(where, value, IMAGE)
                elif key in ("controller", "overrides") and isinstance(value, str) and value:
                    need(where, value, (".json",))
                elif key == "frames" and isinstance(value, list):
                    for f in value:
                        if isinstance(f, str):
                            need(where, f, IMAGE)
                else:
                    walk(where, value)
        elif isinstance(node, list):
            for v in node:
                walk(where, v)

    for path in sorted(glob.glob(os.path.join(root, "Prefabs/**/*.json"), recursive=True)):
        walk(os.path.relpath(path, root), _load(path))


# The text files and templates the game opens by a fixed path (the story's chapters are checked by
# their numbers). They are sources, in every tree.
TALK_FOLDERS = ["Common", "CharacterA", "CharacterB", "CharacterC", "CharacterD", "CharacterA_End",
                "CharacterB_End", "CharacterC_End", "CharacterD_End"]
FIXED_FILES = (["TextAsset/Economy/Price", "TextAsset/Guest/Guest_WorkData", "TextAsset/Guest/Guest_Weights",
                "TextAsset/Illustrated/Girl_IllustratedData", "TextAsset/Illustrated/Guest_IllustratedData",
                "TextAsset/Illustrated/CG_IllustratedData", "TextAsset/Tutorial/TutorialData_Main",
                "TextAsset/Tutorial/TutorialData_Event", "TextAsset/Story/All_End/END8",
                "Prefabs/Event/Chapter", "Prefabs/Event/Result", "Prefabs/Work/Prototype/Prefab"] +
               [f"TextAsset/MainTalk/{folder}/MainTalkData" for folder in TALK_FOLDERS] +
               [f"Prefabs/Main/Girl/Girl_{level}" for level in range(9)] +
               [f"Prefabs/Work/Guest/Guest_{kind}" for kind in range(8)])


def check_fixed_files(report, root):
    """Adds one problem per file of a fixed path that is not there."""
    for path in FIXED_FILES:
        if not _exists(root, path, (".json", ".txt")):
            report.problems.append(f"{path}.json: missing (the game opens it by this path)")


def check_files(report, root):
    """Adds one problem per load path without a file. Only meaningful on a built tree."""
    check_fixed_files(report, root)
    if not os.path.isdir(os.path.join(root, "Image")):
        report.missing(os.path.join(root, "Image"), "built pictures; file checks need the build tree")
        return
    seen = set()

    def need(where, path, exts):
        if path in seen:
            return
        seen.add(path)
        if not _exists(root, path, exts):
            report.problems.append(f"{where}: no file provides {path}")

    for part in (_story, _gallery, _tutorials, _templates):
        part(root, need)
