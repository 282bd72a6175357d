#!/usr/bin/env python3
"""A contact sheet of the two spas' tools, to see that each works where it is drawn.

  tool_sheet.py --manifest assets/manifest.txt --pack build/pack --out /tmp/tools.png [--each DIR]

Each tool gets a cell of two panels, in design units (y up) at one pixel a unit:
  in hand:  the carried picture at its place from the finger (the orange cross), its box
            dashed grey; the hit area in red (the probe's box, else the carried picture's
            box, or the steam's point); for a tool that pours, its particles as their
            definition throws them (a seeded sample: light along the way, dark at the end);
  at rest:  the icon and the pieces standing on it, at their places on the page, and the
            icon's box in blue: the finger picks the tool up inside it.
It prints a line a tool: how much of the hit area the drawn tool covers (or where its water
lands), and how many drawn pixels of a standing piece lie outside the icon's box.
--each writes every cell as a picture of its own as well, to look at one by one."""
import argparse
import base64
import math
import os
import random
import subprocess
import sys
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zenart import particles, pngread  # noqa: E402
from zenart.manifest import load  # noqa: E402

# The probe is "LevelDone_next.png" (100 x 100) at the given factor of designScaleAvg.
PROBE_SIZE = 100

# The screens' numbers, copied from activities/face_spa/tool_rack.cpp (buildRack) with
# activities/face_spa/layout.h and face_spa.cpp, activities/body_spa/spa_touch.cpp
# (makeDragTools) with activities/body_spa/spa_layout.h and spa_view.cpp, and
# activities/kit/shower.cpp (showerTool: carried at (-1, 100), probe 0.8 at (-125, 1);
# pourAbove: the water and the steam at (0, 175)). Per tool:
#   carried  the picture that follows the finger, its scale, its offset from the finger;
#   lift     1 when the carried picture lies on a page (pages stand 1 unit up), else 0;
#   hit      ("probe", factor, offset), ("carried",) or ("point", offset);
#   emitter  (definition, offset from the finger) or None;
#   rest     the icon first, then the pieces standing on it: (picture, place, scale).
SHOWER = dict(offset=(-1, 100), hit=("probe", 0.8, (-125, 1)), emitter=("shower.plist", (0, 175)))
PADS = [("Tool_4.png", (423, 66), 1), ("Tool_sub_3.png", (393, 82), 1), ("Tool_sub_4.png", (454, 79), 1)]
TRAY = [("Spa_tool_7.png", (509, 75), 1), ("spa_use_tool_5.png", (506, 76), 1), ("spa_use_tool_6.png", (464, 76), 1),
        ("spa_use_tool_7.png", (556, 76), 1)]
