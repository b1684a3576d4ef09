#!/usr/bin/env python3
"""Checks the story, event, result, guest weight, talk and gallery content.

Usage: validate_content.py CONTENT_ROOT [--names NAMES.md] [--complete]

Prints one line per problem ("path: problem") and exits 1, or prints a
one-line summary and exits 0. Folders that are not written yet are skipped
with a note on stderr, unless --complete asks for everything to be there.
"""
import content_files
import itertools
import json
import os
import re
import sys

LINE_KEYS = ["Price", "Chapter", "No", "BGM", "SE", "picture", "pictureNo",
             "background", "action", "view", "name", "text", "selectA", "beauA",
             "PointA", "JumpA", "selectB", "beauB", "PointB", "JumpB"]
INT_KEYS = {"Price", "Chapter", "No", "pictureNo", "action", "beauA", "PointA",
            "JumpA", "beauB", "PointB", "JumpB"}
CHAPTER_NUMBER = re.compile(r"\s*第\s*[0-9０-９一二三四五六七八九十百零〇]+\s*章")
EVENT_KEYS = ["ID", "Chapter", "Question", "selectA", "selectB", "beauA", "beauB",
              "PointA", "PointB", "SelectStatus", "OpenStatus"]
END_ACTION = 9
KNOWN_ACTIONS = {-1, 0, 1, 2, END_ACTION}
MIN_LINES, MAX_LINES = 40, 120
MAX_LABEL = 14

# Route folders by character index, with their first chapter number, chapter
# count and ending count. The all-routes story follows route D.
ROUTES = [
    ("Common", 0, 8, 0),
    ("CharacterA", 8, 3, 2),
    ("CharacterB", 11, 2, 2),
    ("CharacterC", 13, 2, 2),
    ("CharacterD", 15, 2, 1),
]
ALL_END_CHAPTER = 17
ROUTE_D = 4


class Report:
    def __init__(self, root, complete):
        self.root = root
        self.complete = complete
        self.problems = []
        self.notes = []
        self.counts = {"chapters": 0, "lines": 0, "choices": 0}

    def rel(self, path):
        return os.path.relpath(path, self.root)

    def bad(self, path, text):
        self.problems.append(f"{self.rel(path)}: {text}")

    def missing(self, path, what):
        note = f"note: {self.rel(path)} missing ({what}), skipped"
        if self.complete:
            self.bad(path, f"missing {what}")
        elif note not in self.notes:
            self.notes.append(note)


# ---------- the name lists ----------

def parse_names(md_text):
    """Reads the allowed picture, background, music and sound names."""
    sections = {}
    current = ""
    for line in md_text.splitlines():
        if line.startswith("## "):
            current = line[3:].strip().lower()
        sections.setdefault(current, []).append(line)
    names = {"picture": set(), "background": set(), "BGM": set(), "SE": set()}
    for line in sections.get("story pictures", []):
        cell = re.match(r"\|\s*([A-Za-z]\w*)\s*\|", line)
        if cell and cell.group(1) not in ("Name", "N"):
            names["picture"].add(cell.group(1))
    for extra in re.findall(r"Also in `Image/StoryPic/`:\s*(\w+)", md_text):
        names["picture"].add(extra)
    # The guests' table names the speakers each picture is for: their lines show it.
    names["speaker"] = {}
    for line in sections.get("story pictures", []):
        row = re.match(r"\|\s*(Guest_\d+)\s*\|([^|]+)\|", line)
        if row:
            for who in row.group(2).split(","):
                names["speaker"][who.strip()] = row.group(1)
    names["background"] = comma_list_after(md_text, r"Backgrounds,[^\n]*:\s*\n")
    names["BGM"] = set(re.findall(r"^\|\s*(BGM_\d+)\s*\|", md_text, re.M))
    names["SE"] = comma_list_after(md_text, r"## Sound effects[^\n]*\n")
    return names


