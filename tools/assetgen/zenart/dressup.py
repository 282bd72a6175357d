"""The dress-up wardrobe: the room, the full-length girl in her layers, ten dresses,
ten purses and ten pairs of shoes, the six tabs and the sixty thumbnails.

The screen puts a character container at (15, 55) and every layer's centre at a fixed
point inside it. Each layer here is drawn in girl space and placed so that her eyes
land on EYES and one girl unit is SCALE screen units, whatever the layer's own centre
and size: so every layer, in every combination, lines up with the others. Hair,
earrings, eyeshadow, lips, eye colour and lashes come from the look catalogue, the
same drawings as on the makeup table."""
import math
from dataclasses import dataclass

from . import girl, looks
from . import palette as P
from .shapes import card, round_button, soft_shadow, twinkles
from .svg import circle, ellipse, group, heart, num, path, rect, rounded_star, sparkle

CONTAINER = (15, 55)   # the character container's lower-left corner on the screen
EYES = (380, 872)      # the screen point midway between her eyes
SCALE = 0.32           # screen units per girl unit

# Where the screen centres each sprite, in the container (design points).
BODY_AT = (340, 535)
EYE_WHITE_AT = (365, 870)
BROWS_AT = (365, 860)
LAYER_AT = {1: (356, 487), 2: (173, 528), 3: (383, 195), 4: (365, 830), 5: (368, 777),
            6: (362, 795), 7: (365, 875), 8: (365, 835), 9: (365, 870), 10: (365, 875)}

COUNT = 10
LINE = girl.LINE


def placement(doc, centre):
    """(x, y, scale): where girl space's origin falls in a picture the screen centres on
    `centre` (container coordinates), in that picture's pixels (y down)."""
    cx, cy = centre[0] + CONTAINER[0], centre[1] + CONTAINER[1]
    return EYES[0] - cx + doc.width / 2, cy - EYES[1] + doc.height / 2, SCALE


def _on_girl(doc, centre, body):
    x, y, s = placement(doc, centre)
    doc.add(group(body, transform=girl.place(x, y, s)))


