"""The face spa: the room, the tool shelf, the girl's face close up under a towel, the
overlays the tools work on (dirt, spots, pimples, dark circles, stray hairs, foam, mask)
and the twelve tools with their pieces.

Every overlay is drawn in girl space and placed with the same design point the screen
gives its sprite, so it lands where the screen puts it: the girl's eye midpoint sits at
design point (GIRL_X, GIRL_Y) (y up) at scale 1, which puts her eyes on the screen's
two eye boxes at (311, 630) and (473, 627)."""
import math

from . import girl
from . import palette as P
from .shapes import bubbles, soft_shadow, twinkles
from .svg import circle, ellipse, group, heart, num, path, rect, rounded_star

GIRL_X, GIRL_Y = 392, 638
ST = dict(stroke=P.OUTLINE, stroke_width=5, stroke_linejoin="round", stroke_linecap="round")


def _girl_in(doc, cx, cy):
    """Girl space inside an image the screen centres on design point (cx, cy)."""
    return f"translate({num(GIRL_X - cx + doc.width / 2)} {num(cy + doc.height / 2 - GIRL_Y)})"


def _placed(cx, cy, draw):
    """A recipe drawing girl-space art into an image centred on design point (cx, cy)."""
    def recipe(doc):
        doc.add(group(draw(doc), transform=_girl_in(doc, cx, cy)))
    return recipe


# --- the room and the shelf -------------------------------------------------------

def background(doc):
    w, h = doc.width, doc.height
    doc.add(rect(0, 0, w, h, fill=doc.linear([(0, "#d6f5ec"), (0.6, "#eafaf4"), (1, "#fde8f1")])))
    tiles = []
    for k in range(1, 12):
        tiles.append(f"M{num(k * 70)},0 L{num(k * 70)},{num(h * 0.7)}")
    for k in range(1, 11):
        tiles.append(f"M0,{num(k * 70)} L{num(w)},{num(k * 70)}")
    doc.add(path(" ".join(tiles), stroke=P.WHITE, stroke_width=5, opacity=0.7))
    doc.add(rect(0, h * 0.7, w, h * 0.3, fill=doc.linear([(0, P.PINK_LIGHT), (1, "#ffd9ea")])))
    doc.add(path(f"M0,{num(h * 0.7)} L{num(w)},{num(h * 0.7)}", stroke=P.OUTLINE_SOFT, stroke_width=5))
    leaf = doc.linear([(0, P.MINT_LIGHT), (1, P.MINT_DARK)])
    for x, y, rot in ((40, 120, -30), (90, 90, 10), (720, 110, 30), (670, 80, -10)):
        doc.add(group(path("M0,0 C30,-40 30,-100 0,-140 C-30,-100 -30,-40 0,0 Z", fill=leaf, **ST),
                      path("M0,-10 L0,-120", stroke=P.MINT_DARK, stroke_width=4),
                      transform=f"translate({x} {y}) rotate({rot + 180})"))
    for x in (70, 698):
        doc.add(group(rect(-26, -60, 52, 60, 10, fill=P.CREAM, **ST),
                      path("M0,-60 L0,-74", stroke=P.OUTLINE, stroke_width=4),
                      path("M0,-74 C-12,-90 -4,-104 0,-112 C4,-104 12,-90 0,-74 Z", fill=P.SUN, stroke=P.SUN_DARK,
                           stroke_width=3),
                      transform=f"translate({x} 740)"))
    doc.add(bubbles(doc, [(60, 300, 22), (712, 330, 28), (120, 520, 14), (660, 560, 18)]))
    doc.add(twinkles([(110, 220, 30), (660, 240, 26), (40, 640, 22), (730, 660, 24)]))


def panel(doc):
    """The shelf the tools stand on, along the bottom edge."""
    w, h = doc.width, doc.height
    wood = doc.linear([(0, P.LILAC_LIGHT), (0.5, P.LILAC), (1, P.LILAC_DARK)])
    doc.add(soft_shadow(doc, w / 2, 24, w / 2, 18, opacity=0.25, blur=6))
    doc.add(rect(4, 22, w - 8, h - 18, 30, fill=wood, **ST))
    doc.add(rect(20, 40, w - 40, h - 60, 22, fill="none", stroke=P.WHITE, stroke_width=5, opacity=0.6,
                 stroke_dasharray="4 16"))
    scallop = "M4,40"
    n = 16
    step = (w - 8) / n
    for i in range(n):
        x0 = 4 + i * step
        scallop += f" Q{num(x0 + step / 2)},{num(64)} {num(x0 + step)},{num(40)}"
    scallop += f" L{num(w - 4)},{num(16)} Q{num(w - 4)},4 {num(w - 24)},4 L24,4 Q4,4 4,16 Z"
    doc.add(path(scallop, fill=P.PINK_LIGHT, **ST))


# --- the girl ---------------------------------------------------------------------

def body(doc):
    return girl.spa_shoulders(doc)


