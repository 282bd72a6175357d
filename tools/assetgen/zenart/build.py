"""Builds the pack: every manifest entry from its recipe, into one folder.
A stamp file keeps, per output, the hash of the description it was made from,
so only files whose description changed (or that are missing) are made again."""
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import zlib

from . import particles, recipes, sounds
from .manifest import load
from .svg import Doc

STAMPS = ".assetgen-stamps.json"
# What each file of the pack should be, for the engine to check a file against when it
# first loads it: one line a file, NAME <tab> LENGTH <tab> CRC-32 (zlib's, 8 hex digits)
# <tab> WIDTHxHEIGHT for images, "-" otherwise.
PACK_MANIFEST = "pack-manifest.txt"
PACK_MANIFEST_HEADER = ("# Zenthora pack manifest, written by tools/assetgen: what each file of the pack should be.\n"
                        "# NAME<tab>LENGTH<tab>CRC32<tab>WIDTHxHEIGHT (images) or - (other files)\n")
# Bump when the way a description turns into bytes changes (tool options, levelling).
PIPELINE_VERSION = 1

TOOLS = {"image": [("rsvg-convert", "librsvg2-bin")], "plist": [],
         "sound": [("sox", "sox"), ("lame", "lame")]}


class BuildError(Exception):
    pass


def svg_for(entry):
    draw = recipes.images()[entry.name]
    doc = Doc(*entry.size)
    draw(doc)
    return doc.text()


def describe(entry):
    """The full description an output is made from, as text to hash."""
    if entry.kind == "image":
        body = svg_for(entry)
    elif entry.kind == "plist":
        body = particles.plist_text(recipes.plists()[entry.name])
    else:
        body = json.dumps(recipes.all_sounds()[entry.name].description(), sort_keys=True)
    return f"{PIPELINE_VERSION}|{entry.kind}|{body}"