def comma_list_after(text, head_pattern):
    """The comma separated words of the paragraph that follows a heading."""
    found = re.search(head_pattern + r"((?:[^\n]+\n?)+)", text)
    if not found:
        return set()
    words = found.group(1).replace("\n", " ").split(",")
    return {w.strip().rstrip(".").strip() for w in words if w.strip()}


def find_names_file(root):
    here = os.path.dirname(os.path.abspath(__file__))
    for base in (os.path.join(root, ".."), os.path.join(here, "..")):
        path = os.path.join(base, "assets", "NAMES.md")
        if os.path.isfile(path):
            return path
    return None


# ---------- files ----------

INT32 = (-2**31, 2**31 - 1)
MAX_DEPTH = 256  # the game refuses deeper nesting


class OutOfRange(ValueError):
    pass


def _strict_float(text):
    value = float(text)
    if value in (float("inf"), float("-inf")):
        raise OutOfRange(f"number {text} is beyond a double")
    return value


def _refuse_constant(text):
    raise OutOfRange(f"{text} is not JSON")


def _check_numbers(key, value):
    """Integers the game reads into 32 bits must fit them."""
    if isinstance(value, list):
        for v in value:
            _check_numbers(key, v)
    elif isinstance(value, int) and not isinstance(value, bool) and not INT32[0] <= value <= INT32[1]:
        raise OutOfRange(f"{key}: integer {value} does not fit 32 bits")


def _checked_object(pairs):
    for key, value in pairs:
        try:
            _check_numbers(key, value)
        except OutOfRange as err:
            raise OutOfRange(f"{key}: {err}" if not str(err).startswith(key) else str(err)) from None
    return dict(pairs)


def _depth(text):
    deepest = depth = 0
    in_string = escape = False
    for c in text:
        if in_string:
            if escape:
                escape = False
            elif c == "\\":
                escape = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in "[{":
            depth += 1
            deepest = max(deepest, depth)
        elif c in "]}":
            depth -= 1
    return deepest


def strict_loads(text):
    """json.loads as the game reads: no numbers beyond a double (1e400), no NaN or Infinity,
    integers within 32 bits, nesting at most MAX_DEPTH."""
    if _depth(text) > MAX_DEPTH:
        raise OutOfRange(f"nested deeper than {MAX_DEPTH} levels")
    data = json.loads(text, parse_float=_strict_float, parse_constant=_refuse_constant,
                      object_pairs_hook=_checked_object)
    _check_numbers("top level", data)
    return data


def load_json(report, path):
    try:
        with open(path, encoding="utf-8") as f:
            return strict_loads(f.read())
    except (OSError, ValueError) as err:
        report.bad(path, f"cannot read JSON: {err}")
        return None


def check_every_json(report, root):
    """Every JSON file of the tree, read as the game reads it; files checked elsewhere already
    have their own report."""
    reported = {p.split(": ", 1)[0] for p in report.problems}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".json") and report.rel(path) not in reported:
                load_json(report, path)


def load_array(report, path):
    """The file's JSON array, or None (reported) when it is unreadable or not an array."""
    entries = load_json(report, path)
    if entries is not None and not isinstance(entries, list):
        report.bad(path, "not a JSON array")
        return None
    return entries


def list_files(folder):
    """Text files of a folder in byte order of file names, as the game lists them."""
    names = [n for n in os.listdir(folder) if n.endswith(".json")]
    return [os.path.join(folder, n) for n in sorted(names, key=lambda n: n.encode())]


# ---------- one chapter file ----------

