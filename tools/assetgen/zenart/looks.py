"""The look catalogue: what item N of each kind looks like, one definition for every
screen that shows it. Hair style N and earring N are the same drawing on the makeup
table and in the dress-up wardrobe, only placed and scaled for each picture.

Every drawing is made in girl space (girl.py: the origin midway between the eyes,
y downwards) and placed with (x, y, scale): girl space's origin lands on the picture
point (x, y), and one girl unit becomes `scale` pixels. Items are numbered 1 to 10.

    hair(doc, n, x, y, scale, part="whole", cutout="")   part: "back", "front", "whole"
    earrings(doc, n, x, y, scale)                        both, hanging from the ear lobes
    earring(doc, n, x, y, scale)                         one, its hook at (x, y)
    irises(doc, n, x, y, scale)       eye colour, inside the eye whites
    eyeshadow(doc, n, x, y, scale)    colour on both upper lids
    lashes(doc, n, x, y, scale)       upper lid line and lashes
    lips(doc, n, x, y, scale)         lip colour and shape
    thumb(doc, kind, n, cx, cy, size) the item itself, filling a size x size box at (cx, cy)

`kind` is one of KINDS. Importing this module needs nothing but the art package."""
import math
from dataclasses import dataclass, field

from . import girl
from . import palette as P
from .svg import circle, ellipse, group, heart, num, path, rounded_star, sparkle

COUNT = 10
KINDS = ("hair", "earring", "iris", "eyeshadow", "lashes", "lips")
LINE = girl.LINE


def _placed(body, x, y, scale):
    return group(body, transform=girl.place(x, y, scale))


def _check(n):
    if not 1 <= n <= COUNT:
        raise ValueError(f"item {n} is not between 1 and {COUNT}")


def _mask(doc, *black):
    """A mask that hides what lies under the given shapes (drawn in the masked group's space)."""
    mid = doc._id("m")
    doc.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000">'
                    f'<rect x="-2000" y="-2000" width="4000" height="4000" fill="#ffffff"/>'
                    + "".join(black) + "</mask>")
    return f"url(#{mid})"


# --- hair ---------------------------------------------------------------------------

@dataclass(frozen=True)
class Hair:
    light: str
    main: str
    dark: str
    back: str           # "waves", "straight", "bob", "cap", "curls"
    front: str          # "locks", "blunt", "side", "middle", "pulled", "curls"
    extras: tuple = ()  # "pigtails", "buns", "topbun", "ponytail", "braids": all behind
    accent: str = P.PINK  # ties, clips and bows
    accessory: str = ""   # "bow", "stars", "hearts", "flowers", "tiara", "ribbon", "bobbles"


HAIR = {
    1: Hair(P.HAIR_LIGHT, P.HAIR, P.HAIR_DARK, "waves", "locks", accessory="bow"),
    2: Hair("#fff0b0", "#f5c842", "#c08a22", "cap", "blunt", ("pigtails",), P.SKY, "bobbles"),
    3: Hair("#5c5c7a", "#2c2c44", "#14141f", "bob", "side", (), P.CORAL, "stars"),
    4: Hair("#ff8a8a", "#d8323f", "#8a1626", "cap", "pulled", ("ponytail",), P.GREEN, "ribbon"),
    5: Hair(P.PINK_LIGHT, P.PINK, "#c0407c", "straight", "middle", (), P.SUN, "hearts"),
    6: Hair(P.LILAC_LIGHT, "#a184ee", "#5e40b4", "cap", "blunt", ("buns",), P.MINT, ""),
    7: Hair("#ffc27e", "#f08228", "#ad4e14", "curls", "curls", (), P.LILAC, "flowers"),
    8: Hair(P.SKY_LIGHT, "#62b0f2", "#2a6cb8", "cap", "middle", ("braids",), P.SUN, ""),
    9: Hair("#ffffff", "#e2e2ee", "#9c9cb4", "waves", "side", (), P.PINK, "flowers"),
    10: Hair(P.MINT_LIGHT, "#4ccaa2", "#1b8866", "cap", "pulled", ("topbun",), P.SUN, "tiara"),
}


def _fill(doc, look, vertical=True):
    if vertical:
        return doc.linear([(0, look.light), (0.45, look.main), (1, look.dark)])
    return doc.linear([(0, look.dark), (0.5, look.main), (1, look.dark)], x1=0, y1=0, x2=1, y2=0)


