#!/usr/bin/python3
"""Packs the browser build's site: the page, the SQLite WebAssembly build, icons, and the game's
content made fit for a phone, from a native build's staged content tree.

- Pictures are quantised to 256 colours (pngquant), kept as they were where that does not shrink
  them; large opaque pictures become JPEG (the game looks for .jpg after .png); music is
  re-encoded at a bitrate a phone speaker does not tell apart (oggenc).
- The Chinese font is cut down (pyftsubset) to the characters the game's content and code use, plus
  Big5 level 1 (5,401 characters) and the other scripts a name may hold; Symbola, the desktop's
  fallback face, is cut down to its symbol and emoji blocks for the emoji in names.
- content-index.json says what comes with the page (everything up to the name scene: boot, in
  one file, boot.pack) and what is fetched later, and which files the browser plays from their
  address (stream).
- Every file that gzip makes smaller gets a .gz beside it, for the server.

Runs with Debian's own interpreter (/usr/bin/python3), which sees Debian's fontTools. Work that is
already done (a file newer than its source) is not redone.
"""
import argparse
import concurrent.futures
import glob
import gzip
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stamp_build  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOTO = "/usr/share/fonts/opentype/noto/"
TC_FACE = 3  # Traditional Chinese inside Debian's Noto Sans CJK collections
FONTS = {"NotoSansTC-Regular.otf": NOTO + "NotoSansCJK-Regular.ttc",
         "NotoSansTC-Bold.otf": NOTO + "NotoSansCJK-Bold.ttc"}
# What a player may type into a name beyond the content's characters, drawn by Noto as on the
# desktop: accented Latin, Greek, Cyrillic, punctuation, bopomofo with its tone marks (ˉˊˇˋ˙, which
# live among the spacing modifier letters, not in the bopomofo block: without them a composition
# such as ㄗㄞˇ drew a box), kana and full-width forms; and the symbols below that Noto has (★, ♥),
# so that they look as they do on the desktop.
NAME_RANGES = "U+00A0-017F,U+02C7,U+02C9-02CB,U+02D9,U+0370-03FF,U+0400-04FF,U+2000-206F,U+3000-303F," \
              "U+3040-30FF,U+3100-312F,U+31A0-31BF,U+FF00-FFEF"
# The desktop draws what Noto lacks (emoji in a name) with Symbola; the browser gets Symbola cut
# down to the blocks that hold emoji: letterlike signs, arrows, technical and enclosed signs,
# shapes, the miscellaneous symbols and dingbats, and the pictograph blocks (not the alchemical,
# arrow and chess ones, which hold none).
SYMBOLA = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"
SYMBOLA_OUT = "Symbola-Symbols.ttf"
SYMBOL_RANGES = "U+2100-214F,U+2190-21FF,U+2300-23FF,U+2460-24FF,U+25A0-27BF,U+2900-297F,U+2B00-2BFF," \
                "U+3030,U+303D,U+3297,U+3299,U+1F000-1F6FF,U+1F780-1F7FF,U+1F900-1F9FF,U+1FA70-1FAFF"
# The page's files that belong to one build (index.html and sw.js are stamped with it: stamp_build.py).
BUILD_PAGE_FILES = ["support.js", "boot.js", "store.js", "page.css"]
# What the game needs up to the name scene: its records and templates, the interface pictures,
# the name scene's background and the regular face. The bold face and the symbol face come first
# after the first frame (bold text is drawn regular until then, an emoji as a box). Sound is never
# in the file system's bytes: the browser plays it from its address.
BOOT = ["TextAsset/", "Prefabs/", "Image/UI/", "Image/StoryBackground/Shop_Day.png", "Fonts/NotoSansTC-Regular.otf"]
# The order the rest is fetched in: the faces, then what the first chapter shows first.
LATER_ORDER = ["Fonts/", "Image/StoryBackground/", "Image/Girl/", "Image/StoryPic", "Image/Main/", "Image/Tutorial/",
               "Image/Work/", "Image/Guest/"]