TOOLS = [
    dict(name="face 1: foam bowl, brush (sub-tool 1)", carried="Tool_sub_1.png", offset=(0, 50), hit=("carried",),
         rest=[("Tool_1.png", (267, 66), 1), ("Tool_sub_1.png", (264, 94), 1)]),
    dict(name="face 2: shower", carried="Tool_2.png", rest=[("Tool_2.png", (527, 162), 1)], **SHOWER),
    dict(name="face 3: mask bowl, brush (sub-tool 2)", carried="Tool_sub_2.png", offset=(-60, -20),
         hit=("probe", 0.5, (-100, -20)), rest=[("Tool_3.png", (221, 62), 1), ("Tool_sub_2.png", (231, 91), 1)]),
    dict(name="face 4: pads, first pad (sub-tool 3)", carried="Tool_sub_3.png", offset=(0, 0),
         hit=("probe", 0.5, (0, 0)), rest=PADS),
    dict(name="face 4: pads, second pad (sub-tool 4)", carried="Tool_sub_4.png", offset=(0, 0),
         hit=("probe", 0.5, (0, 0)), rest=PADS),
    dict(name="face 5: shower", carried="Tool_5.png", rest=[("Tool_5.png", (576, 167), 1)], **SHOWER),
    dict(name="face 6: tweezers open (pluker_1)", carried="pluker_1.png", scale=0.8, lift=0, offset=(0, 0),
         hit=("probe", 0.4, (-80, 1)), rest=[("Tool_6.png", (228, 52), 1)]),
    dict(name="face 6: tweezers closed (pluker_2)", carried="pluker_2.png", scale=0.8, lift=0, offset=(0, 0),
         hit=("probe", 0.4, (-80, 1)), rest=[("Tool_6.png", (228, 52), 1)]),
    dict(name="face 7: cream tube", carried="Tool_7.png", offset=(0, 0), hit=("probe", 0.3, (-105, 1)),
         rest=[("Tool_7.png", (486, 51), 1)]),
    dict(name="face 8: eye roller", carried="Tool_8.png", offset=(0, 0), hit=("probe", 0.3, (90, 20)),
         rest=[("Tool_8.png", (219, 59), 1)]),
    dict(name="face 9: steamer", carried="Tool_9.png", offset=(0, 0), hit=("point", (0, 175)),
         emitter=("steamWave.plist", (0, 175)), rest=[("Tool_9.png", (412, 135), 1)]),
    dict(name="face 10: sponge", carried="Tool_10.png", scale=0.8, offset=(0, 0), hit=("probe", 0.3, (0, 0)),
         rest=[("Tool_10.png", (570, 65), 0.8)]),
    dict(name="face 11: mask jar, spatula (sub-tool 5)", carried="Tool_sub_5.png", offset=(-60, 10),
         hit=("probe", 0.5, (-140, 10)), rest=[("Tool_11.png", (258, 123), 1), ("Tool_sub_5.png", (235, 79), 1)]),
    dict(name="face 12: shower", carried="Tool_12.png", rest=[("Tool_12.png", (534, 167), 1)], **SHOWER),
    dict(name="body 1: soap jar, brush (use-tool 1)", carried="spa_use_tool_1.png", offset=(0, 50),
         hit=("probe", 0.3, (0, 150)), rest=[("Spa_tool_1.png", (214, 63), 1), ("spa_use_tool_1.png", (204, 89), 1)]),
    dict(name="body 2: towels, towel (use-tool 2)", carried="spa_use_tool_2.png", offset=(0, 50),
         hit=("probe", 0.8, (0, 100)), rest=[("Spa_tool_2.png", (447, 73), 1)]),
    dict(name="body 3: shower", carried="Spa_tool_3.png", rest=[("Spa_tool_3.png", (585, 162), 1)], **SHOWER),
    dict(name="body 4: scrub jar, brush (use-tool 3)", carried="spa_use_tool_3.png", offset=(50, 50),
         hit=("probe", 0.3, (90, 120)), rest=[("Spa_tool_4.png", (244, 83), 1), ("spa_use_tool_3.png", (247, 90), 1)]),
    dict(name="body 5: shower", carried="Spa_tool_5.png", rest=[("Spa_tool_5.png", (530, 168), 1)], **SHOWER),
    dict(name="body 6: cotton bud", carried="Spa_tool_6.png", offset=(0, 0), hit=("probe", 0.3, (-105, 1)),
         rest=[("Spa_tool_6.png", (242, 60), 1)]),
    dict(name="body 7: tray, stone (use-tool 5)", carried="spa_use_tool_5.png", offset=(0, 50), hit=("carried",),
         rest=TRAY),
    dict(name="body 7: tray, stone (use-tool 6)", carried="spa_use_tool_6.png", offset=(0, 50), hit=("carried",),
         rest=TRAY),
    dict(name="body 7: tray, stone (use-tool 7)", carried="spa_use_tool_7.png", offset=(0, 50), hit=("carried",),
         rest=TRAY),
    dict(name="body 8: mud jar, brush (use-tool 4)", carried="spa_use_tool_4.png", offset=(50, 50),
         hit=("probe", 0.3, (90, 120)),
         rest=[("Spa_tool_8.png", (246, 110), 1), ("spa_use_tool_4.png", (265, 112), 1)]),
    dict(name="body 9: shower", carried="Spa_tool_9.png", rest=[("Spa_tool_9.png", (534, 167), 1)], **SHOWER),
]

