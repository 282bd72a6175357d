#!/usr/bin/env python3
"""Checks a built pack against the manifest: every file is there; every picture
is a whole PNG of the listed size; every particle definition is a property list
with the keys the engine reads and a texture of the pack; every sound is a
non-empty MP3; the pack's own manifest (pack-manifest.txt, what the engine checks
each file against) gives every file's length, checksum and size as they are.
Prints one line per problem; exit status 1 when there is any."""
import argparse
import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

PLIST_NUMBERS = [
    "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "speed", "speedVariance",
    "angle", "angleVariance", "gravityx", "gravityy", "sourcePositionVariancex", "sourcePositionVariancey",
    "startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
    "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
    "radialAcceleration", "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance",
    "blendFuncSource", "blendFuncDestination", "emitterType",
] + [f"{part}{channel}" for part in ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
     for channel in ("Red", "Green", "Blue", "Alpha")]
COLOUR_PREFIXES = ("startColor", "finishColor")
BLEND_FACTORS = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775}
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # PNG colour type -> samples a pixel


def read_manifest(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            kind, size, name = line.split(None, 2)
            dims = tuple(int(v) for v in size.split("x")) if kind == "image" else None
            entries.append((kind, name, dims))
    return entries


def png_problem(data, size):
    """None for a complete PNG of the given size, else what is wrong."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "not a PNG file"
    pos, idat, header = 8, b"", None
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4 or zlib.crc32(kind + body) != struct.unpack(">I", crc)[0]:
            return f"broken {kind.decode('latin-1')} chunk (truncated or corrupt)"
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    else:
        return "no IEND chunk (file cut short)"
    if header is None:
        return "no IHDR chunk"
    width, height, depth, colour, _, _, interlace = header
    if (width, height) != tuple(size):
        return f"is {width}x{height}, the manifest says {size[0]}x{size[1]}"
    try:
        pixels = zlib.decompress(idat)
    except zlib.error as err:
        return f"pixel data does not decompress ({err})"
    if not interlace and colour in CHANNELS:
        expected = height * (1 + (width * CHANNELS[colour] * depth + 7) // 8)
        if len(pixels) != expected:
            return f"pixel data holds {len(pixels)} bytes, a {width}x{height} image needs {expected}"
    return None


def plist_problems(data, images):
    try:
        root = ET.fromstring(data)
    except ET.ParseError as err:
        return [f"not well-formed XML ({err})"]
    top = root.find("dict")
    if root.tag != "plist" or top is None:
        return ["no <plist><dict> at the top"]
    children = list(top)
    values, problems = {}, []
    for key, value in zip(children[0::2], children[1::2]):
        if key.tag != "key":
            return [f"expected <key>, found <{key.tag}>"]
        values[key.text] = value
    for name in PLIST_NUMBERS:
        node = values.get(name)
        if node is None:
            problems.append(f"key {name} missing")
        elif node.tag not in ("real", "integer"):
            problems.append(f"key {name} is <{node.tag}>, not a number")
        else:
            try:
                number = float(node.text)
            except (TypeError, ValueError):
                problems.append(f"key {name} holds '{node.text}', not a number")
                continue
            if name.startswith(COLOUR_PREFIXES) and not 0.0 <= number <= 1.0:
                problems.append(f"key {name} = {number} is outside 0..1")
            if name.startswith("blendFunc") and int(number) not in BLEND_FACTORS:
                problems.append(f"key {name} = {number} is not a blend factor")
            if name == "maxParticles" and number < 1:
                problems.append("maxParticles must be at least 1")
            if name == "duration" and number != -1 and number <= 0:
                problems.append(f"duration {number} must be -1 (endless) or positive")
    texture = values.get("textureFileName")
    if texture is None or texture.tag != "string":
        problems.append("key textureFileName missing or not a <string>")
    elif texture.text not in images:
        problems.append(f"texture {texture.text} is not an image of the manifest")
    return problems


def mp3_problem(data):
    if not data:
        return "empty file"
    start = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        start = 10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9])
    frame = data[start:start + 2]
    if len(frame) < 2 or frame[0] != 0xFF or frame[1] & 0xE0 != 0xE0:
        return "does not start with an MPEG audio frame"
    if len(data) - start < 1000:
        return f"holds only {len(data) - start} bytes of audio"
    return None


PACK_MANIFEST = "pack-manifest.txt"


def read_pack_manifest(pack_dir):
    """NAME -> (length, crc, size) of the pack manifest's lines; None when the pack has none."""
    path = os.path.join(pack_dir, PACK_MANIFEST)
    if not os.path.isfile(path):
        return None
    lines = {}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                lines[fields[0]] = None
                continue
            name, length, crc, size = fields
            lines[name] = (length, crc, size)
    return lines


def pack_line_problem(line, data, kind, size):
    """None when the pack manifest's line gives the file as it is, else what differs."""
    if line is None:
        return f"no well-formed line in {PACK_MANIFEST} (NAME, LENGTH, CHECKSUM, SIZE)"
    length, crc, listed = line
    if length != str(len(data)):
        return f"{PACK_MANIFEST} gives length {length}, the file holds {len(data)} bytes"
    if crc != f"{zlib.crc32(data):08x}":
        return f"{PACK_MANIFEST} gives checksum {crc}, the file's is {zlib.crc32(data):08x}"
    wanted = f"{size[0]}x{size[1]}" if kind == "image" else "-"
    if listed != wanted:
        return f"{PACK_MANIFEST} gives size {listed}, the manifest says {wanted}"
    return None


def check(manifest_path, pack_dir):
    entries = read_manifest(manifest_path)
    images = {name for kind, name, _ in entries if kind == "image"}
    problems = []
    pack_lines = read_pack_manifest(pack_dir)
    if pack_lines is None:
        problems.append(f"{PACK_MANIFEST}: missing from the pack")
    for kind, name, size in entries:
        path = os.path.join(pack_dir, name)
        if not os.path.isfile(path):
            problems.append(f"{name}: missing from the pack")
            continue
        with open(path, "rb") as f:
            data = f.read()
        if kind == "image":
            found = [png_problem(data, size)]
        elif kind == "plist":
            found = plist_problems(data, images)
        else:
            found = [mp3_problem(data)]
        if pack_lines is not None:
            found.append(pack_line_problem(pack_lines.get(name, None), data, kind, size)
                         if name in pack_lines else f"not listed in {PACK_MANIFEST}")
        problems += [f"{name}: {p}" for p in found if p]
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--pack", required=True)
    args = parser.parse_args(argv)
    if not os.path.isdir(args.pack):
        print(f"{args.pack}: no pack here; build it first: cmake --build <build dir> --target assets")
        return 1
    problems = check(args.manifest, args.pack)
    for p in problems:
        print(p)
    print(f"{len(read_manifest(args.manifest))} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