def _st(fill, width=LINE):
    return dict(fill=fill, stroke=P.OUTLINE, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


# --- dresses -----------------------------------------------------------------------

@dataclass(frozen=True)
class Dress:
    light: str
    main: str
    dark: str
    hem: int        # girl y of the hem
    flare: int      # half width at the hem
    sleeves: str    # "puff", "straps", "cap", "frill"
    pattern: str    # "dots", "stars", "hearts", "stripes", "flowers", "sparkles", "none", "check", "tiers", "tutu"
    accent: str = P.WHITE
    belt: str = ""  # colour of a waist ribbon with a bow, or none


DRESSES = {
    1: Dress(P.PINK_LIGHT, P.PINK, P.PINK_DARK, 1480, 330, "puff", "dots"),
    2: Dress(P.SKY_LIGHT, P.SKY, P.SKY_DARK, 1960, 480, "puff", "sparkles", belt=P.WHITE),
    3: Dress(P.SUN_LIGHT, P.SUN, P.SUN_DARK, 1460, 320, "straps", "flowers", P.PINK),
    4: Dress(P.MINT_LIGHT, P.MINT, P.MINT_DARK, 1560, 380, "cap", "tiers"),
    5: Dress(P.LILAC_LIGHT, P.LILAC, P.LILAC_DARK, 1330, 440, "straps", "tutu", P.SUN),
    6: Dress("#ffc9c4", P.CORAL, P.CORAL_DARK, 1500, 340, "puff", "hearts", P.WHITE, belt=P.WHITE),
    7: Dress("#dfe6ff", "#3f5cc8", "#243a8a", 1440, 320, "cap", "stripes"),
    8: Dress("#c9f5b8", P.GREEN, P.GREEN_DARK, 1900, 400, "frill", "stars", P.SUN),
    9: Dress("#f3d6ff", "#b24fd8", "#7a2a9c", 1940, 440, "straps", "check", P.SUN_LIGHT, belt=P.SUN),
    10: Dress(P.SUN_LIGHT, P.PEACH, "#e07a4a", 1520, 360, "frill", "none", belt=P.PINK),
}


def _dress_outline(look):
    h, f = look.hem, look.flare
    top = 410 if look.sleeves == "straps" else 380
    hem = (f"Q{num(f * 0.5)},{num(h + 40)} 0,{num(h + 30)} Q{num(-f * 0.5)},{num(h + 40)} {num(-f)},{num(h)}")
    return (f"M-118,{top} C-70,{top + 44} 70,{top + 44} 118,{top} "
            f"C150,{top + 30} 190,430 196,480 C190,640 168,780 168,880 "
            f"C220,980 {num(f * 0.8)},{num(h - 200)} {num(f)},{num(h)} {hem} "
            f"C{num(-f * 0.8)},{num(h - 200)} -220,980 -168,880 "
            f"C-168,780 -190,640 -196,480 C-190,430 -150,{top + 30} -118,{top} Z")


def _pattern(doc, look):
    p, a = look.pattern, look.accent
    out = []
    if p == "dots":
        for row in range(12):
            for col in range(-6, 7):
                x, y = col * 70 + (35 if row % 2 else 0), 470 + row * 90
                out.append(circle(x, y, 16, fill=a, opacity=0.85))
    elif p == "stars":
        for row in range(16):
            for col in range(-5, 6):
                x, y = col * 90 + (45 if row % 2 else 0), 480 + row * 100
                out.append(path(rounded_star(x, y, 24, 11), fill=a, opacity=0.9))
    elif p == "hearts":
        for row in range(12):
            for col in range(-5, 6):
                x, y = col * 90 + (45 if row % 2 else 0), 470 + row * 95
                out.append(path(heart(x, y, 40), fill=a, opacity=0.85))
    elif p == "stripes":
        for k in range(-4, 16):
            out.append(rect(-600, 880 + k * 80, 1200, 38, fill=a, opacity=0.9))
        # a sailor collar
        out.append(path("M-118,380 L-160,540 L0,470 L160,540 L118,380 C70,424 -70,424 -118,380 Z", **_st(P.WHITE)))
        out.append(path("M-130,420 L-148,514 M130,420 L148,514", fill="none", stroke=look.main, stroke_width=8))
        out.append(path("M-30,480 L0,540 L30,480 Z", **_st(P.CORAL, 4)))
    elif p == "flowers":
        for row in range(11):
            for col in range(-5, 6):
                x, y = col * 100 + (50 if row % 2 else 0), 480 + row * 100
                out.append("".join(circle(x + 15 * math.cos(math.radians(k * 72)), y + 15 * math.sin(math.radians(k * 72)),
                                          12, fill=a) for k in range(5)))
                out.append(circle(x, y, 8, fill=P.WHITE))
    elif p == "sparkles":
        for row in range(16):
            for col in range(-6, 7):
                x, y = col * 85 + (42 if row % 2 else 0), 470 + row * 95
                out.append(path(sparkle(x, y, 34), fill=a, opacity=0.9))
    elif p == "check":
        for k in range(-8, 9):
            out.append(rect(k * 80 - 18, 300, 36, 1800, fill=a, opacity=0.35))
        for k in range(0, 22):
            out.append(rect(-600, 400 + k * 80, 1200, 36, fill=a, opacity=0.35))
    elif p == "tiers":
        for k, y in enumerate((1120, 1300, 1480)):
            w = 230 + k * 60
            out.append(path(f"M{-w - 40},{y} Q{-w / 2},{y + 50} 0,{y + 30} Q{w / 2},{y + 50} {w + 40},{y}",
                            fill="none", stroke=look.dark, stroke_width=10, stroke_linecap="round"))
            out.append(path(f"M{-w - 40},{y - 16} Q{-w / 2},{y + 34} 0,{y + 14} Q{w / 2},{y + 34} {w + 40},{y - 16}",
                            fill="none", stroke=P.WHITE, stroke_width=6, opacity=0.8, stroke_dasharray="4 18",
                            stroke_linecap="round"))
    elif p == "tutu":
        for k in range(9):
            x = -400 + k * 100
            out.append(path(f"M{x},900 L{x + 50},1340", fill="none", stroke=look.light, stroke_width=22,
                            opacity=0.8, stroke_linecap="round"))
        out.append(twinkles([(-200, 1080, 40), (120, 1160, 36), (260, 1020, 30), (-60, 1240, 30)], colour=a))
    return "".join(out)


def _sleeves(doc, look):
    fill = doc.radial([(0, look.light), (0.6, look.main), (1, look.dark)], cx=0.4, cy=0.35, r=0.7)
    if look.sleeves == "puff":
        return "".join(ellipse(s * 232, 430, 78, 62, **_st(fill)) + path(
            f"M{s * 180},470 Q{s * 232},500 {s * 290},462", fill="none", stroke=P.WHITE, stroke_width=7, opacity=0.8,
            stroke_linecap="round") for s in (-1, 1))
    if look.sleeves == "cap":
        return "".join(path(f"M{s * 118},380 C{s * 200},370 {s * 290},400 {s * 300},470 C{s * 260},490 {s * 220},490 "
                            f"{s * 196},480 Z", **_st(fill)) for s in (-1, 1))
    if look.sleeves == "frill":
        out = []
        for s in (-1, 1):
            for k in range(4):
                out.append(circle(s * (160 + k * 38), 400 + k * 16, 34, **_st(look.accent if k % 2 else fill, 4)))
        return "".join(out)
    # straps
    return "".join(path(f"M{s * 110},418 L{s * 118},336", fill="none", stroke=P.OUTLINE, stroke_width=24,
                        stroke_linecap="round") + path(f"M{s * 110},418 L{s * 118},336", fill="none",
                                                       stroke=look.main, stroke_width=14, stroke_linecap="round")
                   for s in (-1, 1))


def _belt(doc, look):
    if not look.belt:
        return ""
    band = path("M-172,860 C-60,884 60,884 172,860 L170,910 C60,934 -60,934 -170,910 Z", **_st(look.belt))
    bow = (path("M0,886 C-40,846 -96,850 -92,890 C-88,930 -40,926 0,886 Z", **_st(look.belt))
           + path("M0,886 C40,846 96,850 92,890 C88,930 40,926 0,886 Z", **_st(look.belt))
           + ellipse(0, 886, 18, 20, **_st(look.belt)))
    return band + bow


def dress(doc, n):
    """Dress n in girl space: it covers her slip from the shoulders to below the hips."""
    look = DRESSES[n]
    d = _dress_outline(look)
    fill = doc.linear([(0, look.light), (0.25, look.main), (1, look.dark)])
    if look.pattern == "tutu":
        fill = doc.linear([(0, look.main), (0.4, look.main), (0.55, look.light), (1, look.light)])
    body = path(d, **_st(fill))
    shine = path("M-120,520 C-140,640 -150,760 -150,860", fill="none", stroke=P.WHITE, stroke_width=14,
                 opacity=0.35, stroke_linecap="round")
    pattern = group(_pattern(doc, look), clip_path=doc.clip(path(d)))
    edge = path(d, fill="none", stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    return body + pattern + shine + edge + _sleeves(doc, look) + _belt(doc, look)


# --- purses ------------------------------------------------------------------------

@dataclass(frozen=True)
class Item:
    """A purse or a pair of shoes: its kind and its three shades."""
    kind: str
    light: str
    main: str
    dark: str


# Purse kinds: "heart", "round", "box", "star", "strawberry", "cat", "basket", "clutch", "tote", "shell".
Purse = Item
PURSES = {
    1: Purse("heart", P.PINK_LIGHT, P.PINK, P.PINK_DARK),
    2: Purse("round", P.SUN_LIGHT, P.SUN, P.SUN_DARK),
    3: Purse("box", P.LILAC_LIGHT, P.LILAC, P.LILAC_DARK),
    4: Purse("star", P.MINT_LIGHT, P.MINT, P.MINT_DARK),
    5: Purse("strawberry", "#ff9a9a", "#e8323c", "#a01420"),
    6: Purse("cat", P.SKY_LIGHT, P.SKY, P.SKY_DARK),
    7: Purse("basket", "#ffe0b0", P.WOOD, P.WOOD_DARK),
    8: Purse("clutch", P.WHITE, "#e8e4f0", "#a8a0b8"),
    9: Purse("tote", "#ffc9c4", P.CORAL, P.CORAL_DARK),
    10: Purse("shell", "#ffe4f6", "#ffb8e0", "#d070a8"),
}


def _handle(top, colour):
    hx, hy = girl.PURSE_HAND
    d = f"M{hx - 70},{top} C{hx - 70},{hy - 70} {hx + 70},{hy - 70} {hx + 70},{top}"
    return (path(d, fill="none", stroke=P.OUTLINE, stroke_width=26, stroke_linecap="round")
            + path(d, fill="none", stroke=colour, stroke_width=14, stroke_linecap="round"))


def purse(doc, n):
    """Purse n hanging from her held-out hand (girl space)."""
    look = PURSES[n]
    hx, _ = girl.PURSE_HAND
    fill = doc.radial([(0, look.light), (0.6, look.main), (1, look.dark)], cx=0.4, cy=0.3, r=0.8)
    st = _st(fill)
    s = look.kind
    cy = 910
    shine = path(f"M{hx - 70},{cy - 40} Q{hx - 50},{cy - 70} {hx - 10},{cy - 74}", fill="none", stroke=P.WHITE,
                 stroke_width=12, opacity=0.7, stroke_linecap="round")
    if s == "heart":
        body = path(heart(hx, cy + 10, 300), **st)
        return _handle(820, look.dark) + body + shine
    if s == "round":
        flower = "".join(circle(hx + 26 * math.cos(math.radians(a)), cy + 26 * math.sin(math.radians(a)), 20,
                                **_st(P.WHITE, 4)) for a in range(0, 360, 60))
        return (_handle(820, look.dark) + circle(hx, cy, 130, **st) + flower
                + circle(hx, cy, 16, **_st(P.PINK, 4)) + shine)
    if s == "box":
        bow = (path(f"M{hx},{cy - 60} C{hx - 50},{cy - 110} {hx - 110},{cy - 90} {hx - 96},{cy - 50} "
                    f"C{hx - 86},{cy - 16} {hx - 40},{cy - 30} {hx},{cy - 60} Z", **_st(P.PINK, 4))
               + path(f"M{hx},{cy - 60} C{hx + 50},{cy - 110} {hx + 110},{cy - 90} {hx + 96},{cy - 50} "
                      f"C{hx + 86},{cy - 16} {hx + 40},{cy - 30} {hx},{cy - 60} Z", **_st(P.PINK, 4))
               + circle(hx, cy - 60, 18, **_st(P.PINK, 4)))
        return (_handle(800, look.dark) + rect(hx - 140, cy - 100, 280, 210, 40, **st)
                + path(f"M{hx - 140},{cy - 40} L{hx + 140},{cy - 40}", stroke=look.dark, stroke_width=6) + bow)
    if s == "star":
        return _handle(790, look.dark) + path(rounded_star(hx, cy + 20, 170, 84), **st) + path(
            rounded_star(hx, cy + 20, 50, 24), fill=P.WHITE, opacity=0.85)
    if s == "strawberry":
        seeds = "".join(ellipse(hx + x, cy + y, 7, 11, fill=P.SUN_LIGHT) for x, y in
                        ((-60, -20), (0, -40), (60, -20), (-80, 40), (-20, 30), (40, 40), (90, 30), (-40, 100),
                         (20, 110), (70, 90), (0, 160)))
        leaf = path(f"M{hx - 110},{cy - 70} L{hx - 60},{cy - 110} L{hx - 20},{cy - 80} L{hx},{cy - 120} "
                    f"L{hx + 20},{cy - 80} L{hx + 60},{cy - 110} L{hx + 110},{cy - 70} "
                    f"C{hx + 40},{cy - 50} {hx - 40},{cy - 50} {hx - 110},{cy - 70} Z", **_st(P.GREEN))
        body = path(f"M{hx - 130},{cy - 70} C{hx - 150},{cy + 60} {hx - 40},{cy + 200} {hx},{cy + 200} "
                    f"C{hx + 40},{cy + 200} {hx + 150},{cy + 60} {hx + 130},{cy - 70} "
                    f"C{hx + 60},{cy - 90} {hx - 60},{cy - 90} {hx - 130},{cy - 70} Z", **st)
        return _handle(830, P.GREEN_DARK) + body + seeds + leaf
    if s == "cat":
        ears = "".join(path(f"M{hx + k * 120},{cy - 40} L{hx + k * 110},{cy - 150} L{hx + k * 40},{cy - 90} Z",
                            **st) for k in (-1, 1))
        face = (circle(hx - 46, cy + 10, 14, fill=P.OUTLINE) + circle(hx + 46, cy + 10, 14, fill=P.OUTLINE)
                + path(f"M{hx - 14},{cy + 40} L{hx + 14},{cy + 40} L{hx},{cy + 56} Z", fill=P.PINK)
                + path(f"M{hx - 70},{cy + 50} L{hx - 140},{cy + 40} M{hx - 70},{cy + 66} L{hx - 140},{cy + 76} "
                       f"M{hx + 70},{cy + 50} L{hx + 140},{cy + 40} M{hx + 70},{cy + 66} L{hx + 140},{cy + 76}",
                       fill="none", stroke=P.OUTLINE, stroke_width=5, stroke_linecap="round"))
        return _handle(810, look.dark) + ears + ellipse(hx, cy + 20, 140, 120, **st) + face
    if s == "basket":
        weave = "".join(path(f"M{hx - 130},{cy - 40 + k * 44} L{hx + 130},{cy - 40 + k * 44}", stroke=look.dark,
                             stroke_width=6) for k in range(5))
        ribs = "".join(path(f"M{hx + k * 40},{cy - 60} L{hx + k * 34},{cy + 150}", stroke=look.dark, stroke_width=5)
                       for k in range(-3, 4))
        d = (f"M{hx - 150},{cy - 70} L{hx + 150},{cy - 70} L{hx + 110},{cy + 160} L{hx - 110},{cy + 160} Z")
        body = path(d, **_st(fill)) + group(weave + ribs, clip_path=doc.clip(path(d)))
        flowers = "".join(circle(hx + x, cy - 74, 24, **_st(c, 4)) for x, c in ((-80, P.PINK), (0, P.SUN), (80, P.SKY)))
        return _handle(800, look.dark) + body + flowers
    if s == "clutch":
        pearls = "".join(circle(hx + 70 * math.cos(math.radians(a)), 800 - 90 * math.sin(math.radians(a)), 13,
                                **_st(P.WHITE, 3)) for a in range(0, 181, 20))
        body = rect(hx - 160, cy - 60, 320, 150, 36, **st)
        flap = path(f"M{hx - 160},{cy - 40} L{hx},{cy + 40} L{hx + 160},{cy - 40} L{hx + 160},{cy - 24} "
                    f"C{hx + 160},{cy - 50} {hx + 140},{cy - 60} {hx + 124},{cy - 60} L{hx - 124},{cy - 60} "
                    f"C{hx - 140},{cy - 60} {hx - 160},{cy - 50} {hx - 160},{cy - 24} Z", **_st(look.light))
        return pearls + body + flap + path(rounded_star(hx, cy + 40, 26, 12), **_st(P.PINK, 4))
    if s == "tote":
        d = f"M{hx - 130},{cy - 80} L{hx + 130},{cy - 80} L{hx + 150},{cy + 150} L{hx - 150},{cy + 150} Z"
        bands = "".join(rect(hx - 200, cy - 80 + k * 46, 400, 46, fill=c) for k, c in
                        enumerate((P.CORAL, P.SUN, P.GREEN, P.SKY, P.LILAC)))
        return (_handle(800, look.dark) + path(d, fill=P.WHITE) + group(bands, clip_path=doc.clip(path(d)))
                + path(d, fill="none", stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round"))
    if s == "shell":
        ribs = "".join(path(f"M{hx},{cy + 140} L{hx + 150 * math.cos(math.radians(a))},"
                            f"{cy + 140 - 200 * math.sin(math.radians(a))}", stroke=look.dark, stroke_width=5)
                       for a in range(30, 151, 20))
        d = (f"M{hx - 150},{cy + 60} C{hx - 170},{cy - 90} {hx + 170},{cy - 90} {hx + 150},{cy + 60} "
             f"L{hx + 40},{cy + 140} L{hx - 40},{cy + 140} Z")
        return (_handle(830, look.dark) + path(d, **st) + group(ribs, clip_path=doc.clip(path(d)))
                + circle(hx, cy + 140, 20, **_st(P.WHITE, 4)))
    raise ValueError(f"purse shape {s!r}")


# --- shoes -------------------------------------------------------------------------

# Shoe kinds: "maryjane", "sneaker", "rainboot", "ballet", "sandal", "hightop", "slipper", "boot", "glitter", "clog".
Shoes = Item
SHOES = {
    1: Shoes("maryjane", P.PINK_LIGHT, P.PINK, P.PINK_DARK),
    2: Shoes("sneaker", "#ff9a9a", "#e8323c", "#a01420"),
    3: Shoes("rainboot", P.SUN_LIGHT, P.SUN, P.SUN_DARK),
    4: Shoes("ballet", P.LILAC_LIGHT, P.LILAC, P.LILAC_DARK),
    5: Shoes("sandal", P.SKY_LIGHT, P.SKY, P.SKY_DARK),
    6: Shoes("hightop", P.MINT_LIGHT, P.MINT, P.MINT_DARK),
    7: Shoes("slipper", P.WHITE, "#f4eefa", "#b8aec8"),
    8: Shoes("boot", P.WOOD, P.WOOD_DARK, "#8a5230"),
    9: Shoes("glitter", "#f4f4ff", "#c8cce0", "#7e84a0"),
    10: Shoes("clog", "#ffc9c4", P.CORAL, P.CORAL_DARK),
}


def _shoe(doc, look, s):
    """One shoe on the foot of side s (-1 her right, picture left), foot-local coordinates."""
    fill = doc.linear([(0, look.light), (0.5, look.main), (1, look.dark)])
    st = _st(fill)
    toe = f"M-66,-4 C-66,-52 66,-52 66,-4 C66,44 40,58 0,58 C-40,58 -66,44 -66,-4 Z"
    sole = path("M-68,34 C-60,66 60,66 68,34 L66,52 C50,74 -50,74 -66,52 Z", **_st(P.WHITE, 4))
    st_ = look.kind
    if st_ == "maryjane":
        return (path(toe, **st) + path("M-58,-26 L58,-26", stroke=P.OUTLINE, stroke_width=18, stroke_linecap="round")
                + path("M-58,-26 L58,-26", stroke=look.dark, stroke_width=10, stroke_linecap="round")
                + circle(s * 40, -26, 10, **_st(P.WHITE, 3)))
    if st_ == "sneaker":
        laces = path("M-30,-30 L30,-14 M30,-30 L-30,-14 M-26,-6 L26,6 M26,-6 L-26,6", fill="none", stroke=P.WHITE,
                     stroke_width=6, stroke_linecap="round")
        return path("M-64,-70 L64,-70 L66,20 C60,56 -60,56 -66,20 Z", **st) + sole + laces
    if st_ == "rainboot":
        return (path("M-60,-300 L60,-300 L64,10 C64,50 -64,50 -64,10 Z", **st) + sole
                + rect(-66, -312, 132, 34, 14, **_st(look.dark)) + circle(0, -180, 20, fill=P.WHITE, opacity=0.8))
    if st_ == "ballet":
        ribbons = path("M-40,-40 L40,-150 M40,-40 L-40,-150 M-40,-150 L40,-240 M40,-150 L-40,-240", fill="none",
                       stroke=look.dark, stroke_width=9, stroke_linecap="round")
        return ribbons + path(toe, **st) + path("M-30,-30 Q0,-12 30,-30", fill="none", stroke=look.dark,
                                                stroke_width=6) + ellipse(0, -30, 14, 10, **_st(P.PINK, 3))
    if st_ == "sandal":
        straps = "".join(path(f"M-62,{y} L62,{y}", stroke=P.OUTLINE, stroke_width=20, stroke_linecap="round")
                         + path(f"M-62,{y} L62,{y}", stroke=look.main, stroke_width=12, stroke_linecap="round")
                         for y in (-40, 6))
        return straps + path("M-68,38 C-60,70 60,70 68,38 L66,56 C50,78 -50,78 -66,56 Z", **st) + circle(
            s * 46, -40, 10, **_st(P.SUN, 3))
    if st_ == "hightop":
        return (path("M-62,-150 L62,-150 L66,20 C60,56 -60,56 -66,20 Z", **st) + sole
                + path(rounded_star(s * 20, -70, 30, 14), **_st(P.SUN, 4))
                + rect(-64, -160, 128, 26, 10, **_st(P.WHITE, 4)))
    if st_ == "slipper":
        return (path(toe, **st) + circle(0, -40, 30, **_st(P.PINK_LIGHT, 4)) + circle(-10, -50, 9, fill=P.WHITE))
    if st_ == "boot":
        return (path("M-60,-230 L60,-230 L66,10 C66,50 -66,50 -66,10 Z", **st) + sole
                + path("M-60,-230 L-40,-190 L-20,-230 L0,-190 L20,-230 L40,-190 L60,-230", fill="none",
                       stroke=look.dark, stroke_width=6) + path(rounded_star(0, -110, 30, 14), **_st(P.SUN, 4)))
    if st_ == "glitter":
        dots = "".join(circle(x, y, 5, fill=P.WHITE) for x, y in ((-40, 0), (-10, -20), (20, 6), (44, -14), (0, 30),
                                                                    (-30, 30), (36, 30)))
        bow = (path("M0,-36 C-30,-66 -64,-56 -56,-30 C-50,-6 -24,-14 0,-36 Z", **_st(P.PINK, 4))
               + path("M0,-36 C30,-66 64,-56 56,-30 C50,-6 24,-14 0,-36 Z", **_st(P.PINK, 4)))
        return path(toe, **st) + dots + bow
    if st_ == "clog":
        petals = "".join(circle(12 * math.cos(math.radians(a)), -20 + 12 * math.sin(math.radians(a)), 11,
                                **_st(P.WHITE, 3)) for a in range(0, 360, 72))
        return (path("M-70,-40 C-70,-70 70,-70 70,-40 L70,30 C70,70 -70,70 -70,30 Z", **st)
                + rect(-72, 36, 144, 34, 12, **_st(P.WOOD)) + petals + circle(0, -20, 8, fill=P.SUN))
    raise ValueError(f"shoe style {st_!r}")


SHOE_SCALE = 1.2
# How far above the sole each style reaches (girl units, before SHOE_SCALE).
SHOE_TOP = {"rainboot": 312, "boot": 240, "ballet": 250, "hightop": 170}


def shoes(doc, n, spread=girl.FOOT_X + 6):
    """Pair n on her two feet (girl space); `spread` is each shoe's distance from her middle."""
    look = SHOES[n]
    return "".join(group(_shoe(doc, look, s), transform=f"translate({num(s * spread)} {girl.SOLE_Y - 50}) "
                                                        f"scale({SHOE_SCALE})")
                   for s in (-1, 1))


def shoes_box(n, spread):
    """The girl-space box (x0, y0, x1, y1) a pair drawn with `spread` fills."""
    top = SHOE_TOP.get(SHOES[n].kind, 80)
    half = spread + 75 * SHOE_SCALE
    return -half, girl.SOLE_Y - 50 - top * SHOE_SCALE, half, girl.SOLE_Y - 50 + 78 * SHOE_SCALE


# --- the layers on the girl -----------------------------------------------------------

def body_picture(doc):
    _on_girl(doc, BODY_AT, girl.full_body(doc))


def eye_whites_picture(doc):
    _on_girl(doc, EYE_WHITE_AT, girl.eye_whites())


def brows_picture(doc):
    _on_girl(doc, BROWS_AT, girl.brows())


def _layer(layer, n):
    def draw(doc):
        x, y, s = placement(doc, LAYER_AT[layer])
        if layer == 1:
            _on_girl(doc, LAYER_AT[layer], dress(doc, n))
        elif layer == 2:
            # her fingers close over the handle, so the hand is drawn again on top, cut
            # across the wrist on a whole pixel of this picture
            cut = (round(x + s * girl.WRIST_X) - x) / s
            _on_girl(doc, LAYER_AT[layer], purse(doc, n) + girl.held_hand(doc, cut))
        elif layer == 3:
            _on_girl(doc, LAYER_AT[layer], shoes(doc, n))
        elif layer == 4:
            doc.add(looks.earrings(doc, n, x, y, s))
        elif layer == 5:
            doc.add(looks.hair(doc, n, x, y, s, part="front"))
        elif layer == 6:
            doc.add(looks.hair(doc, n, x, y, s, part="back", cutout=girl.head_silhouette()))
        elif layer == 7:
            doc.add(looks.eyeshadow(doc, n, x, y, s))
        elif layer == 8:
            doc.add(looks.lips(doc, n, x, y, s))
        elif layer == 9:
            doc.add(looks.irises(doc, n, x, y, s))
        elif layer == 10:
            doc.add(looks.lashes(doc, n, x, y, s))
    return draw


# --- thumbnails and tabs -------------------------------------------------------------

CARD_COLOURS = [(P.PINK_LIGHT, "#ffe6f2"), (P.SUN_LIGHT, "#fff8dc"), (P.MINT_LIGHT, "#eafff8"),
                (P.SKY_LIGHT, "#eef7ff"), (P.LILAC_LIGHT, "#f4efff")]


def _fit(body, box, cx, cy, size):
    """Girl-space drawing `body` whose extent is box = (x0, y0, x1, y1), scaled to fill
    a size x size square centred on (cx, cy)."""
    x0, y0, x1, y1 = box
    s = size / max(x1 - x0, y1 - y0)
    tx, ty = cx - s * (x0 + x1) / 2, cy - s * (y0 + y1) / 2
    return group(body, transform=f"translate({num(tx)} {num(ty)}) scale({num(s)})")


def _thumb_card(doc, j):
    top, bottom = CARD_COLOURS[(j - 1) % len(CARD_COLOURS)]
    doc.add(card(doc, 3, 3, doc.width - 6, doc.height - 6, 18, bottom, top, border_w=5))


def _thumb(t, j):
    def draw(doc):
        w = doc.width
        _thumb_card(doc, j)
        c, size = w / 2, w * 0.8
        if t == 1:
            look = DRESSES[j]
            doc.add(_fit(dress(doc, j), (-look.flare - 40, 330, look.flare + 40, look.hem + 50), c, c, size))
        elif t == 2:
            hx, hy = girl.PURSE_HAND
            doc.add(_fit(purse(doc, j), (hx - 190, hy - 70, hx + 190, 1120), c, c, size))
        elif t == 3:
            doc.add(_fit(girl.feet(80) + shoes(doc, j, 80), shoes_box(j, 80), c, c, size))
        elif t == 4:
            doc.add(looks.thumb(doc, "earring", j, c, c, size))
        elif t == 5:
            s = size / 600
            face = _tiny_face(doc)
            doc.add(group(face, transform=girl.place(c, c + 40 * s, s)))
            doc.add(looks.hair(doc, j, c, c + 40 * s, s, part="front"))
        elif t == 6:
            s = size / 760
            y = c - 40 * s
            doc.add(looks.hair(doc, j, c, y, s, part="back"))
            doc.add(group(_tiny_face(doc), transform=girl.place(c, y, s)))
    return draw


def _tiny_face(doc):
    """A face with simple eyes and a smile, for the hair thumbnails."""
    return (girl.face(doc) + "".join(circle(side * girl.EYE_X, 10, 30, fill=P.OUTLINE)
                                     + circle(side * girl.EYE_X - 9, 0, 10, fill=P.WHITE) for side in (-1, 1))
            + path("M-40,150 Q0,176 40,150", fill="none", stroke=P.LIPS_DARK, stroke_width=8, stroke_linecap="round"))


TAB_FAMILIES = ["pink", "sun", "mint", "sky", "lilac", "coral"]


def _tab(t):
    def draw(doc):
        parts, cx, cy, r = round_button(doc, doc.width, TAB_FAMILIES[t - 1])
        doc.add(*parts)
        size = 2 * r * 0.92
        if t == 1:
            look = DRESSES[1]
            icon = _fit(dress(doc, 1), (-look.flare - 20, 340, look.flare + 20, look.hem + 40), cx, cy, size)
        elif t == 2:
            hx, hy = girl.PURSE_HAND
            icon = _fit(purse(doc, 1), (hx - 170, hy - 80, hx + 170, 1140), cx, cy, size)
        elif t == 3:
            icon = _fit(shoes(doc, 3, 80), shoes_box(3, 80), cx, cy, size * 0.9)
        elif t == 4:
            icon = looks.thumb(doc, "earring", 4, cx, cy, size)
        elif t == 5:
            s = size / 560
            icon = (group(_tiny_face(doc), transform=girl.place(cx, cy + 30 * s, s))
                    + looks.hair(doc, 1, cx, cy + 30 * s, s, part="front"))
        else:
            s = size / 820
            y = cy - 60 * s
            icon = (looks.hair(doc, 4, cx, y, s, part="back")
                    + group(_tiny_face(doc), transform=girl.place(cx, y, s)))
        doc.add(group(icon, clip_path=doc.clip(circle(cx, cy, r))))
    return draw


# --- the room ----------------------------------------------------------------------

def background(doc):
    w, h = doc.width, doc.height
    doc.add(rect(0, 0, w, h, fill=doc.linear([(0, "#ffe3f1"), (0.7, "#f6e0ff"), (1, "#ead6ff")])))
    for k in range(0, 14):
        doc.add(rect(k * 60, 0, 28, 780, fill=P.WHITE, opacity=0.35))
    # a rail of little hangers along the top
    doc.add(path("M30,96 L738,96", stroke=P.OUTLINE, stroke_width=12, stroke_linecap="round"))
    doc.add(path("M30,96 L738,96", stroke=P.SUN, stroke_width=6, stroke_linecap="round"))
    for k, colour in enumerate((P.SKY, P.MINT, P.SUN, P.LILAC, P.CORAL)):
        x = 110 + k * 30
        doc.add(path(f"M{x},96 Q{x},84 {x + 8},84", fill="none", stroke=P.OUTLINE, stroke_width=4))
        doc.add(path(f"M{x - 20},110 L{x + 20},110 L{x + 26},210 L{x - 26},210 Z", **_st(colour, 4)))
    # curtains at both sides
    for s, x in ((1, 0), (-1, w)):
        d = (f"M{x},0 L{x + s * 90},0 C{x + s * 60},200 {x + s * 120},420 {x + s * 40},640 "
             f"C{x + s * 30},700 {x + s * 10},740 {x},760 Z")
        doc.add(path(d, **_st(doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)]))))
        doc.add(path(f"M{x + s * 30},0 C{x + s * 20},200 {x + s * 60},420 {x + s * 20},640", fill="none",
                     stroke=P.PINK_DARK, stroke_width=5, opacity=0.5))
    # the floor and a round rug where she stands
    doc.add(rect(-10, 780, w + 20, h - 770, fill=doc.linear([(0, P.WOOD), (1, P.WOOD_DARK)]), stroke=P.OUTLINE,
                 stroke_width=6))
    for k in range(1, 6):
        doc.add(path(f"M0,{780 + k * 48} L{w},{780 + k * 48}", stroke=P.WOOD_DARK, stroke_width=3, opacity=0.6))
    rug_y = h - (CONTAINER[1] + 150)
    doc.add(soft_shadow(doc, EYES[0], rug_y + 14, 250, 50, opacity=0.25))
    doc.add(ellipse(EYES[0], rug_y, 250, 56, **_st(doc.radial([(0, P.LILAC_LIGHT), (1, P.LILAC)]))))
    doc.add(ellipse(EYES[0], rug_y, 210, 40, fill="none", stroke=P.WHITE, stroke_width=5, stroke_dasharray="4 14",
                    stroke_linecap="round", opacity=0.9))
    doc.add(twinkles([(150, 300, 34), (620, 260, 28), (100, 560, 24), (680, 520, 30), (560, 120, 22)]))


def recipes():
    table = {
        "dressup_bg.png": background,
        "dressup__Body.png": body_picture,
        "dressup_eye__White-part.png": eye_whites_picture,
        "dressup_Eye-Bro.png": brows_picture,
    }
    for t in range(1, 7):
        table[f"P3_panel_thumb_{t}.png"] = _tab(t)
        for j in range(1, COUNT + 1):
            table[f"P3_panel_{t}_{j}.png"] = _thumb(t, j)
    for layer in range(1, 11):
        for j in range(1, COUNT + 1):
            table[f"P3_char_item_{layer}_{j}.png"] = _layer(layer, j)
    return table


RECIPES = recipes()
