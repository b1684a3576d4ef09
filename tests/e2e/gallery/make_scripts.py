#!/usr/bin/env python3
"""Writes the gallery tour scripts (tour.json, settings_back_on.json) beside this file.

The tour plays every ending and the all-routes story (the picks come from the story play-through
generator), serves a shift so guest pictures unlock, then walks the gallery: both unlocked tabs, a
detail page, the story-picture tab and one picture at full screen, the story-picture button of the
home page, and the settings page with the music switched off. The second script is the next start
of the game, which switches the music back on. Run again after the chapters change.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
import story_scripts  # noqa: E402


def shot(name, frames=20):
    return [{"frames": frames}, {"screenshot": name + ".png"}]


def tap(name, frames=3):
    return [{"tap_object": name}, {"frames": frames}]


def shift():
    return (tap("Work_Button", 12) + [{"expect": {"scene": "Work"}}, {"wait": 3.0}] + tap("Home_Button", 3) +
            [{"tap_object": "SelectA", "optional": True}, {"wait": 1.0}, {"expect": {"scene": "Main"}}])


def tour():
    steps = [s for s in story_scripts.all_endings() if "expect_no_log" not in s and "screenshot" not in s]
    steps += shift()
    steps += tap("Illustrated_Button") + shot("gallery_girl")
    steps += tap("BookMark_Guest") + shot("gallery_guest")
    steps += tap("Illustrated_Slot_0") + shot("detail_guest", 30)
    steps += tap("Explanation_Close") + tap("BookMark_Girl") + tap("Illustrated_Slot_1") + shot("detail_girl", 30)
    steps += tap("Explanation_Close") + tap("BookMark_CG") + shot("gallery_cg")
    steps += tap("Illustrated_Slot_0") + shot("cg_full")
    steps += tap("Cg_Picture") + tap("Illustrated_Close")
    steps += tap("Cg_Illustrated_Btn") + [{"dump": "cg_button.json"}] + tap("Illustrated_Close")
    steps += tap("Setting_Button") + shot("settings_on")
    steps += tap("BGM_Toggle") + shot("settings_music_off") + [{"dump": "music_off.json"}]
    steps += [{"expect_no_log": t} for t in story_scripts.CLEAN_LOG]
    return steps


def back_on():
    return ([{"wait": 6.6}, {"expect": {"scene": "Main"}}] + tap("Setting_Button") + shot("settings_after_restart") +
            tap("BGM_Toggle") + [{"dump": "music_on.json"}])


def write(name, steps):
    with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(s, ensure_ascii=False) for s in steps) + "\n]\n")


if __name__ == "__main__":
    write("tour", tour())
    with open(os.path.join(HERE, "tour.args"), "w") as f:
        f.write("--test-funds\n")
    write("settings_back_on", back_on())