def face(doc):
    return girl.spa_face(doc)


def towel(doc):
    return girl.spa_towel_wrap(doc)


def cloth(doc):
    """A towel wrapped across the chest, its rolled top edge showing above the shelf."""
    w, h = doc.width, doc.height
    fill = doc.linear([(0, P.WHITE), (1, P.PINK_LIGHT)])
    doc.add(path(f"M10,{num(h)} L16,60 C120,20 {num(w - 120)},20 {num(w - 16)},60 L{num(w - 10)},{num(h)} Z",
                 fill=fill, **ST))
    doc.add(path(f"M16,60 C120,20 {num(w - 120)},20 {num(w - 16)},60", fill="none", stroke=P.WHITE,
                 stroke_width=22, stroke_linecap="round"))
    doc.add(path(f"M16,60 C120,20 {num(w - 120)},20 {num(w - 16)},60", fill="none", stroke=P.OUTLINE,
                 stroke_width=4, transform="translate(0 14)", opacity=0.5))
    for y in (110, 140):
        doc.add(path(f"M20,{y} C140,{y - 36} {num(w - 140)},{y - 36} {num(w - 20)},{y}", fill="none",
                     stroke=P.PINK, stroke_width=10, opacity=0.7))


# --- what the tools work on ------------------------------------------------------

_FACE = ("M0,-192 C112,-192 197,-118 198,12 C199,122 128,238 0,252 "
         "C-128,238 -199,122 -198,12 C-197,-118 -112,-192 0,-192 Z")


def face_dust(doc):
    """A grimy layer over the forehead, the nose and the cheeks, inside the face."""
    blur = doc.blur(9)
    clip = doc.clip(path(_FACE))
    blobs = [(-70, -110, 70, 40), (60, -120, 80, 38), (-150, -50, 36, 50), (150, -46, 36, 50),
             (-118, 70, 56, 44), (124, 76, 56, 44), (0, 40, 36, 60), (0, -70, 40, 24)]
    mud = "".join(ellipse(x, y, rx, ry, fill="#8c6a4c", opacity=0.5, filter=blur) for x, y, rx, ry in blobs)
    specks = []
    for i, (x, y, _, _) in enumerate(blobs):
        for k in range(5):
            a = math.radians(k * 72 + i * 17)
            specks.append(circle(x + 24 * math.cos(a), y + 16 * math.sin(a), 4 + (k + i) % 3, fill="#6b4b33",
                                 opacity=0.6))
    return group(mud + "".join(specks), clip_path=clip)


def pimple(doc):
    c = doc.width / 2
    doc.add(circle(c, c, c - 2, fill="#ff9a9a", opacity=0.55, filter=doc.blur(2)))
    doc.add(circle(c, c + 1, c * 0.58, fill=doc.radial([(0, "#ff8a8a"), (1, P.CORAL_DARK)]), stroke="#b83245",
                   stroke_width=2))
    doc.add(circle(c - 1, c - 2, c * 0.24, fill="#fff2b0"))


def spot(doc):
    """A patch of little dark pores for the steam to clear."""
    w, h = doc.width, doc.height
    doc.add(ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill="#b78a76", opacity=0.55, filter=doc.blur(3)))
    dots = [(-18, -8), (-6, -13), (8, -10), (20, -4), (-14, 6), (0, 2), (13, 8), (-3, 14), (24, 10), (-24, 2)]
    doc.add("".join(circle(w / 2 + x, h / 2 + y, 3.2, fill="#4a3028") for x, y in dots))


def eye_dark(side):
    def draw(doc):
        w, h = doc.width, doc.height
        d = (f"M6,8 C{num(w * 0.3)},{num(h + 6)} {num(w * 0.7)},{num(h + 6)} {num(w - 6)},8 "
             f"C{num(w * 0.7)},{num(h * 0.6)} {num(w * 0.3)},{num(h * 0.6)} 6,8 Z")
        doc.add(group(path(d, fill="#7a5a8c", opacity=0.6, filter=doc.blur(3)),
                      transform=f"translate({w} 0) scale(-1 1)" if side > 0 else None))
    return draw


def bubble(doc):
    """A clump of white foam."""
    w, h = doc.width, doc.height
    puffs = [(w * 0.5, h * 0.5, 26), (w * 0.26, h * 0.58, 18), (w * 0.74, h * 0.58, 19), (w * 0.4, h * 0.3, 17),
             (w * 0.64, h * 0.32, 15), (w * 0.5, h * 0.72, 16)]
    doc.add("".join(circle(x, y, r + 3, fill=P.SKY_LIGHT) for x, y, r in puffs))
    doc.add("".join(circle(x, y, r, fill=P.WHITE) for x, y, r in puffs))
    doc.add(bubbles(doc, [(w * 0.3, h * 0.4, 7), (w * 0.7, h * 0.5, 6), (w * 0.52, h * 0.55, 8)]))


