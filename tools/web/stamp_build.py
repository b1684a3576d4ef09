#!/usr/bin/python3
"""Puts a packed build into the site under a path of its own, so that updates never mix builds:
the build's files (game, page scripts, SQLite, content) go to SITE/b/ID/, where ID is a digest of
their bytes (or --id), and the site's root keeps only what every build shares: index.html (which
names the current build through its <base>), the service worker of that build, the manifest, its
icons and screenshots. A page that started on an older build goes on fetching that build's own
files, which the site keeps (the newest KEEP builds), until it reloads.

    stamp_build.py --stage DIR --page DIR --site DIR [--id ID]

Prints the build's id.
"""
import argparse
import glob
import gzip
import hashlib
import os
import shutil
import sys

KEEP = 3  # builds kept in the site: the current one and the two before it, for pages still open
# What the site's root holds besides b/: written by the packer (icons, screenshots, manifest) or here.
ROOT_FILES = {"index.html", "sw.js", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png",
              "screenshots", "b"}


def build_id(stage):
    """A digest of every file's path and bytes: the same build stamped again keeps its id."""
    digest = hashlib.sha256()
    for path in sorted(glob.glob(os.path.join(stage, "**", "*"), recursive=True)):
        if os.path.isfile(path) and not path.endswith(".gz"):
            digest.update(os.path.relpath(path, stage).encode() + b"\0")
            with open(path, "rb") as fh:
                digest.update(hashlib.sha256(fh.read()).digest())
    return digest.hexdigest()[:12]


def build_files(stage):
    """The build's files the service worker stores at install (everything but the later content,
    which it stores as the game fetches it), relative to the build's folder."""
    files = []
    for path in sorted(glob.glob(os.path.join(stage, "**", "*"), recursive=True)):
        rel = os.path.relpath(path, stage).replace(os.sep, "/")
        if os.path.isfile(path) and not rel.endswith(".gz") and not rel.startswith("content/"):
            files.append(rel)
    return files


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(path + ".tmp", path)
    with open(path + ".gz", "wb") as fh:
        fh.write(gzip.compress(text.encode(), 9, mtime=0))


def copy_build(stage, target):
    """A copy, not links: the packer rewrites its stage in place, and a kept build must not change."""
    if os.path.isdir(target):
        return
    shutil.copytree(stage, target + ".tmp", dirs_exist_ok=True)
    os.replace(target + ".tmp", target)


def drop_old_builds(site, current):
    builds = [d for d in glob.glob(os.path.join(site, "b", "*")) if os.path.isdir(d)]
    builds.sort(key=os.path.getmtime, reverse=True)
    kept = {os.path.join(site, "b", current)}
    for d in builds:
        if d in kept:
            continue
        if len(kept) < KEEP:
            kept.add(d)
        else:
            shutil.rmtree(d)


def drop_root_leftovers(site):
    """The site's root as an earlier packer left it (the build's files beside index.html)."""
    for path in glob.glob(os.path.join(site, "*")):
        name = os.path.basename(path)
        if name.endswith(".gz"):
            name = name[:-3]
        if name in ROOT_FILES:
            continue
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)


def stamp(stage, page, site, given_id=None):
    bid = given_id or build_id(stage)
    os.makedirs(os.path.join(site, "b"), exist_ok=True)
    copy_build(stage, os.path.join(site, "b", bid))
    os.utime(os.path.join(site, "b", bid))  # the newest build, for drop_old_builds
    with open(os.path.join(page, "index.html"), encoding="utf-8") as fh:
        write_if_changed(os.path.join(site, "index.html"), fh.read().replace("@BUILD_ID@", bid))
    files = ", ".join(f"'{f}'" for f in build_files(stage))
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as fh:
        text = fh.read().replace("@BUILD_ID@", bid).replace("'@BUILD_FILES@'", files)
    write_if_changed(os.path.join(site, "sw.js"), text)
    drop_root_leftovers(site)
    drop_old_builds(site, bid)
    return bid


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--stage", required=True, help="the packed build's own files")
    ap.add_argument("--page", required=True, help="platform/web/page (index.html and sw.js, with @BUILD_ID@)")
    ap.add_argument("--site", required=True)
    ap.add_argument("--id", help="the build's id (default: a digest of its files)")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.stage, "game.wasm")):
        sys.exit(f"stamp_build: {a.stage} holds no packed build (game.wasm)")
    print(stamp(a.stage, a.page, a.site, a.id))


if __name__ == "__main__":
    main()
