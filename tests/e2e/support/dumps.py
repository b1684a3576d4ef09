"""What a headless run leaves behind, read back: its {"dump": ...} files (the scene's objects as a
tree of {"name", "active", "position", "components", "disabled" (the components switched off,
where any are), "children", ...}) and --dump-prefs files. The e2e scripts import it
(tests/e2e/support/e2e.sh puts this folder on PYTHONPATH)."""
import json


def loader(work):
    """A function reading a JSON file of the folder work by its name there."""
    return lambda name: json.load(open(f"{work}/{name}", encoding="utf-8"))


def find(node, name, active_only=False):
    """The first object called name in node's subtree, depth first (with active_only, the first
    one that is active, even under an inactive parent); None where there is none."""
    if node["name"] == name and (node["active"] or not active_only):
        return node
    for child in node["children"]:
        hit = find(child, name, active_only)
        if hit:
            return hit
    return None


def obj(dump, name, active_only=False):
    """The first object called name in a dump's scene."""
    return next((hit for o in dump["objects"] if (hit := find(o, name, active_only))), None)