def mask(doc):
    """A cool green clay mask from the towel's edge to the chin, open at the eyes and mouth."""
    top = "M-186,-34 C-126,-157 126,-157 186,-34 C195,60 140,222 0,244 C-140,222 -195,60 -186,-34 Z"
    holes = "".join(f" M{num(x - 34)},12 C{num(x - 30)},-16 {num(x + 30)},-16 {num(x + 34)},12 "
                    f"C{num(x + 30)},40 {num(x - 30)},40 {num(x - 34)},12 Z" for x in (-girl.EYE_X, girl.EYE_X))
    holes += " M-34,204 C-20,186 20,186 34,204 C20,224 -20,224 -34,204 Z"
    clay = doc.radial([(0, "#d9f7c8"), (0.7, "#a9e38e"), (1, "#7cc46a")], cx=0.5, cy=0.4, r=0.7)
    dots = "".join(circle(x, y, 5, fill=P.WHITE, opacity=0.45)
                   for x, y in ((-120, -40), (110, -60), (-60, 90), (80, 110), (0, 20), (-140, 90), (140, 60),
                                (30, -90), (-40, 150)))
    # drawn in girl space, then centred on the screen's mask point
    return group(path(top + holes, fill=clay, fill_rule="evenodd", stroke="#5c9c4c", stroke_width=4), dots)


def hair(side, k):
    """Stray hair k above one eye: a short dark curl, each a little different."""
    def draw(doc):
        w, h = doc.width, doc.height
        bend = (-1) ** k * (3 + k)
        lean = side * (2 + k % 3)
        d = f"M{num(w / 2 - lean)},{num(h - 4)} Q{num(w / 2 + bend)},{num(h / 2)} {num(w / 2 + lean)},4"
        doc.add(path(d, fill="none", stroke=P.HAIR_DARK, stroke_width=4, stroke_linecap="round"))
    return draw


# --- where the tools work -----------------------------------------------------------
# The screen puts each carried picture and its working area at fixed places from the
# finger (activities/face_spa/tool_rack.cpp, activities/kit/shower.cpp; design units,
# y up). The pictures below draw each tool's working end on its working area. A picture
# is centred on its place, so the point (dx, dy) from its centre is (w / 2 + dx,
# h / 2 - dy) in the picture.

# A shower: its picture 1 left of and 100 above the finger, its water poured from 175
# above the finger, and it rinses round the point 125 to the finger's left.
SHOWER_PICTURE = (-1, 100)
SHOWER_SPOUT = (0, 175)
SHOWER_RINSE = (-125, 1)
# The tools whose picture is centred on the finger: where each works from there.
TWEEZERS_SCALE = 0.8      # the tweezers are drawn at 0.8
TWEEZERS_TIPS = (-80, 1)  # a 40-unit square
CREAM_TIP = (-105, 1)     # a 30-unit square
ROLLER_BALL = (90, 20)    # a 30-unit square
STEAM_MOUTH = (0, 175)    # the steam, which does the work, comes out there
# The brushes of the mask bowl and the mask jar: the picture's centre and the centre of
# the 50-unit square they paint with, from the finger.
MASK_BRUSH = ((-60, -20), (-100, -20))
MASK_SPATULA = ((-60, 10), (-140, 10))


def _pt(doc, dx, dy):
    """The picture point (dx, dy) design units from the picture's centre (y up)."""
    return doc.width / 2 + dx, doc.height / 2 - dy


def _from_finger(doc, picture, point):
    """The picture point of `point`, both it and the picture's centre given from the finger."""
    return _pt(doc, point[0] - picture[0], point[1] - picture[1])


class _Inset:
    """A w x h part of a larger picture, at (x, y), for a recipe made for a picture that size."""

    def __init__(self, doc, x, y, w, h):
        self.width, self.height = w, h
        self.linear, self.radial, self.blur, self.clip = doc.linear, doc.radial, doc.blur, doc.clip
        self._doc, self._move = doc, f"translate({num(x)} {num(y)})"

    def add(self, *elements):
        self._doc.add(group(*elements, transform=self._move))


def inset(x, y, w, h, draw):
    """A recipe drawing `draw` (made for a w x h picture) at (x, y) of a larger picture: an
    icon whose box also covers the piece standing on it keeps its own drawing where it was."""
    def recipe(doc):
        draw(_Inset(doc, x, y, w, h))
    return recipe


# --- tools --------------------------------------------------------------------------

