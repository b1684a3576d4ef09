#!/usr/bin/env python3
"""Checks the library graph (docs/library-graph.txt, which the README links) against CMakeLists.txt:
every arrow drawn is a link the build makes, and every link the build makes is drawn (links to
platform go without saying, as the drawing says; lines starting with # are its notes). usage: check_library_graph.py [repository root]"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# The imported targets as the README names them.
IMPORTED = {"PkgConfig::SDL2": "SDL2", "SQLite::SQLite3": "SQLite", "PkgConfig::GLES": "GLES3"}


def build_links():
    """Library -> the names it links, from every starshop_library call (the browser's file too)."""
    links = {}
    for path in ("CMakeLists.txt", "platform/web/WebBuild.cmake"):
        text = open(os.path.join(ROOT, path), encoding="utf-8").read()
        text = re.sub(r"#.*", "", text)
        for name, args in re.findall(r"starshop_library\((\w+)\s([^)]*)\)", text):
            words = args.split()
            listed = words[words.index("LINKS") + 1:] if "LINKS" in words else []
            listed = [IMPORTED.get(w, w) for w in listed if w not in ("FILES", "SOURCES")]
            if name in links:
                continue  # the browser's app: the desktop one is the one drawn
            links[name] = set(listed)
    return links


def drawn_links(libraries):
    """(from, to) pairs of the drawn graph; a part that names no library (notes, the stb headers)
    draws nothing, and "everything below" is every other library."""
    text = open(os.path.join(ROOT, "docs", "library-graph.txt"), encoding="utf-8").read()
    edges = set()
    for line in text.strip().splitlines():
        if line.startswith("#"):
            continue
        for group in re.split(r"\s{4,}", line.strip()):
            parts = [re.sub(r"\([^)]*\)", "", p) for p in group.split("──►")]
            names = [[n.strip() for n in p.split(",") if n.strip()] for p in parts]
            for left, right in zip(names, names[1:]):
                if right == ["everything below"]:
                    right = [n for n in libraries if n != "platform_web"]
                for a in left:
                    for b in right:
                        if a != b and b != "platform" and (b in libraries or b in IMPORTED.values()):
                            edges.add((a, b))
    return edges


def main():
    links = build_links()
    built = {(a, b) for a, targets in links.items() for b in targets if b != "platform"}
    drawn = drawn_links(links)
    problems = [f"drawn but not linked: {a} ──► {b}" for a, b in sorted(drawn - built)]
    problems += [f"linked but not drawn: {a} ──► {b}" for a, b in sorted(built - drawn)]
    problems += [f"{a} does not link platform" for a, targets in sorted(links.items())
                 if a != "platform" and "platform" not in targets]
    for p in problems:
        print("library graph: " + p)
    if problems:
        return 1
    print(f"library graph: docs/library-graph.txt draws the {len(built)} links of {len(links)} libraries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
