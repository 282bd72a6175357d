#!/usr/bin/env python3
"""Refuses includes that run against the layers.

    hosts -> startup -> activities -> screens -> bridge -> state -> engine

One top-level folder is one layer (the engine and the activities have a row for
each of their folders). Each source file belongs to the first row of LAYERS its
path matches and may include headers of its own row and of the rows it lists. An
activity may include the shared kit and its own folder, never another activity.
The engine core includes no platform header. Prints one line per bad include
and exits 1.

    check_layers.py REPO_ROOT
"""
import fnmatch
import os
import re
import sys

ENGINE = {"core", "headless", "sdl", "archive", "demo"}
GAME = {"state", "bridge", "screens", "kit", "activity", "startup"}

# (layer, path pattern, layers it may include): the README's folder table, row for row.
LAYERS = [
    ("hosts", "hosts/*", GAME | ENGINE),
    ("startup", "startup/*", {"activity", "kit", "screens", "bridge", "state", "core"}),
    ("kit", "activities/kit/*", {"screens", "bridge", "state", "core"}),
    ("activity", "activities/*", {"kit", "screens", "bridge", "state", "core"}),
    ("screens", "screens/*", {"bridge", "state", "core"}),
    ("bridge", "bridge/*", {"state", "core"}),
    ("state", "state/*", {"core"}),
    ("demo", "engine/demo/*", {"core"}),
    ("headless", "engine/headless/*", {"core"}),
    ("sdl", "engine/sdl/*", {"core"}),
    ("archive", "engine/archive/*", {"core"}),
    ("core", "engine/core/*", set()),
]
SCANNED = ("hosts", "startup", "activities", "screens", "bridge", "state", "engine")
PLATFORM_HEADERS = re.compile(r"^(SDL|GL/|EGL/|jni\.h|android/|zip\.h)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    for name, pattern, _ in LAYERS:
        if fnmatch.fnmatch(path, pattern):
            return name
    return None


def allowed(name):
    return next(allow for layer, _, allow in LAYERS if layer == name)


def activity_folder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "activities" else None


def complaint(src, header, angle):
    src_layer = layer_of(src)
    if angle:
        if src_layer == "core" and PLATFORM_HEADERS.match(header):
            return "the engine core includes no platform header; put this in a backend (engine/sdl, engine/headless, engine/archive)"
        return None
    dst_layer = layer_of(header)
    if dst_layer is None or src_layer is None:
        return None
    if src_layer == "activity" and dst_layer == "activity" and activity_folder(src) != activity_folder(header):
        return "an activity never includes another activity; move what both need into activities/kit"
    if dst_layer == src_layer or dst_layer in allowed(src_layer):
        return None
    return f"{src_layer} may include only {', '.join(sorted(allowed(src_layer))) or 'itself'}, not {dst_layer}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    bad = 0
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp", ".hpp", ".in")):
                    continue
                path = os.path.relpath(os.path.join(folder, file), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        why = complaint(path, m.group(2), m.group(1) == "<")
                        if why:
                            print(f"{path}:{number}: includes {m.group(2)}: {why}")
                            bad += 1
    if bad:
        print(f"{bad} include(s) against the layers (see ARCHITECTURE.md)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