HAND_W, REST_W, PANEL_H, LABEL_H = 430, 330, 560, 34
FINGER = (200, 280)  # the finger's place in the in-hand panel (pixels from its top left)
CELL_W, CELL_H = HAND_W + REST_W, PANEL_H + LABEL_H
COLUMNS = 3


# --- the pictures -------------------------------------------------------------------------

def read_alpha(path):
    """(width, height, alpha rows) of a pack picture."""
    width, height, rows = pngread.read_rgba(path)
    return width, height, [row[3::4] for row in rows]


class Picture:
    def __init__(self, pack, name, size):
        self.name, self.size = name, size
        with open(os.path.join(pack, name), "rb") as f:
            self.href = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        w, h, self.alpha = read_alpha(os.path.join(pack, name))
        if (w, h) != tuple(size):
            raise ValueError(f"{name} is {w}x{h} in the pack, {size[0]}x{size[1]} in the manifest")

    def solid(self, x, y):
        """Whether the picture is drawn (alpha over a half) at picture pixel (x, y), y down."""
        w, h = self.size
        return 0 <= x < w and 0 <= y < h and self.alpha[int(y)][int(x)] > 127


def box(centre, size, scale=1.0):
    """(left, bottom, right, top) of a picture of `size` at `scale` centred on `centre`."""
    w, h = size[0] * scale / 2, size[1] * scale / 2
    return centre[0] - w, centre[1] - h, centre[0] + w, centre[1] + h


def covered(picture, centre, scale, area):
    """The share of the area (a box, design units) on which the picture drawn there is solid."""
    left, bottom, right, top = area
    w, h = picture.size
    hits = total = 0
    y = bottom + 0.5
    while y < top:
        x = left + 0.5
        while x < right:
            px = (x - centre[0]) / scale + w / 2
            py = h / 2 - (y - centre[1]) / scale
            hits += picture.solid(px, py)
            total += 1
            x += 1
        y += 1
    return hits / total if total else 0


def outside(picture, centre, scale, area):
    """How many solid pixels of the picture drawn there lie outside the area."""
    left, bottom, right, top = area
    w, h = picture.size
    count = 0
    for py in range(h):
        for px in range(w):
            if picture.alpha[py][px] > 127:
                x = centre[0] + (px + 0.5 - w / 2) * scale
                y = centre[1] - (py + 0.5 - h / 2) * scale
                count += not (left <= x <= right and bottom <= y <= top)
    return count


# --- the particles ------------------------------------------------------------------------

def throw(definition, count=240, seed=7):
    """Particles as the engine throws them, relative to the emitter: for each, its start, a
    point at a random age, its end, and its size there (the engine's sums, 1/60 s steps)."""
    d = {**particles.BASE, **definition}
    rnd = random.Random(seed)

    def var(v):
        return v * rnd.uniform(-1, 1)

    out = []
    for _ in range(count):
        life = max(0.0, d["particleLifespan"] + var(d["particleLifespanVariance"]))
        pos = [var(d["sourcePositionVariancex"]), var(d["sourcePositionVariancey"])]
        start = tuple(pos)
        size0 = max(0.0, d["startParticleSize"] + var(d["startParticleSizeVariance"]))
        size1 = max(0.0, d["finishParticleSize"] + var(d["finishParticleSizeVariance"]))
        a = math.radians(d["angle"] + var(d["angleVariance"]))
        speed = d["speed"] + var(d["speedVariance"])
        vel = [math.cos(a) * speed, math.sin(a) * speed]
        age, steps, t = rnd.uniform(0, life), [], 0.0
        while t < life:
            vel[0] += d["gravityx"] / 60
            vel[1] += d["gravityy"] / 60
            pos[0] += vel[0] / 60
            pos[1] += vel[1] / 60
            t += 1 / 60
            steps.append((t, tuple(pos)))
        mid = next((p for s, p in steps if s >= age), start)
        k = age / life if life else 0
        out.append(dict(start=start, mid=mid, end=tuple(pos), size=size0 + (size1 - size0) * k))
    return out