def _bowl(doc, cx, cy, w, h, colour, light, dark, filling, filling_light):
    """An open bowl seen from the front with its contents heaped on top."""
    body = doc.linear([(0, light), (1, dark)])
    heap = doc.radial([(0, filling_light), (1, filling)], cx=0.4, cy=0.3, r=0.8)
    return (soft_shadow(doc, cx, cy + h * 0.5, w * 0.45, 6, opacity=0.3, blur=3)
            + ellipse(cx, cy - h * 0.12, w * 0.46, h * 0.22, fill=heap, **ST)
            + path(f"M{num(cx - w * 0.48)},{num(cy - h * 0.1)} Q{num(cx - w * 0.44)},{num(cy + h * 0.46)} {num(cx)},"
                   f"{num(cy + h * 0.46)} Q{num(cx + w * 0.44)},{num(cy + h * 0.46)} {num(cx + w * 0.48)},"
                   f"{num(cy - h * 0.1)} Z", fill=body, **ST)
            + path(f"M{num(cx - w * 0.3)},{num(cy + h * 0.08)} Q{num(cx - w * 0.26)},{num(cy + h * 0.3)} "
                   f"{num(cx - w * 0.1)},{num(cy + h * 0.34)}", fill="none", stroke=P.WHITE, stroke_width=6,
                   stroke_linecap="round", opacity=0.6)
            + path(heart(cx + w * 0.14, cy + h * 0.2, 22), fill=colour, stroke=P.OUTLINE, stroke_width=2.5))


def foam_bowl(doc):
    w, h = doc.width, doc.height
    doc.add(_bowl(doc, w / 2, h * 0.58, w - 10, h * 0.7, P.PINK, P.PINK_LIGHT, P.PINK, "#dff3ff", P.WHITE))
    doc.add(bubbles(doc, [(w * 0.3, h * 0.2, 10), (w * 0.62, h * 0.14, 12), (w * 0.8, h * 0.3, 8)]))


def foam_brush(doc):
    """A big round foam brush: the screen foams with its whole box, so its foamy head fills the
    picture, over a short handle where the finger holds it (50 below the picture's middle)."""
    w, h = doc.width, doc.height
    cx = w / 2
    _, grip = _pt(doc, 0, -50)
    wood = doc.linear([(0, P.WOOD), (1, P.WOOD_DARK)], x2=1, y2=0)
    doc.add(rect(cx - 15, grip - 22, 30, h - grip + 18, 13, fill=wood, **ST))
    doc.add(rect(cx - 25, grip - 30, 50, 15, 6, fill=P.SUN, **ST))
    doc.add(path(f"M{num(cx - 25)},{num(grip - 24)} C{num(cx - 50)},{num(grip - 40)} 2,{num(h * 0.42)} 6,34 "
                 f"L{num(w - 6)},34 C{num(w - 2)},{num(h * 0.42)} {num(cx + 50)},{num(grip - 40)} "
                 f"{num(cx + 25)},{num(grip - 24)} Z", fill=P.CREAM, **ST))
    doc.add(path(f"M{num(cx - 14)},{num(grip - 30)} L{num(cx - 24)},50 M{num(cx)},{num(grip - 30)} L{num(cx)},50 "
                 f"M{num(cx + 14)},{num(grip - 30)} L{num(cx + 24)},50", fill="none", stroke=P.OUTLINE,
                 stroke_width=2, opacity=0.35))
    foam = [(20, 34, 16), (cx, 24, 22), (w - 20, 34, 16), (32, 52, 14), (w - 32, 52, 14), (cx, 50, 16),
            (cx - 20, 18, 14), (cx + 20, 18, 14)]
    doc.add("".join(circle(x, y, r + 3, fill=P.OUTLINE) for x, y, r in foam))
    doc.add("".join(circle(x, y, r, fill=P.WHITE) for x, y, r in foam))
    doc.add(bubbles(doc, [(cx + 26, 40, 7), (cx - 28, 30, 6), (cx + 4, 14, 5)]))


def hand_shower(family):
    """A hand shower held by its handle, its head turned to spray down and to the left: the
    water leaves the middle of its face (the spout) and lands on the rinse point."""
    light, main, dark = P.BUTTON[family]
    dx, dy = SHOWER_RINSE[0] - SHOWER_SPOUT[0], SHOWER_RINSE[1] - SHOWER_SPOUT[1]
    turn = math.atan2(-dx, -dy)  # the head is drawn facing down, then turned this far

    def draw(doc):
        sx, sy = _from_finger(doc, SHOWER_PICTURE, SHOWER_SPOUT)
        gx, gy = _from_finger(doc, SHOWER_PICTURE, (0, 0))
        bx, by = sx + 15 * math.sin(turn), sy - 15 * math.cos(turn)  # the back of the head
        metal = doc.linear([(0, light), (0.5, main), (1, dark)], x2=1, y2=0)
        handle = (f"M{num(bx)},{num(by)} C{num(bx + 30)},{num(by + 8)} {num(gx + 18)},{num(gy - 90)} "
                  f"{num(gx)},{num(gy - 10)}")
        doc.add(path(handle, fill="none", stroke=P.OUTLINE, stroke_width=30, stroke_linecap="round"))
        doc.add(path(handle, fill="none", stroke=main, stroke_width=20, stroke_linecap="round"))
        doc.add(path(f"M{num(gx - 4)},{num(gy - 60)} Q{num(gx + 2)},{num(gy - 30)} {num(gx - 2)},{num(gy - 14)}",
                     fill="none", stroke=light, stroke_width=5, stroke_linecap="round", opacity=0.9))
        holes = "".join(circle(k * 8.5, 0, 2.5, fill=P.SKY_DARK) for k in range(-3, 4))
        drops = "".join(path(f"M{num(x)},{num(y - 9)} Q{num(x + 5)},{num(y)} {num(x)},{num(y + 4)} "
                             f"Q{num(x - 5)},{num(y)} {num(x)},{num(y - 9)} Z", fill=P.SKY_LIGHT, stroke=P.SKY_DARK,
                             stroke_width=2.2) for x, y in ((-15, 22), (1, 28), (16, 21)))
        head = group(path("M-30,-5 C-30,-20 -16,-29 0,-29 C16,-29 30,-20 30,-5 Z", fill=metal, **ST),
                     rect(-33, -6, 66, 12, 6, fill="#eef6ff", **ST), holes,
                     path("M-19,-15 Q-8,-24 8,-23", fill="none", stroke=P.WHITE, stroke_width=5,
                          stroke_linecap="round", opacity=0.8),
                     drops, transform=f"translate({num(sx)} {num(sy)}) rotate({num(math.degrees(turn))})")
        doc.add(head)
    return draw