def check_chapter(report, path, names):
    """Checks one chapter file; returns (chapter number, choice lines) or None."""
    lines = load_json(report, path)
    if lines is None:
        return None
    if not isinstance(lines, list) or not lines:
        report.bad(path, "not a non-empty JSON array of lines")
        return None
    ok = all(check_line_shape(report, path, i, line) for i, line in enumerate(lines))
    if not ok:
        return None
    report.counts["chapters"] += 1
    report.counts["lines"] += len(lines)
    if not MIN_LINES <= len(lines) <= MAX_LINES:
        report.bad(path, f"{len(lines)} lines, expected {MIN_LINES}..{MAX_LINES}")
    number = lines[0]["Chapter"]
    first = lines[0]
    if first["background"] == "n" or first["BGM"] == "n":
        report.bad(path, "line 0 must set a background and a BGM")
    if lines[-1]["action"] != END_ACTION:
        report.bad(path, "last line is not an end line (action 9)")
    for i, line in enumerate(lines):
        check_line_values(report, path, i, line, number, len(lines), names)
        check_jumps(report, path, i, line, lines)
    check_flow(report, path, lines)
    return number, [line for line in lines if line["selectA"] != "n"]


def check_line_shape(report, path, i, line):
    if not isinstance(line, dict) or list(line.keys()) != LINE_KEYS:
        report.bad(path, f"line {i}: keys must be exactly {', '.join(LINE_KEYS)} in order")
        return False
    for key in LINE_KEYS:
        want = int if key in INT_KEYS else str
        if type(line[key]) is not want:
            report.bad(path, f"line {i}: {key} must be {want.__name__}")
            return False
    return True


def check_line_values(report, path, i, line, number, count, names):
    where = f"line {i}"
    if line["Chapter"] != number:
        report.bad(path, f"{where}: Chapter {line['Chapter']}, file starts with {number}")
    if line["No"] != i:
        report.bad(path, f"{where}: No is {line['No']}")
    if line["action"] not in KNOWN_ACTIONS:
        report.bad(path, f"{where}: unknown action {line['action']}")
    if line["action"] == END_ACTION:
        check_end_line(report, path, where, line)
        return
    for key, kind in (("BGM", "BGM"), ("SE", "SE"), ("background", "background")):
        if line[key] != "n" and line[key] not in names[kind]:
            report.bad(path, f"{where}: {key} \"{line[key]}\" is not in the name list")
    if line["picture"] not in ("n", "-1") and line["picture"] not in names["picture"]:
        report.bad(path, f"{where}: picture \"{line['picture']}\" is not in the name list")
    wanted = names.get("speaker", {}).get(line["name"])
    if wanted and line["picture"] != wanted:
        report.bad(path, f"{where}: {line['name']} speaks without its picture {wanted}")
    if not -1 <= line["pictureNo"] <= 5:
        report.bad(path, f"{where}: pictureNo {line['pictureNo']} outside -1..5")
    if line["action"] == 2 and line["background"] == "n":
        report.bad(path, f"{where}: cross-fade (action 2) without a new background")
    if line["text"] == "n":
        report.bad(path, f"{where}: no text")
    if line["selectA"] == "n":
        check_plain_line(report, path, where, line)
    else:
        check_choice_labels(report, path, where, line)


def check_end_line(report, path, where, line):
    strings = [k for k in LINE_KEYS if k not in INT_KEYS and line[k] != "n"]
    if strings or line["pictureNo"] != -1:
        report.bad(path, f"{where}: end line must hold only \"n\" strings and pictureNo -1")


def check_plain_line(report, path, where, line):
    plain = {"selectB": "n", "beauA": -1, "beauB": -1, "PointA": 0, "PointB": 0,
             "JumpA": 0, "JumpB": 0}
    wrong = [k for k, v in plain.items() if line[k] != v]
    if wrong:
        report.bad(path, f"{where}: not a choice line but sets {', '.join(wrong)}")


def check_choice_labels(report, path, where, line):
    for key in ("selectA", "selectB"):
        label = line[key]
        if label == "n" or not label.strip():
            report.bad(path, f"{where}: {key} is empty")
        elif len(label) > MAX_LABEL:
            report.bad(path, f"{where}: {key} longer than {MAX_LABEL} characters")