def digest(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def _run(args, what, cwd=None, data=None):
    result = subprocess.run(args, cwd=cwd, input=data, capture_output=True)
    if result.returncode != 0:
        tail = result.stderr.decode("utf-8", "replace").strip().splitlines()[-1:] or ["(no message)"]
        raise BuildError(f"{what}: {args[0]} failed: {tail[0]}")
    return result


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def _write_atomically(out_dir, name, produce):
    """produce(tmp_path) writes the file; it is renamed into place only when complete."""
    tmp = os.path.join(out_dir, f".{name}.part")
    try:
        produce(tmp)
        os.replace(tmp, os.path.join(out_dir, name))
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def make_image(entry, out_dir):
    svg = svg_for(entry).encode("utf-8")
    w, h = entry.size

    def produce(tmp):
        _run(["rsvg-convert", "--format", "png", "-w", str(w), "-h", str(h), "-o", tmp], entry.name, data=svg)
        if png_size(tmp) != (w, h):
            raise BuildError(f"{entry.name}: rendered {png_size(tmp)}, manifest says {w}x{h}")
    _write_atomically(out_dir, entry.name, produce)


def make_plist(entry, out_dir):
    entries = recipes.plists()[entry.name]
    text = particles.plist_text(entries)

    def produce(tmp):
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
    _write_atomically(out_dir, entry.name, produce)


def _stats(path, what):
    report = _run(["sox", path, "-n", "stats"], what).stderr.decode()
    rms = re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", report)
    peak = re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", report)
    if not rms or not peak or "inf" in (rms.group(1), peak.group(1)):
        raise BuildError(f"{what}: the sound came out silent")
    return float(rms.group(1)), float(peak.group(1))


def level_gain(rms, peak):
    """Gain in dB that brings a sound to the common loudness without letting its peak clip."""
    return min(sounds.TARGET_RMS_DB - rms, sounds.PEAK_CEILING_DB - peak)


def make_sound(entry, out_dir):
    recipe = recipes.all_sounds()[entry.name]
    with tempfile.TemporaryDirectory(prefix="assetgen-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            for stage in recipe.stages:
                list(pool.map(lambda cmd: _run(cmd, entry.name, cwd=work), stage))
        final = os.path.join(work, recipe.final)
        gain = level_gain(*_stats(final, entry.name))
        levelled = os.path.join(work, "levelled.wav")
        _run(["sox", "-R", final, "-b", "16", "-e", "signed-integer", levelled, "gain", f"{gain:.2f}"], entry.name)

        def produce(tmp):
            _run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", str(recipe.bitrate), levelled, tmp],
                 entry.name)
        _write_atomically(out_dir, entry.name, produce)


MAKERS = {"image": make_image, "plist": make_plist, "sound": make_sound}


def check_recipes(entries):
    """Every manifest entry has a recipe, every recipe a manifest line, every texture an image."""
    have = {"image": recipes.images(), "plist": recipes.plists(), "sound": recipes.all_sounds()}
    listed = {e.name: e for e in entries}
    problems = []
    for e in entries:
        if e.name not in have[e.kind]:
            problems.append(f"{e.name}: listed as {e.kind} but no recipe draws it; add one in tools/assetgen/zenart")
    for kind, table in have.items():
        for name in table:
            if name not in listed or listed[name].kind != kind:
                problems.append(f"{name}: has a {kind} recipe but no manifest line; add it to assets/manifest.txt")
    for name, definition in have["plist"].items():
        texture = definition["textureFileName"]
        if texture not in listed or listed[texture].kind != "image":
            problems.append(f"{name}: texture {texture} is not an image of the manifest")
    if problems:
        raise BuildError("\n".join(problems))


def pack_line(entry, data):
    size = f"{entry.size[0]}x{entry.size[1]}" if entry.kind == "image" else "-"
    return f"{entry.name}\t{len(data)}\t{zlib.crc32(data):08x}\t{size}"


def _read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def load_pack_manifest(out_dir):
    """The pack manifest's lines by name; empty when there is none."""
    lines = {}
    text = _read(os.path.join(out_dir, PACK_MANIFEST))
    for line in (text or b"").decode("utf-8", "replace").splitlines():
        if line and not line.startswith("#"):
            lines[line.split("\t", 1)[0]] = line
    return lines


def _write_pack_manifest(out_dir, entries, previous, only):
    """Lines for every entry whose file is in the pack, from the bytes written there (an entry
    left out of an --only build keeps the line it had)."""
    lines = []
    for e in entries:
        if only and e.name not in only and e.name in previous:
            lines.append(previous[e.name])
            continue
        data = _read(os.path.join(out_dir, e.name))
        if data is not None:
            lines.append(pack_line(e, data))

    def produce(tmp):
        with open(tmp, "w", encoding="utf-8", newline="\n") as f:
            f.write(PACK_MANIFEST_HEADER + "".join(line + "\n" for line in lines))
    _write_atomically(out_dir, PACK_MANIFEST, produce)


def check_tools(kinds):
    for kind in kinds:
        for tool, package in TOOLS[kind]:
            if shutil.which(tool) is None:
                raise BuildError(f"{tool} not found: install the Debian package {package} (tools/install-deps.sh)")


def _load_stamps(out_dir):
    try:
        with open(os.path.join(out_dir, STAMPS), encoding="utf-8") as f:
            stamps = json.load(f)
        return stamps if isinstance(stamps, dict) else {}
    except (OSError, ValueError):
        return {}


def _save_stamps(out_dir, stamps):
    def produce(tmp):
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(stamps, f, indent=1, sort_keys=True)
    _write_atomically(out_dir, STAMPS, produce)


def build(manifest_path, out_dir, only=None, jobs=None, log=print):
    """Makes what is missing or out of date; returns (made, up_to_date) name lists."""
    entries = load(manifest_path)
    check_recipes(entries)
    for e in entries:
        if "\t" in e.name:
            raise BuildError(f"{e.name!r}: a name may not hold a tab (the pack manifest separates its fields by tabs)")
    all_entries = entries
    if only:
        unknown = set(only) - {e.name for e in entries}
        if unknown:
            raise BuildError(f"not in the manifest: {', '.join(sorted(unknown))}")
        entries = [e for e in entries if e.name in only]
    os.makedirs(out_dir, exist_ok=True)
    stamps = _load_stamps(out_dir)
    previous = load_pack_manifest(out_dir)
    wanted = {e.name: digest(describe(e)) for e in entries}

    def up_to_date(e):
        data = _read(os.path.join(out_dir, e.name))
        # A file changed since it was made (damaged on disk) is made again.
        return (data is not None and stamps.get(e.name) == wanted[e.name]
                and previous.get(e.name, pack_line(e, data)) == pack_line(e, data))
    todo = [e for e in entries if not up_to_date(e)]
    check_tools({e.kind for e in todo})
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs or os.cpu_count() or 4) as pool:
        futures = {pool.submit(MAKERS[e.kind], e, out_dir): e for e in todo}
        for future in concurrent.futures.as_completed(futures):
            e = futures[future]
            try:
                future.result()
                stamps[e.name] = wanted[e.name]
            except BuildError as err:
                stamps.pop(e.name, None)
                failures.append(str(err))
    if not only:
        for stale in sorted(set(stamps) - set(wanted)):
            path = os.path.join(out_dir, stale)
            if os.path.exists(path):
                os.remove(path)
            del stamps[stale]
    _save_stamps(out_dir, stamps)
    _write_pack_manifest(out_dir, all_entries, previous, set(only or ()))
    if failures:
        raise BuildError("\n".join(sorted(failures)))
    # Outputs that were already right are touched too, so the build tool sees them as newer than the sources.
    for e in entries:
        os.utime(os.path.join(out_dir, e.name))
    made = sorted(e.name for e in todo)
    log(f"assetgen: {len(made)} made, {len(entries) - len(made)} up to date in {out_dir}")
    return made, sorted(set(wanted) - set(made))
