"""Checks the screenshots and dumps of screen_sizes.sh: usage check_layout.py WORKDIR SIZE...

Each screenshot has the screen's size and no letterbox bar (a black band along a whole edge); in
each dump the elements held to an edge keep their distance to that edge of the canvas (the canvas
size comes from the dump's Canvas, which sits at the canvas's centre)."""
import functools
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import dumps  # noqa: E402

SHOTS = ["logo", "name", "story", "story_choice", "home_tutorial", "home", "home_dialog", "event", "work"]

# (scene shot, object, edge, distance of its centre from that edge in canvas units)
EDGES = [
    ("home", "Counters", "top", 92),
    ("home", "Setting_Button", "top", 310),
    ("home", "Work_Button", "bottom", 95),
    ("home", "Story_Button", "bottom", 95),
    ("home_dialog", "StoryPage", "centre", 0),
    ("work", "Money_txt", "top", 58),
    ("work", "Publicity_Btn", "bottom", 84),
    ("work", "Home_Button", "bottom", 84),
    ("story", "Dialog", "bottom", 185),
    ("story", "Skip_Button", "centre", 0),
    ("story", "StoryFastForward_Button", "bottom", 333),
    ("story_choice", "SelectPage", "centre", 0),
    ("event", "EventClose_Button", "top", 56),
    ("event", "EventBookMark_0", "top", 162),
    ("event", "EventHeader", "top", 166),
    ("event", "EventFooter", "bottom", 9),
    ("event", "EventPage", "centre", 0),
    ("name", "Confirm_Button", "centre", 210),
    ("logo", "Studio", "bottom", 120),
    ("logo", "Logo", "centre", -60),
]


def read_ppm(png):
    """The picture as (width, height, RGB bytes), through netpbm."""
    return parse_ppm(subprocess.run(["pngtopnm", png], check=True, capture_output=True).stdout)


def parse_ppm(data):
    """A binary PPM's (width, height, RGB bytes)."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), data[at + 1:]


def bars(w, h, px):
    """The edges that are one flat black band (a letterbox or pillarbox bar), 4 pixels deep."""
    black = lambda b: max(b) <= 8
    found = []
    row = lambda y: px[y * w * 3:(y + 1) * w * 3]
    col = lambda x: bytes(px[(y * w + x) * 3 + c] for y in range(h) for c in range(3))
    for name, strips in (("top", [row(y) for y in range(4)]), ("bottom", [row(h - 1 - y) for y in range(4)]),
                         ("left", [col(x) for x in range(4)]), ("right", [col(w - 1 - x) for x in range(4)])):
        if all(black(s) for s in strips):
            found.append(name)
    return found


obj = functools.partial(dumps.obj, active_only=True)


def main():
    work, sizes = sys.argv[1], sys.argv[2:]
    problems = []
    for size in sizes:
        sw, sh = (int(v) for v in size.split("x"))
        for shot in SHOTS:
            w, h, px = read_ppm(f"{work}/{size}/{shot}.png")
            if (w, h) != (sw, sh):
                problems.append(f"{size} {shot}.png is {w} x {h}")
                continue
            for edge in bars(w, h, px):
                problems.append(f"{size} {shot}.png: a black bar along the {edge} edge")
        dumps = {}
        for shot, name, edge, want in EDGES:
            if shot not in dumps:
                dumps[shot] = json.load(open(f"{work}/{size}/{shot}.json", encoding="utf-8"))
            dump = dumps[shot]
            canvas = obj(dump, "Canvas")
            cw, ch = canvas["position"][0] * 2, canvas["position"][1] * 2
            o = obj(dump, name)
            if not o:
                problems.append(f"{size} {shot}: no active {name}")
                continue
            x, y = o["position"][0], o["position"][1]
            got = {"top": y, "bottom": ch - y, "centre": y - ch / 2}[edge]
            if abs(got - want) > 0.5:
                problems.append(f"{size} {shot}: {name} at {got:g} from the {edge} of a {cw:g} x {ch:g} canvas, "
                                f"not {want}")
    for p in problems:
        print("screen_sizes:", p)
    if problems:
        sys.exit(1)
    print(f"screen_sizes: {len(sizes)} sizes x {len(SHOTS)} screenshots, edges held")


if __name__ == "__main__":
    main()