def check_jumps(report, path, i, line, lines):
    if line["selectA"] == "n" or line["action"] == END_ACTION:
        return
    for key in ("JumpA", "JumpB"):
        target = line[key]
        if not 0 <= target < len(lines):
            report.bad(path, f"line {i}: {key} {target} outside 0..{len(lines) - 1}")
        elif target == i:
            # Earlier lines are fine (a question asked again); its own line shows the same
            # choice for ever.
            report.bad(path, f"line {i}: {key} jumps to its own line, the choice can never finish")
        elif lines[target]["action"] == END_ACTION:
            report.bad(path, f"line {i}: {key} points straight at an end line")


def next_lines(lines, i):
    line = lines[i]
    if line["action"] == END_ACTION:
        return []
    if line["selectA"] != "n":
        return [t for t in (line["JumpA"], line["JumpB"]) if 0 <= t < len(lines)]
    return [i + 1] if i + 1 < len(lines) else []


def check_flow(report, path, lines):
    """Plays every path: every line is reached, play never runs off the end,
    and an expression is only asked for while a picture is shown."""
    seen_lines = set()
    seen_states = set()
    todo = [(0, False)]
    while todo:
        i, shown = todo.pop()
        if (i, shown) in seen_states:
            continue
        seen_states.add((i, shown))
        seen_lines.add(i)
        line = lines[i]
        if line["action"] != END_ACTION:
            if line["picture"] == "-1":
                shown = False
            elif line["picture"] != "n":
                shown = True
            if line["pictureNo"] >= 0 and not shown:
                report.bad(path, f"line {i}: expression {line['pictureNo']} with no picture shown")
        following = next_lines(lines, i)
        if not following and line["action"] != END_ACTION:
            report.bad(path, f"line {i}: play runs past the last line")
        todo.extend((n, shown) for n in following)
    unreached = sorted(set(range(len(lines))) - seen_lines)
    if unreached:
        report.bad(path, f"lines never played: {compact(unreached)}")


def compact(numbers):
    return ", ".join(str(n) for n in numbers[:8]) + (" ..." if len(numbers) > 8 else "")


# ---------- folders and routes ----------

def check_folder(report, folder, names):
    """Checks every chapter file of a folder; returns [(path, number, choices)]."""
    if not os.path.isdir(folder):
        report.missing(folder, "folder")
        return None
    out = []
    for path in list_files(folder):
        result = check_chapter(report, path, names)
        if result:
            out.append((path, result[0], result[1]))
    if not out:
        report.missing(folder, "chapter files")
    return out


def check_numbers(report, folder, chapters, first, count):
    numbers = [n for _, n, _ in chapters]
    want = list(range(first, first + count))
    if numbers != want:
        gone = [n for n in want if n not in numbers]
        missing = f" (chapter {', '.join(map(str, gone))} missing)" if gone else ""
        report.bad(folder, f"chapter numbers {numbers}, expected {want} in file order{missing}")


def check_no_choices(report, chapters):
    for path, _, choices in chapters:
        if choices:
            report.bad(path, "must have no choice line")


def event_file(report, root, index, kind):
    folder = os.path.join(root, "TextAsset", "Event", kind)
    if not os.path.isdir(folder):
        report.missing(folder, "folder")
        return None
    found = [p for p in list_files(folder)
             if os.path.basename(p).startswith(f"{kind}_{index}_")]
    if len(found) != 1:
        report.bad(os.path.join(folder, f"{kind}_{index}_*.json"), f"missing {kind.lower()} file")
        return None
    return found[0]


def check_events(report, root, index, chapters):
    path = event_file(report, root, index, "Event")
    if path is None:
        return
    entries = load_array(report, path)
    if entries is None:
        return
    choices = [c for _, _, cs in chapters for c in cs]
    if len(entries) != len(choices):
        report.bad(path, f"{len(entries)} entries but the story has {len(choices)} choice lines")
    for k, (entry, line) in enumerate(zip(entries, choices)):
        check_event_entry(report, path, k, entry, line)