# Opaque pictures this wide or wider (backgrounds, gallery pictures) go as JPEG, which the game's
# decoder reads as well: a painted picture shrinks to a third of its PNG, where pngquant often
# cannot reach its quality floor and keeps the PNG whole. Icons and pictures with transparency stay
# PNG.
JPEG_MIN_WIDTH = 600
JPEG_QUALITY = 88
MUSIC_QUALITY = "0"      # oggenc quality 0: about 64 kbit/s
MUSIC_RATE = "32000"     # Hz; nothing above 16 kHz comes out of a phone speaker
COMPRESSIBLE = (".json", ".txt", ".js", ".mjs", ".wasm", ".html", ".css", ".webmanifest", ".otf", ".ttf", ".wav",
                ".pack")


def newer(out, src):
    return os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(src)


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def opaque_picture(src):
    """A whole-screen or gallery picture with no transparency (a PNG without alpha or tRNS)."""
    with open(src, "rb") as fh:
        head = fh.read(1 << 16)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or len(head) < 33:
        return False
    width, colour = int.from_bytes(head[16:20], "big"), head[25]
    return width >= JPEG_MIN_WIDTH and colour in (0, 2) and b"tRNS" not in head[:max(head.find(b"IDAT"), 33)]


def jpeg_name(rel):
    return rel[:-4] + ".jpg" if rel.endswith(".png") else rel


def pack_jpeg(src, out):
    pnm = subprocess.run(["pngtopnm", src], check=True, capture_output=True).stdout
    jpeg = subprocess.run(["pnmtojpeg", f"--quality={JPEG_QUALITY}", "--optimize"], input=pnm, check=True,
                          capture_output=True).stdout
    with open(out + ".tmp", "wb") as fh:
        fh.write(jpeg)
    os.replace(out + ".tmp", out)