def mask_bowl(doc):
    w, h = doc.width, doc.height
    doc.add(_bowl(doc, w / 2, h * 0.58, w - 10, h * 0.7, P.MINT, P.MINT_LIGHT, P.MINT_DARK, "#8fd676", "#d9f7c8"))


def _handle(doc, stick, outline_w, colour_w, colour, grip):
    """A tool's handle along the path `stick`, outlined, with a gleam where the finger holds it."""
    doc.add(path(stick, fill="none", stroke=P.OUTLINE, stroke_width=outline_w, stroke_linecap="round"))
    doc.add(path(stick, fill="none", stroke=colour, stroke_width=colour_w, stroke_linecap="round"))
    doc.add(circle(grip[0], grip[1], 3.5, fill=P.WHITE, opacity=0.8))


def mask_brush(doc):
    """A wide flat brush, its bristles dipped in the green mask: the bristles fill the square it
    paints with, and the pink handle rises to the finger at the upper right."""
    picture, square = MASK_BRUSH
    hx, hy = _from_finger(doc, picture, square)
    gx, gy = _from_finger(doc, picture, (0, 0))
    _handle(doc, f"M{num(hx + 30)},{num(hy)} Q{num(hx + 70)},{num(hy - 2)} {num(gx + 4)},{num(gy + 3)}", 21, 12, P.PINK,
            (gx + 4, gy + 3))
    doc.add(rect(hx + 17, hy - 15, 20, 30, 5, fill="#d7dde8", **ST))
    doc.add(path(f"M{num(hx + 19)},{num(hy - 16)} L{num(hx - 20)},{num(hy - 23)} Q{num(hx - 25)},{num(hy)} "
                 f"{num(hx - 20)},{num(hy + 23)} L{num(hx + 19)},{num(hy + 16)} Z", fill=P.CREAM, **ST))
    doc.add(path(f"M{num(hx - 19)},{num(hy - 21)} Q{num(hx - 24)},{num(hy)} {num(hx - 19)},{num(hy + 21)} "
                 f"L{num(hx - 2)},{num(hy + 19)} Q{num(hx + 2)},{num(hy)} {num(hx - 2)},{num(hy - 19)} Z",
                 fill="#a9e38e", stroke="#5c9c4c", stroke_width=3))
    doc.add(path(f"M{num(hx + 4)},{num(hy - 14)} L{num(hx + 4)},{num(hy + 14)} M{num(hx + 11)},{num(hy - 13)} "
                 f"L{num(hx + 11)},{num(hy + 13)}", fill="none", stroke=P.OUTLINE, stroke_width=2, opacity=0.35))


def mask_spatula(doc):
    """A little spatula heaped with green clay: the blade fills the square it paints with, and
    the lilac handle runs right to the finger."""
    picture, square = MASK_SPATULA
    hx, hy = _from_finger(doc, picture, square)
    gx, gy = _from_finger(doc, picture, (0, 0))
    _handle(doc, f"M{num(hx + 20)},{num(hy)} Q{num(hx + 80)},{num(hy + 2)} {num(gx + 18)},{num(gy + 2)}", 20, 11, P.LILAC,
            (gx + 18, gy + 2))
    blade = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC)])
    doc.add(rect(hx - 22.5, hy - 23, 45, 46, 16, fill=blade, **ST))
    doc.add(path(f"M{num(hx - 17)},{num(hy + 8)} C{num(hx - 22)},{num(hy - 8)} {num(hx - 10)},{num(hy - 18)} "
                 f"{num(hx - 2)},{num(hy - 10)} C{num(hx + 4)},{num(hy - 20)} {num(hx + 20)},{num(hy - 10)} "
                 f"{num(hx + 16)},{num(hy + 4)} C{num(hx + 20)},{num(hy + 14)} {num(hx + 6)},{num(hy + 18)} "
                 f"{num(hx)},{num(hy + 14)} C{num(hx - 8)},{num(hy + 20)} {num(hx - 18)},{num(hy + 16)} "
                 f"{num(hx - 17)},{num(hy + 8)} Z", fill="#a9e38e", stroke="#5c9c4c", stroke_width=3))
    doc.add(circle(hx - 6, hy - 4, 3.5, fill=P.WHITE, opacity=0.6))