def check_event_entry(report, path, k, entry, line):
    if not isinstance(entry, dict) or list(entry.keys()) != EVENT_KEYS:
        report.bad(path, f"entry {k}: keys must be exactly {', '.join(EVENT_KEYS)} in order")
        return
    for key in ("Chapter", "Question"):
        if not isinstance(entry[key], str) or not entry[key].strip():
            report.bad(path, f"entry {k}: {key} must be a text")
    # The home page's counters panel already shows 「第 N 章」 in front of the title.
    if isinstance(entry["Chapter"], str) and CHAPTER_NUMBER.match(entry["Chapter"]):
        report.bad(path, f"entry {k}: Chapter {entry['Chapter']!r} repeats the chapter number")
    for key in ("selectA", "selectB", "beauA", "beauB", "PointA", "PointB"):
        if entry[key] != line[key]:
            report.bad(path, f"entry {k}: {key} {entry[key]!r} differs from the story's "
                             f"{line[key]!r} (chapter {line['Chapter']}, line {line['No']})")


def check_route_scores(report, index, chapters):
    """A route chapter's choice scores its own route, or nothing."""
    for path, _, choices in chapters:
        for line in choices:
            for side in ("A", "B"):
                if line["beau" + side] not in (-1, index - 1):
                    report.bad(path, f"line {line['No']}: beau{side} scores another route")
                if line["Point" + side] not in (-1, 0, 1):
                    report.bad(path, f"line {line['No']}: Point{side} outside -1..1")


def check_common(report, folder, chapters):
    """One choice per common chapter, each scoring two of routes A..C, and
    every route (and the tie that opens route D) reachable."""
    picks = []
    for path, _, choices in chapters:
        if len(choices) != 1:
            report.bad(path, f"{len(choices)} choice lines, a common chapter needs exactly 1")
            continue
        line = choices[0]
        a, b = line["beauA"], line["beauB"]
        if a not in (0, 1, 2) or b not in (0, 1, 2) or a == b:
            report.bad(path, f"line {line['No']}: choices must score two different routes of A..C")
        if line["PointA"] != 1 or line["PointB"] != 1:
            report.bad(path, f"line {line['No']}: common choices score 1 point")
        picks.append(((a, line["PointA"]), (b, line["PointB"])))
    if len(picks) != 8 or len(chapters) != 8:
        return
    reached = reachable_routes(picks)
    for route, label in enumerate("ABCD"):
        if route + 1 not in reached:
            report.bad(folder, f"route {label} cannot be reached by any set of picks")


def reachable_routes(picks):
    """Route numbers 1..4 that some combination of the common picks opens."""
    reached = set()
    for combo in itertools.product(*picks):
        score = [0, 0, 0]
        for route, points in combo:
            if 0 <= route < 3:
                score[route] += points
        reached.add(route_for(score))
    return reached


def route_for(score):
    a, b, c = score
    if a > b and a > c:
        return 1
    if b > a and b > c:
        return 2
    if c > a and c > b:
        return 3
    return 4


def check_results(report, root, index):
    path = event_file(report, root, index, "Result")
    if path is None:
        return
    entries = load_array(report, path)
    if entries is None:
        return
    if index > 0 and len(entries) != 2:
        report.bad(path, f"{len(entries)} entries, a route needs exactly 2 endings")
    for k, entry in enumerate(entries):
        if not isinstance(entry, dict) or not isinstance(entry.get("Result"), str) \
                or not entry["Result"].strip():
            report.bad(path, f"entry {k}: needs a \"Result\" text")


def check_routes(report, root, names):
    story = os.path.join(root, "TextAsset", "Story")
    numbers = set()
    for index, (folder_name, first, count, endings) in enumerate(ROUTES):
        folder = os.path.join(story, folder_name)
        chapters = check_folder(report, folder, names)
        if index == 0 and not chapters:
            report.bad(folder, "no readable first chapter: a new player would be stuck on the name page")
        if chapters:
            numbers.update(n for _, n, _ in chapters)
            check_numbers(report, folder, chapters, first, count)
            report.counts["choices"] += sum(len(cs) for _, _, cs in chapters)
            if index == 0:
                check_common(report, folder, chapters)
            elif index == ROUTE_D:
                check_no_choices(report, chapters)
            else:
                check_route_scores(report, index, chapters)
            check_events(report, root, index, chapters)
        check_results(report, root, index)
        if endings:
            end_folder = os.path.join(story, folder_name + "_End")
            numbers |= check_endings(report, end_folder, names, first + count - 1, endings)
    numbers |= check_all_end(report, story, names)
    return numbers


