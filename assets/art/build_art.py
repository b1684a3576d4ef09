#!/usr/bin/env python3
"""Builds every picture of the game.

    build_art.py OUT_DIR                     write OUT_DIR/<resource path>.png for every picture
    build_art.py --sheet OUT.png OUT_DIR [PREFIX]
                                             a contact sheet of the built pictures (for review)

Each picture is an SVG made by the generators in this folder and rasterised by rsvg-convert,
in parallel. A picture whose PNG is newer than every generator source is skipped, so a build
with nothing changed only looks at file dates.
"""
import concurrent.futures
import glob
import os
import subprocess
import sys
import tempfile

# Keep the source folder clean: the generators are imported, never installed.
sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

MODULES = ["work", "home", "scenes", "story", "ui", "gallery", "tutorial", "cg", "pages", "events"]


def collect():
    """All pictures: resource path -> function returning the SVG text."""
    out = {}
    for name in MODULES:
        mod = __import__(name)
        for key, fn in mod.images().items():
            if key in out:
                raise SystemExit(f"picture {key} is made twice")
            out[key] = fn
    return out


def sources_time():
    return max(os.path.getmtime(p) for p in glob.glob(os.path.join(HERE, "*.py")))


def render(name, fn, out_dir, tmp_dir):
    svg_path = os.path.join(tmp_dir, name.replace("/", "__") + ".svg")
    png_path = os.path.join(out_dir, name + ".png")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(fn())
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    part = png_path + ".part"
    res = subprocess.run(["rsvg-convert", "-f", "png", "-o", part, svg_path], capture_output=True, text=True)
    if res.returncode != 0:
        return f"{name}: rsvg-convert failed: {res.stderr.strip()}"
    os.replace(part, png_path)
    return None


def build(out_dir):
    pictures = collect()
    newest = sources_time()
    todo = []
    for name, fn in sorted(pictures.items()):
        png = os.path.join(out_dir, name + ".png")
        if not os.path.exists(png) or os.path.getmtime(png) <= newest:
            todo.append((name, fn))
    if not todo:
        return 0
    errors = []
    with tempfile.TemporaryDirectory(prefix="starshop-art-") as tmp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            jobs = [pool.submit(render, name, fn, out_dir, tmp) for name, fn in todo]
            for job in jobs:
                err = job.result()
                if err:
                    errors.append(err)
    for e in errors:
        print(e, file=sys.stderr)
    print(f"art: {len(todo) - len(errors)} of {len(pictures)} pictures rebuilt")
    return 1 if errors else 0


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def sheet(out_png, out_dir, prefix=""):
    """A grid of every built picture, each scaled into a cell with its name under it."""
    names = sorted(k for k in collect() if k.startswith(prefix))
    names = [k for k in names if os.path.exists(os.path.join(out_dir, k + ".png"))]
    cell, label, cols = 180, 16, 8
    rows = (len(names) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + label)
    parts = [f'<rect width="{w}" height="{h}" fill="#c8c0b8"/>']
    for i, name in enumerate(names):
        x, y = (i % cols) * cell, (i // cols) * (cell + label)
        pw, ph = png_size(os.path.join(out_dir, name + ".png"))
        s = min((cell - 8) / pw, (cell - 8) / ph)
        dw, dh = pw * s, ph * s
        parts.append(f'<rect x="{x + 2}" y="{y + 2}" width="{cell - 4}" height="{cell - 4}" fill="#e8e2da"/>')
        parts.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                     f'height="{dh:.1f}" xlink:href="{name}.png"/>')
        parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 12}" font-family="Noto Sans CJK TC" font-size="10" '
                     f'text-anchor="middle">{name.split("/")[-1]} {pw}x{ph}</text>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{w}" height="{h}">{"".join(parts)}</svg>')
    # The sheet sits beside the pictures only while it is drawn: rsvg-convert reads linked
    # images from the SVG's own folder tree.
    tmp = os.path.join(out_dir, ".contact-sheet.svg")
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", out_png, tmp], check=True)
    finally:
        os.remove(tmp)
    return 0


def main(argv):
    if len(argv) >= 3 and argv[0] == "--sheet":
        return sheet(os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3] if len(argv) > 3 else "")
    if len(argv) == 1 and not argv[0].startswith("-"):
        return build(os.path.abspath(argv[0]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