def pack_picture(src, out):
    """A quantised copy when it is smaller; pngquant exits 98/99 when it would not be."""
    tmp = out + ".tmp"
    r = subprocess.run(["pngquant", "--quality=65-95", "--speed", "10", "--strip", "--skip-if-larger",
                        "--force", "--output", tmp, src], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if r.returncode == 0 and os.path.exists(tmp):
        os.replace(tmp, out)
    else:
        shutil.copyfile(src, out)


def pack_music(src, out, wav):
    run(["oggdec", "--quiet", "-o", wav, src])
    run(["oggenc", "--quiet", "-q", MUSIC_QUALITY, "--resample", MUSIC_RATE, "-o", out, wav])
    os.remove(wav)
    if os.path.getsize(out) >= os.path.getsize(src):
        shutil.copyfile(src, out)


def big5_level1():
    """The 5,401 common characters of Big5 (A440..C67E), from Python's own codec."""
    chars = []
    for lead in range(0xA4, 0xC7):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            if (lead << 8 | trail) > 0xC67E:
                break
            try:
                chars.append(bytes([lead, trail]).decode("big5"))
            except UnicodeDecodeError:
                pass
    return chars


def used_characters(content):
    """Every character of the content's texts and of the game's sources (messages drawn by code)."""
    seen = set(chr(c) for c in range(0x20, 0x7F))
    files = glob.glob(os.path.join(content, "**", "*.json"), recursive=True)
    files += glob.glob(os.path.join(content, "**", "*.txt"), recursive=True)
    for folder in ["app", "platform", "core", "work", "home", "story", "events", "gallery", "tutorial", "audio",
                   "ui", "ads"]:
        for ext in ("cpp", "h"):
            files += glob.glob(os.path.join(ROOT, folder, "**", "*." + ext), recursive=True)
    for f in files:
        with open(f, encoding="utf-8", errors="ignore") as fh:
            seen.update(fh.read())
    seen.update("…—「」『』，。！？：；、（）～·")
    return {c for c in seen if c.isprintable()}


def pack_fonts(content, fonts_dir, work):
    chars = sorted(used_characters(content) | set(big5_level1()))
    text_file = os.path.join(work, "font-chars.txt")
    text = "".join(chars)
    old = open(text_file, encoding="utf-8").read() if os.path.exists(text_file) else None
    if old != text:
        with open(text_file, "w", encoding="utf-8") as fh:
            fh.write(text)
    os.makedirs(fonts_dir, exist_ok=True)
    for name, src in FONTS.items():
        out = os.path.join(fonts_dir, name)
        if not os.path.exists(src):
            print(f"pack_content: {src} is missing (fonts-noto-cjk); {name} left out", file=sys.stderr)
            continue
        if newer(out, src) and newer(out, text_file) and newer(out, os.path.abspath(__file__)):
            continue
        run(["/usr/bin/python3", "-m", "fontTools.subset", src, f"--font-number={TC_FACE}",
             f"--text-file={text_file}", f"--unicodes={NAME_RANGES},{SYMBOL_RANGES}", "--layout-features=*",
             "--no-hinting", "--desubroutinize", f"--output-file={out}"])
    pack_symbols(fonts_dir)
    return len(chars)


def pack_symbols(fonts_dir):
    out = os.path.join(fonts_dir, SYMBOLA_OUT)
    if not os.path.exists(SYMBOLA):
        print(f"pack_content: {SYMBOLA} is missing (fonts-symbola); emoji in names will show as boxes",
              file=sys.stderr)
        return
    # The ranges live here, so a change to this file redoes the cut.
    if newer(out, SYMBOLA) and newer(out, os.path.abspath(__file__)):
        return
    run(["/usr/bin/python3", "-m", "fontTools.subset", SYMBOLA, f"--unicodes={SYMBOL_RANGES}",
         "--layout-features=*", "--no-hinting", f"--output-file={out}"])


def packed_name(content, rel):
    return jpeg_name(rel) if rel.endswith(".png") and opaque_picture(os.path.join(content, rel)) else rel


def pack_file(content, site_content, work, rel):
    src, out = os.path.join(content, rel), os.path.join(site_content, packed_name(content, rel))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if out.endswith(".jpg"):
        pack_jpeg(src, out)
    elif rel.endswith(".png"):
        pack_picture(src, out)
    elif rel.startswith("Audio/BGM/") and rel.endswith(".ogg"):
        pack_music(src, out, os.path.join(work, rel.replace("/", "_") + ".wav"))
    else:
        shutil.copyfile(src, out)


def stale_staging(content):
    """The source content files whose staged copy is missing or different. The staged tree is the
    native build's copy, made only when that build runs: packing it after a merge without rebuilding
    shipped the old texts (an event title the source had already renamed)."""
    source = os.path.join(ROOT, "content")
    stale = []
    for src in sorted(glob.glob(os.path.join(source, "**", "*"), recursive=True)):
        if not os.path.isfile(src):
            continue
        rel = os.path.relpath(src, source)
        staged = os.path.join(content, rel)
        if not os.path.isfile(staged) or os.path.getsize(staged) != os.path.getsize(src) or \
                open(staged, "rb").read() != open(src, "rb").read():
            stale.append(rel)
    return stale


def drop_leftovers(content, site_content):
    """Files packed earlier whose staged source is gone (renamed or removed) would still be listed
    and loaded; the fonts are the packer's own."""
    for path in glob.glob(os.path.join(site_content, "**", "*"), recursive=True):
        rel = os.path.relpath(path, site_content)
        if not os.path.isfile(path) or rel.startswith("Fonts" + os.sep):
            continue
        rel = rel[:-3] if rel.endswith(".gz") else rel
        source = os.path.join(content, rel[:-4] + ".png" if rel.endswith(".jpg") else rel)
        if not os.path.exists(source) or packed_name(content, os.path.relpath(source, content)) != rel:
            os.remove(path)


def pack_content(content, site_content, work):
    drop_leftovers(content, site_content)
    todo = []
    for src in sorted(glob.glob(os.path.join(content, "**", "*"), recursive=True)):
        rel = os.path.relpath(src, content)
        if os.path.isfile(src) and not newer(os.path.join(site_content, packed_name(content, rel)), src):
            todo.append(rel)
    # The encoders are separate processes: threads are enough to keep every core busy.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for done in pool.map(lambda rel: pack_file(content, site_content, work, rel), todo):
            pass


def kind_of(rel):
    if rel.startswith("Audio/"):
        return "stream"
    boot = any(rel in (b, jpeg_name(b)) or (b.endswith("/") and rel.startswith(b)) for b in BOOT)
    return "boot" if boot else "later"


def later_rank(rel):
    for i, prefix in enumerate(LATER_ORDER):
        if rel.startswith(prefix):
            return i
    return len(LATER_ORDER)


def write_index(site_content, index_file):
    """The index, with the sizes of what the loading screen counts: the two WebAssembly files and
    boot.pack (as the page receives them, unpacked)."""
    boot, later = [], []
    for path in sorted(glob.glob(os.path.join(site_content, "**", "*"), recursive=True)):
        if not os.path.isfile(path) or path.endswith(".gz"):
            continue
        rel = os.path.relpath(path, site_content).replace(os.sep, "/")
        size = os.path.getsize(path)
        kind = kind_of(rel)
        (boot if kind == "boot" else later).append([rel, size, kind])
    later.sort(key=lambda e: (later_rank(e[0]), e[0]))
    stage = os.path.dirname(index_file)
    shell = {name: os.path.getsize(os.path.join(stage, name)) for name in ("game.wasm", "sqlite/sqlite3.wasm")}
    shell["boot.pack"] = sum(s for _, s, _ in boot)
    text = json.dumps({"boot": [[p, s] for p, s, _ in boot], "later": later, "shell": shell}, ensure_ascii=False,
                      separators=(",", ":"))
    with open(index_file, "w", encoding="utf-8") as fh:
        fh.write(text)
    # The boot files in one download, back to back in the index's order (one request, not hundreds).
    pack = os.path.join(os.path.dirname(index_file), "boot.pack")
    with open(pack + ".tmp", "wb") as out:
        for rel, _, _ in boot:
            with open(os.path.join(site_content, rel), "rb") as fh:
                out.write(fh.read())
    if not os.path.exists(pack) or open(pack, "rb").read() != open(pack + ".tmp", "rb").read():
        os.replace(pack + ".tmp", pack)
    else:
        os.remove(pack + ".tmp")
    return text


def make_icons(logo, site):
    for size in (192, 512):
        out = os.path.join(site, f"icon-{size}.png")
        if newer(out, logo):
            continue
        pam = subprocess.run(["pngtopam", "-alphapam", logo], check=True, capture_output=True).stdout
        scaled = subprocess.run(["pamscale", "-width", str(size), "-height", str(size)], input=pam, check=True,
                                capture_output=True).stdout
        png = subprocess.run(["pamtopng"], input=scaled, check=True, capture_output=True).stdout
        with open(out, "wb") as fh:
            fh.write(png)
    make_maskable_icon(logo, site)


def make_maskable_icon(logo, site):
    """The home-screen icon a phone cuts to its own shape (a circle, a rounded square): the logo at
    60 % in the middle of the page's colour, inside the 80 % circle every cut keeps."""
    out = os.path.join(site, "icon-maskable-512.png")
    if newer(out, logo) and newer(out, os.path.abspath(__file__)):
        return
    pam = subprocess.run(["pngtopam", "-alphapam", logo], check=True, capture_output=True).stdout
    scaled = subprocess.run(["pamscale", "-width", "308", "-height", "308"], input=pam, check=True,
                            capture_output=True).stdout
    work = out + ".d"
    os.makedirs(work, exist_ok=True)
    overlay, ground = os.path.join(work, "logo.pam"), os.path.join(work, "ground.ppm")
    with open(overlay, "wb") as fh:
        fh.write(scaled)
    with open(ground, "wb") as fh:
        fh.write(subprocess.run(["ppmmake", "#1d1a2e", "512", "512"], check=True, capture_output=True).stdout)
    comp = subprocess.run(["pamcomp", "-align=center", "-valign=middle", overlay, ground], check=True,
                          capture_output=True).stdout
    png = subprocess.run(["pnmtopng", "-compression", "9"], input=comp, check=True, capture_output=True).stdout
    shutil.rmtree(work)
    with open(out, "wb") as fh:
        fh.write(png)


def copy_screenshots(site):
    """The manifest's screenshots: the README's pictures of the home page, the shop and a story."""
    for name in ("home", "shop", "story"):
        copy_if_changed(os.path.join(ROOT, "docs", name + ".png"), os.path.join(site, "screenshots", name + ".png"))


def copy_if_changed(src, out):
    if not newer(out, src):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        shutil.copyfile(src, out)


def gzip_beside(site, recursive=True):
    for path in glob.glob(os.path.join(site, "**", "*") if recursive else os.path.join(site, "*"), recursive=recursive):
        if not os.path.isfile(path) or not path.endswith(COMPRESSIBLE):
            continue
        gz = path + ".gz"
        if newer(gz, path):
            continue
        with open(path, "rb") as fh:
            data = fh.read()
        packed = gzip.compress(data, 9, mtime=0)
        if len(packed) < len(data) * 0.95:
            with open(gz, "wb") as fh:
                fh.write(packed)
        elif os.path.exists(gz):
            os.remove(gz)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", required=True, help="a native build's staged content tree")
    ap.add_argument("--page", required=True, help="platform/web/page")
    ap.add_argument("--sqlite", required=True, help="the jswasm folder of @sqlite.org/sqlite-wasm")
    ap.add_argument("--site", required=True, help="where the site is put together")
    ap.add_argument("--stage", required=True,
                    help="where the build's own files are packed (game.js and game.wasm already there)")
    ap.add_argument("--work", required=True, help="a folder for intermediate files")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.content, "Image/UI/Logo.png")):
        sys.exit(f"pack_content: no staged content in {a.content}: build the native game first "
                 "(cmake --preset debug && cmake --build --preset debug)")
    stale = stale_staging(a.content)
    if stale:
        sys.exit(f"pack_content: the staged content in {a.content} is older than content/ ({stale[0]}"
                 f"{f' and {len(stale) - 1} more' if len(stale) > 1 else ''}): build the native game first "
                 "(cmake --build --preset debug)")
    if not os.path.isfile(os.path.join(a.sqlite, "sqlite3.wasm")):
        sys.exit(f"pack_content: {a.sqlite} has no sqlite3.wasm: run scripts/install-deps.sh (npm ci)")
    os.makedirs(a.work, exist_ok=True)
    # The build's own files in the stage; what every build shares in the site's root.
    site_content = os.path.join(a.stage, "content")
    for name in BUILD_PAGE_FILES:
        copy_if_changed(os.path.join(a.page, name), os.path.join(a.stage, name))
    for name in ("sqlite3.mjs", "sqlite3.wasm"):
        copy_if_changed(os.path.join(a.sqlite, name), os.path.join(a.stage, "sqlite", name))
    os.makedirs(a.site, exist_ok=True)
    copy_if_changed(os.path.join(a.page, "manifest.webmanifest"), os.path.join(a.site, "manifest.webmanifest"))
    make_icons(os.path.join(a.content, "Image/UI/Logo.png"), a.site)
    copy_screenshots(a.site)
    pack_content(a.content, site_content, a.work)
    chars = pack_fonts(a.content, os.path.join(site_content, "Fonts"), a.work)
    write_index(site_content, os.path.join(a.stage, "content-index.json"))
    gzip_beside(a.stage)
    gzip_beside(a.site, recursive=False)
    build = stamp_build.stamp(a.stage, a.page, a.site)
    print(f"pack_content: {a.site}, build {build} ({chars} font characters)")


if __name__ == "__main__":
    main()