# --- drawing --------------------------------------------------------------------------------

def image(picture, centre, scale, to_px):
    w, h = picture.size[0] * scale, picture.size[1] * scale
    x, y = to_px(centre[0] - w / 2, centre[1] + h / 2)
    return f'<image href="{picture.href}" x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}"/>'


def outline(area, to_px, colour, width=2, dash=None):
    left, bottom, right, top = area
    x, y = to_px(left, top)
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{right - left:.1f}" height="{top - bottom:.1f}" fill="none" '
            f'stroke="{colour}" stroke-width="{width}"{d}/>')


def cross(point, to_px, colour, r=9):
    x, y = to_px(*point)
    d = f"M{x - r:.1f},{y:.1f} L{x + r:.1f},{y:.1f} M{x:.1f},{y - r:.1f} L{x:.1f},{y + r:.1f}"
    return f'<path d="{d}" stroke="#ffffff" stroke-width="5"/><path d="{d}" stroke="{colour}" stroke-width="2.5"/>'


def clipped(ox, oy, w, h):
    """An SVG viewport drawing the sheet's own coordinates, cut to the box."""
    return f'<svg x="{ox}" y="{oy}" width="{w}" height="{h}" viewBox="{ox} {oy} {w} {h}">'


def cell(tool, pictures, ox, oy):
    """The SVG of one tool's cell at (ox, oy) of the sheet, and its line of the report."""
    parts = [f'<rect x="{ox}" y="{oy}" width="{CELL_W}" height="{CELL_H}" fill="#ffffff" stroke="#999"/>',
             f'<rect x="{ox + 1}" y="{oy + LABEL_H}" width="{HAND_W - 2}" height="{PANEL_H - 1}" fill="url(#chk)"/>',
             f'<rect x="{ox + HAND_W}" y="{oy + LABEL_H}" width="{REST_W - 1}" height="{PANEL_H - 1}" '
             f'fill="url(#chk)"/>',
             f'<text x="{ox + 10}" y="{oy + 23}" font-size="17" font-family="sans-serif">{escape(tool["name"])}</text>']

    # In hand: the finger at (0, 0).
    def hand_px(x, y):
        return ox + FINGER[0] + x, oy + LABEL_H + FINGER[1] - y

    carried = pictures[tool["carried"]]
    scale = tool.get("scale", 1)
    dx, dy = tool["offset"]
    centre = (dx, dy)
    drawn_at = (dx, dy + tool.get("lift", 1))
    notes = []
    parts.append(clipped(ox + 1, oy + LABEL_H, HAND_W - 2, PANEL_H - 1))
    parts.append(image(carried, drawn_at, scale, hand_px))
    parts.append(outline(box(drawn_at, carried.size, scale), hand_px, "#888", 1.5, "5 4"))
    hit = tool["hit"]
    if hit[0] == "probe":
        area = box(hit[2], (PROBE_SIZE, PROBE_SIZE), hit[1])
    elif hit[0] == "carried":
        area = box(centre, carried.size, scale)
    else:
        area = None
    emitter = tool.get("emitter")
    if emitter:
        ex, ey = emitter[1]
        thrown = throw(particles.DEFINITIONS[emitter[0]])
        steam = emitter[0] == "steamWave.plist"
        for p in thrown:
            x, y = hand_px(ex + p["mid"][0], ey + p["mid"][1])
            if steam:
                parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{p["size"] / 2:.1f}" fill="#9aa7b8" '
                             f'fill-opacity="0.06" stroke="#7d8ca0" stroke-opacity="0.25"/>')
            else:
                parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2" fill="#3f95e0" fill-opacity="0.45"/>')
        if not steam:
            for p in thrown:
                x, y = hand_px(ex + p["end"][0], ey + p["end"][1])
                parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.2" fill="#0b3c8a"/>')
        # where the particles start: the spout drawn there holds them all
        starts = [(ex + p["start"][0], ey + p["start"][1]) for p in thrown]
        on_tool = sum(carried.solid((x - drawn_at[0]) / scale + carried.size[0] / 2,
                                    carried.size[1] / 2 - (y - drawn_at[1]) / scale) for x, y in starts)
        notes.append(f"particles start on the drawn tool: {on_tool / len(starts):.0%}")
        if area:
            landed = sum(area[0] <= ex + p["end"][0] <= area[2] and area[1] <= ey + p["end"][1] <= area[3]
                         for p in thrown)
            notes.append(f"end in the hit area: {landed / len(thrown):.0%}")
        parts.append(cross((ex, ey), hand_px, "#0b3c8a", 6))
    if area:
        parts.append(outline(area, hand_px, "#e0201c", 2.5))
        if hit[0] == "probe" and not emitter:
            notes.append(f"hit area covered by the drawn tool: {covered(carried, drawn_at, scale, area):.0%}")
    else:
        px, py = hand_px(*hit[1])
        parts.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="5" fill="none" stroke="#e0201c" stroke-width="2.5"/>')
        near = box(hit[1], (6, 6))
        notes.append(f"drawn within 3 of the hit point: {covered(carried, drawn_at, scale, near):.0%}")
    parts.append(cross((0, 0), hand_px, "#ff7a00"))
    parts.append("</svg>")

    # At rest: the page's own places, the icon's box in blue.
    icon_name, icon_at, icon_scale = tool["rest"][0]
    icon = pictures[icon_name]

    def rest_px(x, y):
        return ox + HAND_W + REST_W / 2 + x - icon_at[0], oy + LABEL_H + PANEL_H / 2 - (y - icon_at[1])

    parts.append(clipped(ox + HAND_W, oy + LABEL_H, REST_W - 1, PANEL_H - 1))
    for name, at, s in tool["rest"]:
        parts.append(image(pictures[name], at, s, rest_px))
    icon_box = box(icon_at, icon.size, icon_scale)
    parts.append(outline(icon_box, rest_px, "#1f5fd0", 2.5))
    x0, y0 = rest_px(-1000, 0)
    parts.append(f'<path d="M{x0:.1f},{y0:.1f} h3000" stroke="#5a3450" stroke-width="1.5" stroke-dasharray="2 5"/>')
    parts.append("</svg>")
    for name, at, s in tool["rest"][1:]:
        n = outside(pictures[name], at, s, icon_box)
        notes.append(f"{name} at rest: {n} px outside the icon's box")
    parts.append(f'<text x="{ox + 10}" y="{oy + CELL_H - 10}" font-size="13" font-family="sans-serif">'
                 f'{escape("; ".join(notes))}</text>')
    return "".join(parts), f'{tool["name"]}: ' + "; ".join(notes)