def check_endings(report, folder, names, number, count):
    chapters = check_folder(report, folder, names)
    if not chapters:
        return set()
    check_no_choices(report, chapters)
    if len(chapters) != count:
        report.bad(folder, f"{len(chapters)} ending files, expected {count}")
    for path, n, _ in chapters:
        if n != number:
            report.bad(path, f"ending carries chapter {n}, expected the route's last, {number}")
    return {n for _, n, _ in chapters}


def check_all_end(report, story, names):
    path = os.path.join(story, "All_End", "END8.json")
    if not os.path.isfile(path):
        report.missing(path, "all-routes story")
        return set()
    result = check_chapter(report, path, names)
    if not result:
        return set()
    number, choices = result
    if choices:
        report.bad(path, "must have no choice line")
    if number != ALL_END_CHAPTER:
        report.bad(path, f"chapter {number}, expected {ALL_END_CHAPTER}")
    return {number}


# ---------- guest weights, talk and gallery (checked when present) ----------

def check_guests(report, root):
    path = os.path.join(root, "TextAsset", "Guest", "Guest_WorkData.json")
    if not os.path.isfile(path):
        report.missing(path, "guest catalogue")
        return
    rows = load_json(report, path)
    if rows is None:
        return
    if not isinstance(rows, list) or not rows:
        report.bad(path, "needs a non-empty JSON array of guests: an empty shop never fills")
        return
    for i, row in enumerate(rows):
        if not isinstance(row, dict) or row.get("ID") != i:
            report.bad(path, f"guest {i}: ID must equal its position")


def check_weights(report, root, numbers):
    path = os.path.join(root, "TextAsset", "Guest", "Guest_Weights.json")
    if not os.path.isfile(path):
        report.missing(path, "guest weight table")
        return
    rows = load_json(report, path)
    if not isinstance(rows, list):
        if rows is not None:
            report.bad(path, "not a JSON array")
        return
    if not rows:
        report.bad(path, "no rows: no guest can ever be drawn")
    keys = ["No"] + [f"type{t}" for t in range(1, 9)]
    for i, row in enumerate(rows):
        if not isinstance(row, dict) or any(not isinstance(row.get(k), int) for k in keys):
            report.bad(path, f"row {i}: needs integer {', '.join(keys)}")
        elif all(row[k] <= 0 for k in keys[1:]):
            report.bad(path, f"row {i}: every weight is zero")
    short = sorted(n for n in numbers if n >= len(rows))
    if short:
        report.bad(path, f"{len(rows)} rows, no row for chapters {compact(short)}")


TALK_SETS = [("Common", 8), ("CharacterA", 3), ("CharacterB", 2), ("CharacterC", 2),
             ("CharacterD", 2), ("CharacterA_End", 2), ("CharacterB_End", 2),
             ("CharacterC_End", 2), ("CharacterD_End", 1)]


def check_talk(report, root):
    for folder, need in TALK_SETS:
        path = os.path.join(root, "TextAsset", "MainTalk", folder, "MainTalkData.json")
        if not os.path.isfile(path):
            continue
        rows = load_json(report, path)
        if not isinstance(rows, list) or len(rows) < need:
            report.bad(path, f"needs an array of at least {need} talk records")
            continue
        for i, row in enumerate(rows):
            texts = [row.get(k) for k in ("TalkDataA", "TalkDataB", "TalkDataC")] \
                if isinstance(row, dict) else []
            if len(texts) != 3 or not all(isinstance(t, str) and t.strip() for t in texts):
                report.bad(path, f"record {i}: needs three talk lines")