def pad_plate(doc):
    w, h = doc.width, doc.height
    doc.add(soft_shadow(doc, w / 2, h * 0.62, w * 0.46, h * 0.24, opacity=0.3, blur=4))
    doc.add(ellipse(w / 2, h * 0.56, w / 2 - 5, h * 0.3, fill=P.SKY_LIGHT, **ST))
    doc.add(ellipse(w / 2, h * 0.52, w * 0.36, h * 0.18, fill=P.WHITE, stroke=P.SKY, stroke_width=3))


def cucumber(doc):
    """A cool cucumber slice for one eye."""
    c = doc.width / 2
    skin = doc.radial([(0, "#eaffd6"), (0.7, "#b9ec8f"), (0.86, P.CUCUMBER), (1, "#2f8a3e")])
    doc.add(circle(c, c, c - 4, fill=skin, **ST))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        x, y = c + c * 0.45 * math.cos(a), c + c * 0.45 * math.sin(a)
        doc.add(ellipse(x, y, 4, 7, fill="#f6ffe8", opacity=0.9, transform=f"rotate({k * 60 + 120} {num(x)} {num(y)})"))


def tweezers(closed, carried):
    """Tweezers lying down, joined at the right. In hand (`carried`) their tips meet where they
    pluck, 80 units left of the finger at the screen's scale of 0.8; on the shelf they lie with
    their tips at the left edge."""
    def draw(doc):
        w, h = doc.width, doc.height
        if carried:
            tx, y = _pt(doc, TWEEZERS_TIPS[0] / TWEEZERS_SCALE, TWEEZERS_TIPS[1] / TWEEZERS_SCALE)
        else:
            tx, y = 12, h / 2
        gap = 2 if closed else 15
        for s in (-1, 1):
            arm = (f"M{num(w - 16)},{num(y + s * 5)} Q{num(w * 0.5)},{num(y + s * (gap + 20))} "
                   f"{num(tx)},{num(y + s * gap)}")
            doc.add(path(arm, fill="none", stroke=P.OUTLINE, stroke_width=13, stroke_linecap="round"))
            doc.add(path(arm, fill="none", stroke="#dfe4ee", stroke_width=7, stroke_linecap="round"))
            grip = (f"M{num(w * 0.72)},{num(y + s * (gap * 0.35 + 12))} "
                    f"Q{num(w * 0.55)},{num(y + s * (gap * 0.8 + 16))} {num(w * 0.38)},{num(y + s * (gap * 0.9 + 14))}")
            doc.add(path(grip, fill="none", stroke=P.PINK, stroke_width=6, stroke_linecap="round"))
        doc.add(rect(w - 28, y - 13, 22, 26, 8, fill=P.PINK, **ST))
    return draw


def cream_tube(doc):
    """A tube of spot cream with a big white dab of cream on its nozzle: the dab is where it
    works, on the 30-unit square 105 left of the finger."""
    w, h = doc.width, doc.height
    tx, y = _pt(doc, *CREAM_TIP)
    body = doc.linear([(0, P.WHITE), (1, P.PINK_LIGHT)])
    doc.add(path(f"M{num(tx + 56)},{num(y - 20)} L{num(w - 30)},{num(y - 28)} L{num(w - 30)},{num(y + 28)} "
                 f"L{num(tx + 56)},{num(y + 20)} Z", fill=body, **ST))
    doc.add(rect(w - 34, y - 32, 28, 64, 5, fill=P.PINK, **ST))
    doc.add(rect(tx + 32, y - 15, 28, 30, 6, fill=P.PINK_DARK, **ST))
    doc.add(path(f"M{num(tx + 34)},{num(y - 8)} L{num(tx + 11)},{num(y - 5)} L{num(tx + 11)},{num(y + 5)} "
                 f"L{num(tx + 34)},{num(y + 8)} Z", fill=P.WHITE, **ST))
    doc.add(path(f"M{num(tx - 13.5)},{num(y + 2)} C{num(tx - 14)},{num(y - 10)} {num(tx - 6)},{num(y - 13.5)} "
                 f"{num(tx + 1)},{num(y - 13.5)} C{num(tx + 9)},{num(y - 13.5)} {num(tx + 13.5)},{num(y - 6)} "
                 f"{num(tx + 13.5)},{num(y + 2)} C{num(tx + 13.5)},{num(y + 10)} {num(tx + 7)},{num(y + 13.5)} "
                 f"{num(tx)},{num(y + 13.5)} C{num(tx - 8)},{num(y + 13.5)} {num(tx - 13.5)},{num(y + 9)} "
                 f"{num(tx - 13.5)},{num(y + 2)} Z", fill=P.WHITE, stroke=P.OUTLINE_SOFT, stroke_width=3))
    doc.add(path(f"M{num(tx - 6)},{num(y + 2)} C{num(tx - 6)},{num(y - 6)} {num(tx + 6)},{num(y - 6)} "
                 f"{num(tx + 5)},{num(y + 1)}", fill="none", stroke="#f4d6e4", stroke_width=3, stroke_linecap="round"))
    doc.add(circle(tx - 5, y - 6, 2.5, fill=P.PINK_LIGHT))
    doc.add(path(f"M{num(w * 0.46)},{num(y - 12)} L{num(w * 0.46)},{num(y + 12)} M{num(w * 0.46 - 12)},{num(y)} "
                 f"L{num(w * 0.46 + 12)},{num(y)}", stroke=P.CORAL, stroke_width=8, stroke_linecap="round"))
    doc.add(path(heart(w * 0.66, y, 24), fill=P.PINK, stroke=P.OUTLINE, stroke_width=2.5))