CHECKER = ('<defs><pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
           '<rect width="20" height="20" fill="#ffffff"/><rect width="10" height="10" fill="#ececec"/>'
           '<rect x="10" y="10" width="10" height="10" fill="#ececec"/></pattern></defs>')


def render(svg_body, width, height, out):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{CHECKER}'
            f'{svg_body}</svg>')
    subprocess.run(["rsvg-convert", "-o", out], input=text.encode(), check=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--pack", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--each", help="also write each cell as DIR/NN.png")
    args = parser.parse_args(argv)
    sizes = {e.name: e.size for e in load(args.manifest) if e.kind == "image"}
    names = {t["carried"] for t in TOOLS} | {r[0] for t in TOOLS for r in t["rest"]}
    pictures = {n: Picture(args.pack, n, sizes[n]) for n in sorted(names)}
    rows = (len(TOOLS) + COLUMNS - 1) // COLUMNS
    body = []
    if args.each:
        os.makedirs(args.each, exist_ok=True)
    for i, tool in enumerate(TOOLS):
        svg, line = cell(tool, pictures, (i % COLUMNS) * CELL_W, (i // COLUMNS) * CELL_H)
        body.append(svg)
        print(line)
        if args.each:
            alone, _ = cell(tool, pictures, 0, 0)
            render(alone, CELL_W, CELL_H, os.path.join(args.each, f"{i + 1:02d}.png"))
    render("".join(body), CELL_W * COLUMNS, CELL_H * rows, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