def _style(fill):
    return dict(fill=fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")


def _strands(look, d):
    return path(d, fill="none", stroke=look.dark, stroke_width=4, stroke_linecap="round", opacity=0.5)


def _back_shape(doc, look):
    # Every back starts inside girl.BACK_TOP, under the crown any front draws, and shows
    # only where it falls below and beside it.
    fill = _fill(doc, look)
    if look.back == "waves":
        return girl.back_hair(doc, look.main, look.light, dark=look.dark)
    if look.back == "curls":
        return _curl_cloud(doc, look, fill)
    top = girl.BACK_TOP
    shapes = {
        "straight": (top + "C236,-10 258,20 258,60 L258,420 Q206,446 150,420 C140,300 150,200 120,120 "
                     "L-120,120 C-150,200 -140,300 -150,420 Q-206,446 -258,420 L-258,60 C-258,20 -236,-10 -236,-50 Z",
                     "M226,40 L226,400 M-226,40 L-226,400"),
        "bob": (top + "C236,0 262,56 258,104 C256,134 246,150 230,156 Q184,172 120,138 L-120,138 "
                "Q-184,172 -230,156 C-246,150 -256,134 -258,104 C-262,56 -236,0 -236,-50 Z",
                "M232,20 C240,70 236,110 224,140 M-232,20 C-240,70 -236,110 -224,140"),
        # hair drawn back into buns, tails or braids: all of it under the crown
        "cap": (top + "C236,-30 226,-14 210,-8 L-210,-8 C-226,-14 -236,-30 -236,-50 Z", ""),
    }
    d, strands = shapes[look.back]
    return path(d, **_style(fill)) + (_strands(look, strands) if strands else "")


def _curl_points(cx, cy, rx, ry, n, start, end):
    for k in range(n):
        a = math.radians(start + (end - start) * k / (n - 1))
        yield cx + rx * math.cos(a), cy + ry * math.sin(a)


def _curl_cloud(doc, look, fill):
    """Round curls framing the face down to the jaw; they start at the temples, under the crown."""
    pts = list(_curl_points(0, -10, 262, 272, 13, 200, -20))
    outline = "".join(circle(x, y, 66, fill=P.OUTLINE) for x, y in pts)
    body = "".join(circle(x, y, 61, fill=fill) for x, y in pts)
    core = path(girl.BACK_TOP + "C236,80 150,250 0,262 C-150,250 -236,80 -236,-50 Z", fill=look.main,
                stroke=P.OUTLINE, stroke_width=LINE)
    shine = "".join(path(f"M{num(x - 30)},{num(y - 20)} Q{num(x)},{num(y - 44)} {num(x + 28)},{num(y - 22)}",
                         fill="none", stroke=look.light, stroke_width=7, stroke_linecap="round", opacity=0.8)
                    for x, y in pts[::2])
    return outline + core + body + shine


# The hairline of each front, from the right temple tip across the forehead to the left one,
# inside the face all the way, so no back shows between a front and the face.
HAIRLINES = {
    "blunt": "L192,-8 C188,-40 178,-76 150,-118 L-150,-118 C-178,-76 -188,-40 -192,-8 L-206,-4 Z",
    "side": "L192,-8 C190,-50 172,-100 136,-136 C70,-144 -70,-126 -176,-56 C-186,-36 -190,-20 -192,-8 L-206,-4 Z",
    "middle": "L192,-8 C188,-50 150,-128 0,-166 C-150,-128 -188,-50 -192,-8 L-206,-4 Z",
    "pulled": "L192,-8 C188,-80 132,-176 0,-186 C-132,-176 -188,-80 -192,-8 L-206,-4 Z",
}


def _front_shape(doc, look):
    fill = doc.linear([(0, look.light), (0.6, look.main), (1, look.main)])
    if look.front == "locks":
        return girl.fringe(doc, look.main, look.light, look.dark)
    if look.front == "curls":
        return _front_curls(doc, look, fill)
    lines = {
        "blunt": "M-120,-226 L-120,-116 M-40,-252 L-40,-116 M40,-252 L40,-116 M120,-226 L120,-116",
        "side": "M120,-220 C40,-180 -60,-140 -150,-80 M60,-246 C0,-200 -80,-160 -120,-130",
        "middle": "M0,-256 L0,-170 M-60,-236 C-110,-190 -160,-110 -180,-40 M60,-236 C110,-190 160,-110 180,-40",
        "pulled": "M-100,-246 C-60,-210 -20,-200 0,-196 M100,-246 C60,-210 20,-200 0,-196 "
                  "M-150,-196 C-90,-210 -40,-206 0,-190",
    }
    sides = "M-226,-130 C-218,-90 -216,-56 -218,-28 M226,-130 C218,-90 216,-56 218,-28"
    shine = path("M-150,-170 C-100,-225 80,-235 140,-180", fill="none", stroke=P.WHITE, stroke_width=14,
                 stroke_linecap="round", opacity=0.35)
    return (path(girl.crown(HAIRLINES[look.front]), **_style(fill)) + _strands(look, lines[look.front] + " " + sides)
            + shine)


def _front_curls(doc, look, fill):
    """A crown of round curls, a row of them over the forehead; the lowest stop above the ears."""
    rim = list(_curl_points(0, -60, 206, 192, 11, 180, 360))
    fringe = list(_curl_points(0, -40, 186, 160, 9, 190, 350))
    base = path(girl.crown(HAIRLINES["middle"]), **_style(fill))
    curls = rim + fringe
    return (base + "".join(circle(x, y, 46, fill=P.OUTLINE) for x, y in curls)
            + "".join(circle(x, y, 41, fill=fill) for x, y in curls)
            + "".join(path(f"M{num(x - 20)},{num(y - 10)} Q{num(x)},{num(y - 30)} {num(x + 20)},{num(y - 12)}",
                           fill="none", stroke=look.light, stroke_width=6, stroke_linecap="round")
                      for x, y in curls))


def _pigtails(doc, look):
    fill = _fill(doc, look)
    out = []
    for s in (-1, 1):
        out.append(path(f"M{210 * s},-80 C{300 * s},-100 {360 * s},0 {350 * s},110 C{344 * s},190 {300 * s},250 "
                        f"{282 * s},300 C{262 * s},230 {244 * s},150 {236 * s},60 Z", **_style(fill)))
        out.append(_strands(look, f"M{256 * s},-40 C{300 * s},40 {300 * s},140 {286 * s},240"))
    return "".join(out)


def _buns(doc, look):
    fill = doc.radial([(0, look.light), (0.6, look.main), (1, look.dark)], cx=0.4, cy=0.35, r=0.7)
    return "".join(circle(150 * s, -236, 84, **_style(fill))
                   + _strands(look, f"M{150 * s - 50},-254 Q{150 * s},-304 {150 * s + 50},-254 "
                                    f"M{150 * s - 40},-214 Q{150 * s},-254 {150 * s + 40},-214")
                   for s in (-1, 1))


def _topbun(doc, look):
    fill = doc.radial([(0, look.light), (0.6, look.main), (1, look.dark)], cx=0.4, cy=0.35, r=0.7)
    return (circle(0, -330, 96, **_style(fill))
            + _strands(look, "M-60,-342 Q0,-402 60,-342 M-50,-302 Q0,-352 50,-302"))


def _ponytail(doc, look):
    fill = _fill(doc, look)
    return (path("M150,-210 C280,-250 350,-160 340,-20 C332,100 296,220 318,330 C250,280 236,160 250,40 "
                 "C258,-60 240,-140 170,-160 Z", **_style(fill))
            + _strands(look, "M250,-170 C310,-100 300,40 280,200"))


def _braids(doc, look):
    # they hang from behind the ears, so earrings show over them
    fill = doc.radial([(0, look.light), (0.6, look.main), (1, look.dark)], cx=0.4, cy=0.35, r=0.7)
    out = []
    for s in (-1, 1):
        for k in range(7):
            y = 40 + k * 52
            out.append(ellipse(218 * s, y, 40 - k * 2, 32, **_style(fill)))
        out.append(circle(218 * s, 402, 16, fill=look.accent, stroke=P.OUTLINE, stroke_width=4))
        out.append(path(f"M{218 * s},412 L{198 * s},446 L{238 * s},446 Z", **_style(fill)))
    return "".join(out)


EXTRAS = {"pigtails": _pigtails, "buns": _buns, "topbun": _topbun, "ponytail": _ponytail, "braids": _braids}


def _accent_style(look):
    return dict(fill=look.accent, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")


def _accessory(doc, look):
    st = _accent_style(look)
    kind = look.accessory
    if kind == "bow":
        return girl.headband(doc) + girl.bow(doc, 150, -205, 0.95)
    if kind == "bobbles":
        return "".join(circle(222 * s, -66, 22, **st) + circle(222 * s - 6, -72, 7, fill=P.WHITE, opacity=0.8)
                       for s in (-1, 1))
    if kind == "stars":
        return path(rounded_star(150, -150, 40, 19), **st) + path(rounded_star(176, -80, 26, 12), **st)
    if kind == "hearts":
        return "".join(path(heart(x, y, 56), **st) for x, y in ((-170, -110), (170, -110)))
    if kind == "ribbon":
        return (ellipse(196, -196, 30, 20, transform="rotate(-30 196 -196)", **st)
                + path("M196,-196 C230,-250 280,-240 262,-200 Z M196,-196 C250,-180 260,-140 226,-140 Z", **st))
    if kind == "flowers":
        out = []
        for k, (x, y) in enumerate(_curl_points(0, -20, 214, 226, 7, 200, 340)):
            petals = "".join(circle(x + 15 * math.cos(math.radians(a)), y + 15 * math.sin(math.radians(a)), 13,
                                    **st) for a in range(0, 360, 72))
            out.append(petals + circle(x, y, 10, fill=P.SUN, stroke=P.OUTLINE, stroke_width=3))
        return "".join(out)
    if kind == "tiara":
        gold = doc.linear([(0, P.SUN_LIGHT), (1, P.SUN_DARK)])
        return (path("M-120,-208 L-96,-290 L-52,-236 L0,-316 L52,-236 L96,-290 L120,-208 Q0,-236 -120,-208 Z",
                     fill=gold, stroke=P.OUTLINE, stroke_width=5, stroke_linejoin="round")
                + circle(0, -262, 16, fill=P.PINK, stroke=P.OUTLINE, stroke_width=3)
                + circle(-96, -258, 10, fill=P.SKY, stroke=P.OUTLINE, stroke_width=3)
                + circle(96, -258, 10, fill=P.SKY, stroke=P.OUTLINE, stroke_width=3))
    return ""


def hair_back(doc, n):
    """What of style n lies behind the head: its length, tails, buns and braids (girl space)."""
    _check(n)
    look = HAIR[n]
    behind = "".join(EXTRAS[e](doc, look) for e in look.extras)
    return behind + _back_shape(doc, look)


def hair_front(doc, n):
    """What of style n lies in front: the crown with its fringe, and its clips (girl space)."""
    _check(n)
    look = HAIR[n]
    return _front_shape(doc, look) + _accessory(doc, look)


def hair(doc, n, x, y, scale, part="whole", cutout=""):
    """Hair style n placed at (x, y, scale). `cutout`, flat shapes in girl space (for
    example girl.head_silhouette()), is left uncovered by the part behind the head, so
    one picture can be drawn over the face and still show it."""
    back = hair_back(doc, n) if part in ("back", "whole") else ""
    if back and cutout:
        back = group(back, mask=_mask(doc, cutout))
    front = hair_front(doc, n) if part in ("front", "whole") else ""
    if part not in ("back", "front", "whole"):
        raise ValueError(f"hair part {part!r}")
    return _placed(back + front, x, y, scale)


# --- earrings ----------------------------------------------------------------------

@dataclass(frozen=True)
class Earring:
    shape: str  # "heart", "hoop", "pearl", "star", "cherries", "diamond", "beads", "moon", "flower", "feather"
    colour: str
    light: str
    drop: float  # how far it hangs below its hook (girl units)
    extra: tuple = field(default_factory=tuple)


EARRINGS = {
    1: Earring("heart", P.PINK, P.PINK_LIGHT, 40),
    2: Earring("hoop", P.SUN, P.SUN_LIGHT, 92),
    3: Earring("pearl", "#f4f0ff", P.WHITE, 82),
    4: Earring("star", P.SKY_DARK, P.SKY_LIGHT, 100),
    5: Earring("cherries", P.CORAL_DARK, "#ffb0b0", 88),
    6: Earring("diamond", P.LILAC_DARK, P.LILAC_LIGHT, 110),
    7: Earring("beads", P.MINT, P.MINT_LIGHT, 115, (P.PINK, P.SUN, P.SKY, P.LILAC)),
    8: Earring("moon", "#c8cbe0", P.WHITE, 106),
    9: Earring("flower", P.PEACH, P.SUN_LIGHT, 72),
    10: Earring("feather", P.MINT_DARK, P.MINT_LIGHT, 160),
}

GOLD_WIRE = "#d99a2b"


def _hook():
    return circle(0, 0, 7, fill=P.SUN, stroke=P.OUTLINE, stroke_width=3)


def _chain(length):
    return (path(f"M0,4 L0,{length}", fill="none", stroke=P.OUTLINE, stroke_width=7, stroke_linecap="round")
            + path(f"M0,4 L0,{length}", fill="none", stroke=P.SUN, stroke_width=3, stroke_linecap="round"))


def _earring_body(doc, look):
    """One earring with its hook at the origin, hanging down (girl units)."""
    fill = doc.radial([(0, look.light), (0.6, look.colour), (1, look.colour)], cx=0.4, cy=0.35, r=0.7)
    st = dict(fill=fill, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    shine = lambda x, y, r: circle(x, y, r, fill=P.WHITE, opacity=0.8)  # noqa: E731
    s = look.shape
    if s == "heart":
        return path(heart(0, 18, 52), **st) + shine(-8, 8, 5)
    if s == "hoop":
        return (circle(0, 46, 44, fill="none", stroke=P.OUTLINE, stroke_width=15)
                + circle(0, 46, 44, fill="none", stroke=look.colour, stroke_width=9)
                + path("M-30,18 Q-40,34 -40,50", fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.8,
                       stroke_linecap="round"))
    if s == "pearl":
        return _chain(34) + _hook() + circle(0, 56, 24, **st) + shine(-8, 48, 7)
    if s == "star":
        return _chain(30) + _hook() + path(rounded_star(0, 62, 38, 18), **st) + shine(-8, 52, 5)
    if s == "cherries":
        stems = path("M0,2 C-6,20 -20,40 -22,60 M0,2 C6,24 16,40 20,66", fill="none", stroke=P.GREEN_DARK,
                     stroke_width=5, stroke_linecap="round")
        leaf = path("M0,2 C14,-8 30,-4 34,6 C20,12 8,10 0,2 Z", fill=P.GREEN, stroke=P.OUTLINE, stroke_width=3)
        return stems + leaf + circle(-22, 68, 18, **st) + circle(20, 74, 18, **st) + shine(-28, 62, 5) + shine(14, 68, 5)
    if s == "diamond":
        return _chain(20) + _hook() + path("M0,22 L24,58 L0,110 L-24,58 Z", **st) + path(
            "M0,22 L0,110 M-24,58 L24,58", fill="none", stroke=P.WHITE, stroke_width=3, opacity=0.6)
    if s == "beads":
        out = [_chain(100), _hook()]
        for k, colour in enumerate(look.extra):
            out.append(circle(0, 22 + k * 26, 13, fill=colour, stroke=P.OUTLINE, stroke_width=3.5))
            out.append(shine(-4, 18 + k * 26, 3.5))
        return "".join(out)
    if s == "moon":
        return _chain(18) + _hook() + path("M14,20 C-30,26 -40,92 8,104 C-40,112 -62,40 -18,18 C-6,14 6,16 14,20 Z",
                                          **st)
    if s == "flower":
        petals = "".join(circle(22 * math.cos(math.radians(a)), 34 + 22 * math.sin(math.radians(a)), 16, **st)
                         for a in range(-90, 270, 60))
        return _chain(14) + _hook() + petals + circle(0, 34, 12, fill=P.SUN, stroke=P.OUTLINE, stroke_width=3)
    if s == "feather":
        vane = path("M0,16 C26,40 30,100 0,150 C-30,100 -26,40 0,16 Z", **st)
        rib = path("M0,18 L0,160 M0,60 L16,44 M0,84 L18,70 M0,108 L16,96 M0,60 L-16,44 M0,84 L-18,70 M0,108 L-16,96",
                   fill="none", stroke=P.OUTLINE, stroke_width=3, stroke_linecap="round")
        return _chain(16) + _hook() + vane + rib + circle(0, 12, 9, fill=P.PINK, stroke=P.OUTLINE, stroke_width=3)
    raise ValueError(f"earring shape {s!r}")


def earring(doc, n, x, y, scale):
    """One earring n, its hook at the picture point (x, y)."""
    _check(n)
    return group(_earring_body(doc, EARRINGS[n]), transform=f"translate({num(x)} {num(y)}) scale({num(scale)})")


def earrings(doc, n, x, y, scale):
    """Both earrings n, hanging from the ear lobes of a girl placed at (x, y, scale)."""
    _check(n)
    body = "".join(group(_earring_body(doc, EARRINGS[n]), transform=f"translate({side * girl.EAR_X} {girl.LOBE_Y})")
                   for side in (-1, 1))
    return _placed(body, x, y, scale)


# --- eyes: iris colours, eyeshadow, lashes -----------------------------------------

@dataclass(frozen=True)
class Iris:
    light: str
    main: str
    dark: str
    mark: str  # the shape in it: "round", "star", "big", "ring", "heart", "twinkle", "petals", "moon", "dots", "rainbow"


IRISES = {
    1: Iris("#8fe6dc", P.IRIS, P.IRIS_DARK, "round"),
    2: Iris(P.SKY_LIGHT, P.SKY, P.SKY_DARK, "star"),
    3: Iris("#d8a070", "#8a5430", "#4e2a14", "big"),
    4: Iris("#b8f0a0", "#3fb44a", "#1c6e2a", "ring"),
    5: Iris(P.LILAC_LIGHT, "#9a6ef0", "#5a30b0", "heart"),
    6: Iris(P.PINK_LIGHT, P.PINK, "#b8306e", "twinkle"),
    7: Iris(P.SUN_LIGHT, "#f2b030", "#b06a10", "petals"),
    8: Iris("#f2f2f8", "#a8acc0", "#5e6278", "moon"),
    9: Iris("#8a9cff", "#3446b8", "#18205e", "dots"),
    10: Iris("#ffffff", P.CORAL, P.LILAC_DARK, "rainbow"),
}

PUPIL = "#20303a"


def _iris_body(doc, look):
    """One iris and its pupil at the eye's centre (eye space: the white is ellipse (0, 4) 50 x 56)."""
    if look.mark == "rainbow":
        fill = doc.radial([(0, P.SUN_LIGHT), (0.35, P.SUN), (0.55, P.MINT), (0.75, P.SKY), (1, P.LILAC_DARK)],
                          cx=0.5, cy=0.5, r=0.5)
    else:
        fill = doc.radial([(0, look.light), (0.55, look.main), (1, look.dark)], cx=0.5, cy=0.62, r=0.6)
    out = [circle(0, 14, 41, fill=fill, stroke=look.dark, stroke_width=3)]
    mark = look.mark
    if mark == "ring":
        out.append(circle(0, 14, 30, fill="none", stroke=look.dark, stroke_width=5, opacity=0.7))
    if mark == "petals":
        out += [ellipse(0, -8, 7, 14, fill=look.light, opacity=0.8, transform=f"rotate({a} 0 14)")
                for a in range(0, 360, 45)]
    if mark == "heart":
        out.append(path(heart(0, 16, 46), fill=PUPIL))
    elif mark == "big":
        out.append(circle(0, 14, 27, fill=PUPIL))
    elif mark != "rainbow":
        out.append(circle(0, 14, 20, fill=PUPIL))
    else:
        out.append(circle(0, 14, 17, fill=PUPIL))
    if mark == "star":
        out.append(path(rounded_star(-14, -2, 16, 7), fill=P.WHITE))
    elif mark == "twinkle":
        out.append(path(sparkle(-14, -2, 30), fill=P.WHITE) + path(sparkle(16, 30, 14), fill=P.WHITE))
    elif mark == "moon":
        out.append(path("M-4,-10 C-26,-8 -30,18 -12,26 C-30,22 -36,-4 -18,-12 Z", fill=P.WHITE))
    elif mark == "dots":
        out += [circle(x, y, r, fill=P.WHITE) for x, y, r in ((-15, -4, 9), (14, 2, 4), (-20, 30, 3), (20, 30, 5),
                                                              (4, 44, 3))]
    else:
        out.append(circle(-15, -4, 13, fill=P.WHITE))
    if mark not in ("twinkle", "dots"):
        out.append(circle(15, 30, 6, fill=P.WHITE, opacity=0.9))
    return "".join(out)


def _both_eyes(draw):
    return "".join(group(draw(side), transform=f"translate({side * girl.EYE_X} 0)") for side in (-1, 1))


def irises(doc, n, x, y, scale):
    """Eye colour n in both eyes, kept inside the eye whites."""
    _check(n)
    look = IRISES[n]
    clip = doc.clip(ellipse(0, 4, 48, 54))
    return _placed(_both_eyes(lambda side: group(_iris_body(doc, look), clip_path=clip)), x, y, scale)


@dataclass(frozen=True)
class Shadow:
    colours: tuple  # from the lid up
    shape: str      # "soft", "wing", "glitter", "stripes", "stars"


EYESHADOWS = {
    1: Shadow((P.PINK, P.PINK_LIGHT), "soft"),
    2: Shadow((P.SKY_DARK, P.SKY_LIGHT), "soft"),
    3: Shadow((P.LILAC_DARK, P.LILAC), "wing"),
    4: Shadow((P.MINT_DARK, P.MINT_LIGHT), "soft"),
    5: Shadow((P.SUN_DARK, P.SUN), "glitter"),
    6: Shadow((P.PINK_DARK, P.PINK_LIGHT), "stars"),
    7: Shadow((P.CORAL, P.SUN, P.MINT, P.SKY), "stripes"),
    8: Shadow(("#6a6478", "#b8b2c4"), "soft"),
    9: Shadow(("#e8602a", P.SUN), "wing"),
    10: Shadow((P.MINT_DARK, P.SKY), "stars"),
}


def _shadow_outline(shape, o):
    # above the lid, to below the brow; the outer corner is at +o
    if shape == "wing":
        return (f"M{-56 * o},10 C{-62 * o},-78 {30 * o},-100 {66 * o},-64 L{104 * o},-72 "
                f"C{84 * o},-40 {70 * o},-26 {58 * o},-8 Z")
    return f"M{-58 * o},10 C{-66 * o},-84 {52 * o},-104 {64 * o},-10 Z"


def _shadow_body(doc, look, side):
    o = side
    outline = _shadow_outline(look.shape, o)
    if look.shape == "stripes":
        bands = "".join(ellipse(0, 4, 58 + 9 * k, 64 + 9 * k, fill="none", stroke=c, stroke_width=10)
                        for k, c in enumerate(look.colours))
        body = group(bands, clip_path=doc.clip(path(outline)))
    else:
        stops = [(k / max(1, len(look.colours) - 1), c) for k, c in enumerate(look.colours)]
        fill = doc.linear(list(reversed([(1 - t, c) for t, c in stops])))
        body = path(outline, fill=fill, filter=doc.blur(2))
    if look.shape == "glitter":
        body += "".join(circle(x * o, y, 3, fill=P.WHITE) for x, y in ((-30, -50), (-6, -62), (20, -58), (40, -40),
                                                                       (-42, -28), (8, -44), (28, -30)))
    if look.shape == "stars":
        body += "".join(path(sparkle(x * o, y, 16), fill=P.WHITE) for x, y in ((-26, -56), (14, -62), (44, -40)))
    return body


def eyeshadow(doc, n, x, y, scale):
    """Eyeshadow n on both upper lids, leaving the eye whites free."""
    _check(n)
    look = EYESHADOWS[n]
    mask = _mask(doc, _both_eyes(lambda side: ellipse(0, 4, 50, 56, fill="#000000")))
    return _placed(group(_both_eyes(lambda side: _shadow_body(doc, look, side)), mask=mask), x, y, scale)


@dataclass(frozen=True)
class Lashes:
    colour: str
    style: str  # "two", "three", "liner", "row", "doll", "lower", "curl", "heart", "stars", "thick"


LASHES = {
    1: Lashes(P.OUTLINE, "two"),
    2: Lashes(P.OUTLINE, "three"),
    3: Lashes("#26263a", "liner"),
    4: Lashes(P.OUTLINE, "row"),
    5: Lashes(P.SKY_DARK, "doll"),
    6: Lashes(P.OUTLINE, "lower"),
    7: Lashes(P.LILAC_DARK, "curl"),
    8: Lashes(P.PINK_DARK, "heart"),
    9: Lashes("#26263a", "stars"),
    10: Lashes(P.MINT_DARK, "thick"),
}


def _lid(o, colour, width=9):
    return path(f"M{-53 * o},10 C{-50 * o},-52 {44 * o},-60 {57 * o},-10", fill="none", stroke=colour,
                stroke_width=width, stroke_linecap="round")


def _strokes(pairs, colour, width=6):
    d = " ".join(f"M{num(a)},{num(b)} L{num(c)},{num(d_)}" for a, b, c, d_ in pairs)
    return path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")


def _lash_body(look, side):
    o, c, st = side, look.colour, look.style
    if st == "two":
        return _lid(o, c) + _strokes([(48 * o, -28, 72 * o, -44), (55 * o, -10, 80 * o, -18)], c)
    if st == "three":
        return _lid(o, c) + _strokes([(36 * o, -40, 56 * o, -66), (50 * o, -26, 80 * o, -44),
                                      (56 * o, -8, 88 * o, -14)], c, 7)
    if st == "liner":
        return _lid(o, c, 14) + path(f"M{50 * o},-20 L{96 * o},-46 L{58 * o},-4 Z", fill=c, stroke=c,
                                     stroke_width=4, stroke_linejoin="round")
    if st == "row":
        pairs = []
        for k in range(7):
            t = k / 6
            x0 = (-40 + 92 * t) * o
            y0 = -46 + 30 * (2 * t - 1) ** 2 - 6
            pairs.append((x0, y0, x0 + 8 * o, y0 - 18))
        return _lid(o, c) + _strokes(pairs, c, 5)
    if st == "doll":
        pairs = [(x * o, y, x2 * o, y2) for x, y, x2, y2 in
                 ((-20, -50, -24, -80), (6, -54, 8, -88), (30, -46, 42, -80), (48, -28, 76, -54), (55, -10, 90, -24))]
        return _lid(o, c, 10) + _strokes(pairs, c, 7)
    if st == "lower":
        low = [(x * o, 56, x * o + 2 * o, 72) for x in (-24, -4, 16, 34)]
        return (_lid(o, c) + _strokes([(48 * o, -28, 72 * o, -44), (55 * o, -10, 80 * o, -18)], c)
                + _strokes(low, c, 5))
    if st == "curl":
        curls = "".join(path(f"M{x * o},{y} Q{(x + 10) * o},{y - 34} {(x + 30) * o},{y - 30} "
                             f"Q{(x + 34) * o},{y - 16} {(x + 22) * o},{y - 16}", fill="none", stroke=c,
                             stroke_width=6, stroke_linecap="round")
                        for x, y in ((10, -48), (40, -34), (54, -12)))
        return _lid(o, c) + curls
    if st == "heart":
        return (_lid(o, c, 10) + _strokes([(50 * o, -26, 70 * o, -40)], c)
                + path(heart(84 * o, -40, 30), fill=P.PINK, stroke=P.OUTLINE, stroke_width=3))
    if st == "stars":
        pairs = [(36 * o, -40, 52 * o, -62), (50 * o, -26, 74 * o, -42), (56 * o, -8, 80 * o, -14)]
        tips = "".join(path(rounded_star(x, y, 10, 4.5), fill=P.SUN, stroke=P.OUTLINE, stroke_width=2)
                       for _, _, x, y in pairs)
        return _lid(o, c) + _strokes(pairs, c) + tips
    if st == "thick":
        pairs = [(x * o, y, x2 * o, y2) for x, y, x2, y2 in
                 ((-6, -54, -10, -76), (18, -52, 22, -78), (38, -40, 54, -66), (52, -22, 82, -40), (56, -6, 90, -8))]
        return _lid(o, c, 13) + _strokes(pairs, c, 10)
    raise ValueError(f"lash style {st!r}")


def lashes(doc, n, x, y, scale):
    """Lash style n: the upper lid line of both eyes with its lashes."""
    _check(n)
    look = LASHES[n]
    return _placed(_both_eyes(lambda side: _lash_body(look, side)), x, y, scale)


# --- lips --------------------------------------------------------------------------

@dataclass(frozen=True)
class Lip:
    light: str
    main: str
    dark: str
    shape: str  # "smile", "full", "heart", "pout", "grin", "small", "bow", "wide", "gloss", "kiss"


LIPS = {
    1: Lip("#e0647c", "#c43f5e", "#9c2c48", "smile"),
    2: Lip("#ff6a6a", "#e02834", "#a01420", "full"),
    3: Lip("#ffb0a0", P.CORAL, P.CORAL_DARK, "grin"),
    4: Lip(P.LILAC_LIGHT, "#9a5ee0", "#5e2ca0", "bow"),
    5: Lip(P.PINK_LIGHT, P.PINK, P.PINK_DARK, "heart"),
    6: Lip(P.SUN_LIGHT, "#f59a30", "#c0661a", "gloss"),
    7: Lip("#d05a8a", "#8e1e52", "#5a0e32", "full"),
    8: Lip("#ffd4c0", P.PEACH, "#d88060", "kiss"),
    9: Lip("#ff9ad8", "#ff3aa8", "#b8106e", "pout"),
    10: Lip(P.SKY_LIGHT, P.SKY_DARK, "#2a5ea8", "wide"),
}


def _lip_body(doc, look):
    fill = doc.linear([(0, look.light), (0.5, look.main), (1, look.dark)])
    st = dict(fill=fill, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    gloss = lambda d: path(d, fill="none", stroke=P.WHITE, stroke_width=5, stroke_linecap="round",  # noqa: E731
                           opacity=0.75)
    shape = look.shape
    if shape == "smile":
        return (path("M-40,150 C-24,186 24,186 40,150 C16,160 -16,160 -40,150 Z", **st)
                + path("M-18,170 Q0,160 18,170 Q0,180 -18,170 Z", fill="#ff9aa8"))
    if shape in ("full", "gloss"):
        top = path("M-46,164 C-30,150 -16,144 0,152 C16,144 30,150 46,164 C20,166 -20,166 -46,164 Z", **st)
        bottom = path("M-46,164 C-30,192 30,192 46,164 C20,170 -20,170 -46,164 Z", **st)
        shine = gloss("M-20,178 Q0,184 20,178") + (gloss("M-28,156 L-14,152") if shape == "gloss" else "")
        return top + bottom + shine
    if shape == "heart":
        return path(heart(0, 166, 64), **st) + path("M-26,166 Q0,176 26,166", fill="none", stroke=look.dark,
                                                    stroke_width=4, stroke_linecap="round") + gloss("M-16,152 L-8,150")
    if shape == "pout":
        return (ellipse(0, 166, 24, 20, **st) + ellipse(0, 167, 9, 8, fill=look.dark)
                + gloss("M-12,154 Q-4,150 4,152"))
    if shape == "grin":
        return (path("M-50,150 C-34,196 34,196 50,150 C20,158 -20,158 -50,150 Z", **st)
                + path("M-40,156 C-20,162 20,162 40,156 L36,166 C16,170 -16,170 -36,166 Z", fill=P.WHITE))
    if shape == "small":
        return path("M-34,158 C-18,184 18,184 34,158 C12,166 -12,166 -34,158 Z", **st) + gloss("M-10,172 L10,172")
    if shape == "bow":
        top = path("M-44,166 C-30,148 -14,142 0,156 C14,142 30,148 44,166 Z", **st)
        bottom = path("M-44,166 C-24,190 24,190 44,166 Z", **st)
        return top + bottom + gloss("M-18,178 Q0,182 18,178")
    if shape == "kiss":
        top = path("M-26,166 C-18,152 -8,150 0,158 C8,150 18,152 26,166 Z", **st)
        bottom = path("M-26,166 C-14,184 14,184 26,166 Z", **st)
        return top + bottom + path(heart(50, 146, 28), fill=P.PINK, stroke=P.OUTLINE, stroke_width=3)
    if shape == "wide":
        return (path("M-56,158 C-30,184 30,184 56,158 C30,168 -30,168 -56,158 Z", **st)
                + path("M-56,158 C-30,150 30,150 56,158 C30,162 -30,162 -56,158 Z", **st)
                + "".join(path(sparkle(x, 172, 10), fill=P.WHITE) for x in (-24, 0, 24)))
    raise ValueError(f"lip shape {shape!r}")


def lips(doc, n, x, y, scale):
    """Lip colour and shape n on the mouth."""
    _check(n)
    return _placed(_lip_body(doc, LIPS[n]), x, y, scale)


# --- thumbnails --------------------------------------------------------------------

def _hair_thumb(doc, n, cx, cy, size):
    # a little head in the hair style, eyes and smile only: the style is what shows
    s = size / 640
    head = (girl.face(doc) + path("M-40,150 Q0,176 40,150", fill="none", stroke=P.LIPS_DARK, stroke_width=8,
                                  stroke_linecap="round")
            + "".join(circle(side * girl.EYE_X, 10, 30, fill=P.OUTLINE) + circle(side * girl.EYE_X - 9, 0, 10, fill=P.WHITE)
                      for side in (-1, 1)))
    y = cy - 10 * s
    return hair(doc, n, cx, y, s, part="back") + _placed(head, cx, y, s) + hair(doc, n, cx, y, s, part="front")


def _earring_thumb(doc, n, cx, cy, size):
    # the earring alone, as large as the box allows
    drop = EARRINGS[n].drop
    s = 0.8 * size / max(drop, 110)
    return earring(doc, n, cx, cy - drop * s / 2, s)


def _eye_thumb(kind):
    # one eye, large, wearing the item; the other parts at their first item
    def draw(doc, n, cx, cy, size):
        s = size / 165
        x, y = cx - (girl.EYE_X + 10) * s, cy + 6 * s  # the right-hand eye lands in the middle
        white = _placed(group(ellipse(0, 4, 50, 56, fill=P.WHITE, stroke=P.OUTLINE, stroke_width=4),
                              transform=f"translate({girl.EYE_X} 0)"), x, y, s)
        parts = [white]
        parts.append(irises(doc, n if kind == "iris" else 1, x, y, s))
        if kind == "eyeshadow":
            parts.append(eyeshadow(doc, n, x, y, s))
        parts.append(lashes(doc, n if kind == "lashes" else 1, x, y, s))
        clip = doc.clip(f'<rect x="{num(cx - size / 2)}" y="{num(cy - size / 2)}" width="{num(size)}" '
                        f'height="{num(size)}"/>')
        return group(*parts, clip_path=clip)
    return draw


def _lips_thumb(doc, n, cx, cy, size):
    s = size / 130
    return lips(doc, n, cx, cy - 166 * s, s)


THUMBS = {"hair": _hair_thumb, "earring": _earring_thumb, "iris": _eye_thumb("iris"),
          "eyeshadow": _eye_thumb("eyeshadow"), "lashes": _eye_thumb("lashes"), "lips": _lips_thumb}


def thumb(doc, kind, n, cx, cy, size):
    """Item n of the kind, drawn to fill a size x size box centred on (cx, cy)."""
    _check(n)
    if kind not in THUMBS:
        raise ValueError(f"no thumbnail for {kind!r}")
    return THUMBS[kind](doc, n, cx, cy, size)