def eye_roller(doc):
    """A cooling roll-on pen whose ball, at the upper right, is the 30-unit square where it works."""
    bx, by = _pt(doc, *ROLLER_BALL)
    body = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC_DARK)])
    ball = doc.radial([(0, P.WHITE), (0.6, P.SKY_LIGHT), (1, P.SKY_DARK)], cx=0.35, cy=0.35, r=0.7)
    pen = group(rect(-184, -13, 150, 26, 13, fill=body, **ST),
                rect(-38, -16, 24, 32, 5, fill="#d7dde8", **ST),
                circle(0, 0, 13.5, fill=ball, stroke=P.OUTLINE, stroke_width=3),
                path("M-162,-5 L-62,-5", stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6),
                path(rounded_star(-122, 3, 8, 4), fill=P.SUN),
                transform=f"translate({num(bx)} {num(by)}) rotate(-13)")
    doc.add(pen)


def steamer(doc):
    """A little face steamer: the finger holds its round tank, and a bendy neck carries the cup
    the steam breathes from up to the point 175 above the finger, where the steam works."""
    w = doc.width
    cx = w / 2
    mx, my = _pt(doc, *STEAM_MOUTH)
    _, fy = _pt(doc, 0, 0)
    tank_top, tank_bottom = fy - 58, fy + 62
    body = doc.linear([(0, P.WHITE), (1, P.SKY_LIGHT)])
    doc.add(soft_shadow(doc, cx, tank_bottom + 38, w * 0.42, 6, opacity=0.3, blur=3))
    doc.add(path(f"M{num(cx - 56)},{num(tank_bottom + 38)} L{num(cx - 44)},{num(tank_bottom + 6)} "
                 f"L{num(cx + 44)},{num(tank_bottom + 6)} L{num(cx + 56)},{num(tank_bottom + 38)} Z",
                 fill=P.LILAC, **ST))
    neck = f"M{num(cx)},{num(tank_top + 10)} C{num(cx - 4)},{num(tank_top - 40)} {num(mx + 10)},{num(my + 70)} " \
           f"{num(mx)},{num(my + 30)}"
    doc.add(path(neck, fill="none", stroke=P.OUTLINE, stroke_width=22, stroke_linecap="round"))
    doc.add(path(neck, fill="none", stroke="#d7dde8", stroke_width=13, stroke_linecap="round"))
    doc.add(path(neck, fill="none", stroke=P.WHITE, stroke_width=13, stroke_dasharray="3 9", opacity=0.9))
    doc.add(path(f"M{num(cx - 54)},{num(tank_bottom + 8)} Q{num(cx - 60)},{num(tank_top)} {num(cx)},{num(tank_top)} "
                 f"Q{num(cx + 60)},{num(tank_top)} {num(cx + 54)},{num(tank_bottom + 8)} Z", fill=body, **ST))
    doc.add(ellipse(cx, fy + 12, 26, 30, fill=P.SKY, stroke=P.OUTLINE, stroke_width=3))
    doc.add(path(f"M{num(cx - 24)},{num(fy + 10)} Q{num(cx - 12)},{num(fy + 2)} {num(cx)},{num(fy + 10)} "
                 f"Q{num(cx + 12)},{num(fy + 18)} {num(cx + 24)},{num(fy + 10)}", fill="none", stroke=P.WHITE,
                 stroke_width=3, opacity=0.8))
    doc.add(path(heart(cx, fy - 32, 18), fill=P.PINK, stroke=P.OUTLINE, stroke_width=2.5))
    doc.add(path(f"M{num(cx - 40)},{num(fy - 20)} Q{num(cx - 42)},{num(tank_top + 10)} {num(cx - 18)},"
                 f"{num(tank_top + 6)}", fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round",
                 opacity=0.8))
    doc.add(path(f"M{num(mx - 26)},{num(my)} L{num(mx + 26)},{num(my)} L{num(mx + 9)},{num(my + 32)} "
                 f"L{num(mx - 9)},{num(my + 32)} Z", fill=P.MINT, **ST))
    doc.add(ellipse(mx, my, 26, 6, fill="#e9fff8", **ST))
    for k, x in enumerate((mx - 14, mx, mx + 14)):
        doc.add(path(f"M{num(x)},{num(my - 8)} C{num(x - 8)},{num(my - 12)} {num(x + 8)},{num(my - 18)} "
                     f"{num(x)},{num(my - 24 + 2 * (k % 2))}", fill="none", stroke=P.SKY_DARK, stroke_width=4,
                     stroke_linecap="round", opacity=0.7))