CG_COUNT = 12
GALLERIES = [("Girl", 15), ("Guest", 9), ("CG", CG_COUNT)]


def story_backgrounds(root):
    """Every background some story line switches to, over all chapters, endings and the finale."""
    used = set()
    story = os.path.join(root, "TextAsset", "Story")
    for folder, _, files in os.walk(story):
        for name in files:
            if not name.endswith(".json"):
                continue
            try:
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    lines = json.load(f)
            except (OSError, ValueError):
                continue  # reported by the chapter checks
            if isinstance(lines, list):
                used.update(l["background"] for l in lines if isinstance(l, dict) and isinstance(l.get("background"), str))
    return used


def story_written(report, root):
    """Whether every story folder is there; until then a picture's line may simply not be written."""
    story = os.path.join(root, "TextAsset", "Story")
    folders = [f for f, _, _, _ in ROUTES] + [f + "_End" for f, _, _, ends in ROUTES if ends] + ["All_End"]
    gone = [f for f in folders if not os.path.isdir(os.path.join(story, f))]
    for f in gone:
        report.missing(os.path.join(story, f), "story folder: story pictures not matched to lines")
    return not gone


def check_gallery(report, root):
    used = None
    for kind, count in GALLERIES:
        path = os.path.join(root, "TextAsset", "Illustrated", f"{kind}_IllustratedData.json")
        if not os.path.isfile(path):
            continue
        entries = load_json(report, path)
        if not isinstance(entries, list):
            if entries is not None:
                report.bad(path, "not a JSON array")
            continue
        if len(entries) != count:
            report.bad(path, f"{len(entries)} entries, expected {count}")
        if kind == "CG":
            used = story_backgrounds(root) if story_written(report, root) else None
        for i, entry in enumerate(entries):
            check_gallery_entry(report, path, kind, i, entry, used)


def check_gallery_entry(report, path, kind, i, entry, used):
    if not isinstance(entry, dict) or entry.get("ID") != i:
        report.bad(path, f"entry {i}: ID must equal its position")
        return
    if not isinstance(entry.get("Name"), str) or not entry["Name"].strip():
        report.bad(path, f"entry {i}: needs a Name")
    # A story picture is earned by seeing it in the story: one no line shows could never have been seen.
    if kind == "CG" and used is not None and entry.get("Picture") not in used:
        report.bad(path, f"entry {i}: Picture {entry.get('Picture')!r} is not the background of any story line")


# ---------- main ----------

def parse_args(argv):
    args = {"root": None, "names": None, "complete": False}
    rest = list(argv)
    while rest:
        arg = rest.pop(0)
        if arg == "--names" and rest:
            args["names"] = rest.pop(0)
        elif arg == "--complete":
            args["complete"] = True
        elif args["root"] is None and not arg.startswith("--"):
            args["root"] = arg
        else:
            return None
    return args if args["root"] else None


def main(argv):
    args = parse_args(argv)
    if args is None:
        print("usage: validate_content.py CONTENT_ROOT [--names NAMES.md] [--complete]",
              file=sys.stderr)
        return 2
    root = args["root"]
    names_path = args["names"] or find_names_file(root)
    if not names_path or not os.path.isfile(names_path):
        print(f"{root}: cannot find the name list (assets/NAMES.md); pass --names", file=sys.stderr)
        return 2
    with open(names_path, encoding="utf-8") as f:
        names = parse_names(f.read())
    report = Report(root, args["complete"])
    numbers = check_routes(report, root, names)
    check_guests(report, root)
    check_weights(report, root, numbers)
    check_talk(report, root)
    check_gallery(report, root)
    content_files.check_files(report, root)
    check_every_json(report, root)
    for note in report.notes:
        print(note, file=sys.stderr)
    if report.problems:
        print("\n".join(report.problems))
        return 1
    c = report.counts
    print(f"content ok: {c['chapters']} chapter files, {c['lines']} lines, "
          f"{c['choices']} choices, {len(report.notes)} parts skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