def sponge(doc):
    w, h = doc.width, doc.height
    fill = doc.linear([(0, P.SUN_LIGHT), (1, P.SUN)])
    doc.add(soft_shadow(doc, w / 2, h - 12, w * 0.42, 8, opacity=0.3, blur=3))
    doc.add(rect(8, 14, w - 16, h - 28, 24, fill=fill, **ST))
    doc.add("".join(ellipse(x, y, r, r * 0.8, fill=P.SUN_DARK, opacity=0.7)
                    for x, y, r in ((30, 36, 6), (60, 30, 4), (92, 40, 7), (44, 62, 5), (78, 66, 6), (104, 70, 4),
                                    (24, 74, 4))))
    doc.add(bubbles(doc, [(w * 0.2, 14, 9), (w * 0.5, 10, 7), (w * 0.8, 16, 10)]))


def mask_jar(doc):
    """A jar of green clay with its lilac lid leaning against it."""
    w, h = doc.width, doc.height
    glass = doc.linear([(0, P.WHITE), (1, P.LILAC_LIGHT)], x2=1, y2=0)
    doc.add(soft_shadow(doc, w * 0.45, h - 8, w * 0.4, 6, opacity=0.3, blur=3))
    doc.add(rect(14, 34, w * 0.64, h - 44, 14, fill=glass, **ST))
    doc.add(ellipse(14 + w * 0.32, 36, w * 0.32, 12, fill="#a9e38e", **ST))
    doc.add(path(heart(14 + w * 0.32, h * 0.66, 28), fill=P.MINT, stroke=P.OUTLINE, stroke_width=2.5))
    doc.add(group(rect(-16, -30, 32, 60, 10, fill=P.LILAC, **ST), rect(-6, -26, 12, 52, 6, fill=P.LILAC_LIGHT),
                  transform=f"translate({num(w - 22)} {num(h - 44)}) rotate(12)"))


# --- the table of recipes ----------------------------------------------------------

def _tool_table():
    # An icon under a piece that stands on it (a brush in its bowl, the pads on their plate)
    # is a larger picture, so that its box, which the finger picks it up by, covers the
    # piece too; its own drawing stays where it stood (the inset).
    table = {
        "Tool_1.png": inset(0, 59, 130, 100, foam_bowl),
        "Tool_sub_1.png": foam_brush,
        "Tool_2.png": hand_shower("sky"),
        "Tool_3.png": inset(20, 23, 130, 100, mask_bowl),
        "Tool_sub_2.png": mask_brush,
        "Tool_4.png": inset(0, 15, 170, 90, pad_plate),
        "Tool_sub_3.png": cucumber,
        "Tool_sub_4.png": cucumber,
        "Tool_5.png": hand_shower("pink"),
        "Tool_6.png": tweezers(False, carried=False),
        "pluker_1.png": tweezers(False, carried=True),
        "pluker_2.png": tweezers(True, carried=True),
        "Tool_7.png": cream_tube,
        "Tool_8.png": eye_roller,
        "Tool_9.png": steamer,
        "Tool_10.png": sponge,
        "Tool_11.png": inset(65, 25, 130, 100, mask_jar),
        "Tool_sub_5.png": mask_spatula,
        "Tool_12.png": hand_shower("mint"),
    }
    return table


def _overlays():
    table = {
        "face_spa_bg.png": background,
        "Face_spa_Panal.png": panel,
        # each at the design point the screen gives its sprite
        "face_body.png": _placed(394, 442, body),
        "simple_face_1.png": _placed(393, 586, face),
        "Spa_towal.png": _placed(403, 777, towel),
        "face_cloth.png": cloth,
        "face_dust.png": _placed(400, 669, face_dust),
        "mask_1.png": _placed(391, 607, mask),
        "pimple.png": pimple,
        "dust_1.png": spot,
        "eye_dark_1.png": eye_dark(-1),
        "eye_dark_2.png": eye_dark(1),
        "Ph2_T1_Bubble.png": bubble,
    }
    for k in range(1, 6):
        table[f"left_hair_{k}.png"] = hair(1, k)
        table[f"right_hair_{k}.png"] = hair(-1, k)
    return table


RECIPES = {**_overlays(), **_tool_table()}
