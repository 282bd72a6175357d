"""The makeup table: background, the two panels, the girl in separate layers, the
eight category icons and the 80 item layers with their thumbnails.

Every layer image is shown unscaled with its centre on a fixed design point (the
screen's numbers, repeated in LAYERS), so each is drawn with the girl placed where
those numbers put her: girl space's origin at the design point GIRL_AT, GIRL_SCALE
pixels per girl unit. Design points count y upwards from the bottom of the screen."""
import math

from . import girl, looks
from . import palette as P
from .shapes import card, round_button, soft_shadow, twinkles
from .svg import circle, ellipse, group, heart, num, path, rect, rounded_star, sparkle

GIRL_AT = (365, 648)  # midway between her eyes, in design points
GIRL_SCALE = 0.8
BODY_BOTTOM = 820     # girl-space y of the picture's bottom edge (below the screen)

# file -> (design point of the centre, size). Sizes are the manifest's.
LAYERS = {
    "makeup_Body.png": ((365, 455), (520, 920)),
    "makeup_White-part.png": ((365, 645), (220, 100)),
    "makeup_body_cloth.png": ((370, 100), (440, 560)),
    "makeup__Eye-Bro.png": ((370, 700), (220, 80)),
}
# category -> (design point of its layer, size of its images)
ITEM_LAYERS = {
    1: ((382, 510), (620, 952)),  # hair
    2: ((367, 648), (224, 104)),  # eye colour
    3: ((364, 656), (310, 160)),  # eyeshadow
    4: ((362, 660), (320, 160)),  # lashes
    5: ((365, 590), (300, 140)),  # blush
    6: ((370, 517), (140, 80)),   # lips
    7: ((368, 312), (220, 240)),  # necklace
    8: ((361, 487), (400, 220)),  # earrings
}
THUMB = 90
ICON = 150
SIDE_PANEL = (180, 720)
STRIP_VIEW = (1.2 * THUMB, 600)   # the thumbnail window: 1.2 x a thumbnail wide, 600 high
STRIP_AT = (0.7, 0.075)           # its lower-left corner, as fractions of the panel image


def girl_origin(centre, size):
    """Where girl space's origin falls in the pixels of an image shown centred on `centre`."""
    (cx, cy), (w, h) = centre, size
    return GIRL_AT[0] - cx + w / 2, cy - GIRL_AT[1] + h / 2


def _on_girl(centre, size, draw):
    """A recipe drawing `draw(doc, x, y, scale)` on the girl for an image at `centre`."""
    def recipe(doc):
        x, y = girl_origin(centre, size)
        doc.add(draw(doc, x, y, GIRL_SCALE))
    return recipe


def _in_girl_space(body_of):
    def draw(doc, x, y, s):
        return group(body_of(doc), transform=girl.place(x, y, s))
    return draw


# --- the girl's fixed layers --------------------------------------------------------

def _body(doc):
    skin = girl.shoulders_silhouette(BODY_BOTTOM, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=girl.LINE)
    return skin + girl.neck_shade(doc) + girl.bare_face(doc)


def _cloth(doc):
    return girl.shirt(doc, bottom=BODY_BOTTOM)


def _hair_cutout():
    return girl.head_silhouette() + girl.shoulders_silhouette(BODY_BOTTOM)


# --- blush and necklaces (only this screen shows them) ------------------------------

BLUSH = {
    1: (P.BLUSH, "soft"), 2: (P.CORAL, "oval"), 3: (P.PEACH, "dots"), 4: (P.PINK, "heart"),
    5: (P.SUN_DARK, "star"), 6: (P.LILAC, "oval"), 7: (P.CORAL_DARK, "freckles"), 8: ("#ff9a5a", "sun"),
    9: (P.PINK_DARK, "stripes"), 10: (P.PINK, "glitter"),
}


def _blush_body(doc, n, side):
    colour, shape = BLUSH[n]
    x, y = side * 128, 98
    if shape == "soft":
        return ellipse(x, y, 44, 28, fill=colour, opacity=0.7, filter=doc.blur(7))
    if shape == "dots":
        return "".join(circle(x + dx, y + dy, 11, fill=colour, opacity=0.85) for dx, dy in ((-24, 4), (0, -10), (24, 4)))
    if shape == "oval":
        return ellipse(x, y, 50, 22, fill=colour, opacity=0.75, filter=doc.blur(4))
    if shape == "heart":
        return path(heart(x, y, 64), fill=colour, opacity=0.8, filter=doc.blur(1.5))
    if shape == "star":
        return path(rounded_star(x, y, 36, 17), fill=colour, opacity=0.85, filter=doc.blur(1.5))
    if shape == "freckles":
        dots = "".join(circle(x + dx, y + dy, 5, fill="#b0604a", opacity=0.8)
                       for dx, dy in ((-22, -8), (0, -14), (22, -6), (-10, 8), (12, 10)))
        return ellipse(x, y, 42, 26, fill=colour, opacity=0.45, filter=doc.blur(6)) + dots
    if shape == "sun":
        rays = "".join(path(f"M{num(x + 22 * math.cos(a))},{num(y + 22 * math.sin(a))} "
                            f"L{num(x + 40 * math.cos(a))},{num(y + 40 * math.sin(a))}", stroke=colour,
                            stroke_width=7, stroke_linecap="round", opacity=0.8)
                       for a in (math.radians(k * 45) for k in range(8)))
        return circle(x, y, 18, fill=colour, opacity=0.8) + rays
    if shape == "stripes":
        return "".join(path(f"M{num(x - 30)},{num(y + dy - 6)} L{num(x + 30)},{num(y + dy + 6)}", stroke=colour,
                            stroke_width=8, stroke_linecap="round", opacity=0.8) for dy in (-16, 0, 16))
    if shape == "glitter":
        spots = "".join(path(sparkle(x + dx, y + dy, 16), fill=P.WHITE) for dx, dy in ((-20, -10), (16, -14), (4, 14)))
        return ellipse(x, y, 46, 30, fill=colour, opacity=0.6, filter=doc.blur(6)) + spots
    raise ValueError(shape)


def blush(doc, n, x, y, scale):
    return group("".join(_blush_body(doc, n, side) for side in (-1, 1)), transform=girl.place(x, y, scale))


NECKLACES = {
    1: ("pearls", P.WHITE, "#d8d2e8"), 2: ("heart", P.SUN, P.PINK), 3: ("beads", P.SUN, None),
    4: ("gem", "#c8cbe0", P.SKY_DARK), 5: ("flowers", P.GREEN, P.PINK_LIGHT), 6: ("star", "#c8cbe0", P.SUN),
    7: ("choker", P.CORAL_DARK, P.CORAL_DARK), 8: ("leaf", P.SUN, P.GREEN), 9: ("ribbon", P.PINK, P.PINK),
    10: ("drop", P.SUN, P.LILAC_DARK),
}
CHAIN = "M-74,300 C-76,372 -40,398 0,400 C40,398 76,372 74,300"
CHOKER_Y = 268


def _along_chain(k, count):
    """Point k of count along the chain, as a cubic curve from one side of the neck to the other."""
    t = k / (count - 1)
    p = [(-74, 300), (-76, 372), (-40, 398), (0, 400)] if t <= 0.5 else [(0, 400), (40, 398), (76, 372), (74, 300)]
    u = t * 2 if t <= 0.5 else t * 2 - 1
    x = sum(c[0] * w for c, w in zip(p, _bezier_weights(u)))
    y = sum(c[1] * w for c, w in zip(p, _bezier_weights(u)))
    return x, y


def _bezier_weights(u):
    return ((1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3)


def _chain_line(colour, width=5):
    return (path(CHAIN, fill="none", stroke=P.OUTLINE, stroke_width=width + 4, stroke_linecap="round")
            + path(CHAIN, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))


def _necklace_body(doc, n):
    kind, colour, accent = NECKLACES[n]
    st = dict(stroke=P.OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    if kind == "pearls":
        return "".join(circle(*_along_chain(k, 15), 10, fill=doc.radial([(0, P.WHITE), (1, accent)]), **st)
                       for k in range(15))
    if kind == "beads":
        colours = [P.PINK, P.SUN, P.MINT, P.SKY, P.LILAC]
        return _chain_line(colour, 3) + "".join(circle(*_along_chain(k, 11), 12, fill=colours[k % 5], **st)
                                                for k in range(11))
    if kind == "flowers":
        out = [_chain_line(colour, 4)]
        for k in range(7):
            x, y = _along_chain(k, 7)
            out.append("".join(circle(x + 9 * math.cos(math.radians(a)), y + 9 * math.sin(math.radians(a)), 8,
                                      fill=accent, **st) for a in range(0, 360, 72)))
            out.append(circle(x, y, 6, fill=P.SUN, **st))
        return "".join(out)
    if kind in ("choker", "ribbon"):
        band = path(f"M-64,{CHOKER_Y} Q0,{CHOKER_Y + 22} 64,{CHOKER_Y}", fill="none", stroke=P.OUTLINE,
                    stroke_width=22, stroke_linecap="round") + path(
            f"M-64,{CHOKER_Y} Q0,{CHOKER_Y + 22} 64,{CHOKER_Y}", fill="none", stroke=colour, stroke_width=15,
            stroke_linecap="round")
        if kind == "ribbon":
            return band + girl.bow(doc, 0, CHOKER_Y + 14, 0.34, colour=P.PINK, dark=P.PINK_DARK)
        return band + circle(0, CHOKER_Y + 22, 13, fill=P.SUN, **st)
    chain = _chain_line(colour)
    fill = doc.radial([(0, P.WHITE), (0.5, accent), (1, accent)], cx=0.4, cy=0.35, r=0.7)
    if kind == "heart":
        return chain + path(heart(0, 420, 52), fill=fill, **st)
    if kind == "gem":
        return chain + path("M0,398 L22,418 L0,452 L-22,418 Z", fill=fill, **st)
    if kind == "star":
        return chain + path(rounded_star(0, 424, 30, 14), fill=fill, **st)
    if kind == "leaf":
        return chain + path("M0,398 C26,414 26,446 0,468 C-26,446 -26,414 0,398 Z", fill=fill, **st) + path(
            "M0,404 L0,460", stroke=P.OUTLINE, stroke_width=3)
    if kind == "drop":
        return chain + path("M0,398 C22,430 26,446 14,460 C6,468 -6,468 -14,460 C-26,446 -22,430 0,398 Z", fill=fill,
                            **st)
    raise ValueError(kind)


def necklace(doc, n, x, y, scale):
    return group(_necklace_body(doc, n), transform=girl.place(x, y, scale))


# --- the item layers, by category -------------------------------------------------

def _hair_layer(doc, n, x, y, s):
    return looks.hair(doc, n, x, y, s, cutout=_hair_cutout())


DRAW = {
    1: _hair_layer,
    2: looks.irises,
    3: looks.eyeshadow,
    4: looks.lashes,
    5: blush,
    6: looks.lips,
    7: necklace,
    8: looks.earrings,
}
THUMB_KIND = {1: "hair", 2: "iris", 3: "eyeshadow", 4: "lashes", 6: "lips", 8: "earring"}
CARD_COLOURS = {1: (P.PINK_LIGHT, P.PINK), 2: (P.SKY_LIGHT, P.SKY), 3: (P.LILAC_LIGHT, P.LILAC),
                4: (P.MINT_LIGHT, P.MINT), 5: ("#ffe0e6", P.BLUSH), 6: ("#ffd6de", P.CORAL),
                7: (P.SUN_LIGHT, P.SUN), 8: ("#eadcff", P.LILAC)}


def _item_layer(c, j):
    centre, size = ITEM_LAYERS[c]
    return _on_girl(centre, size, lambda doc, x, y, s: DRAW[c](doc, j, x, y, s))


def _own_thumb(c):
    # blush on a cheek, a necklace on its own: drawn in girl space, zoomed on the item
    def draw(doc, n, cx, cy, size):
        if c == 5:
            s = size / 150
            skin = circle(cx, cy, size * 0.36, fill=P.SKIN, stroke=P.OUTLINE_SOFT, stroke_width=2)
            return skin + blush(doc, n, cx + 128 * s, cy - 98 * s, s)
        s = size / 190
        middle = CHOKER_Y + 14 if NECKLACES[n][0] in ("choker", "ribbon") else 370
        return necklace(doc, n, cx, cy - middle * s, s)
    return draw


def _thumbnail(c, j):
    def recipe(doc):
        light, main = CARD_COLOURS[c]
        w = doc.width
        doc.add(card(doc, 3, 3, w - 6, w - 6, 18, P.WHITE, light, border=main, border_w=5))
        clip = doc.clip(rect(8, 8, w - 16, w - 16, 14))
        inner = w - 18
        if c in THUMB_KIND:
            art = looks.thumb(doc, THUMB_KIND[c], j, w / 2, w / 2, inner)
        else:
            art = _own_thumb(c)(doc, j, w / 2, w / 2, inner)
        doc.add(group(art, clip_path=clip))
    return recipe


# --- icons ---------------------------------------------------------------------------

ICON_FAMILY = {1: "pink", 2: "sky", 3: "lilac", 4: "mint", 5: "coral", 6: "pink", 7: "sun", 8: "lilac"}


def _brush(doc, st):
    return group(rect(-16, 10, 32, 90, 14, fill=P.WOOD, **st),
                 rect(-40, -90, 80, 110, 32, fill=P.PINK_LIGHT, **st),
                 "".join(path(f"M{x},-74 L{x},4", stroke=P.OUTLINE, stroke_width=6, stroke_linecap="round")
                         for x in (-22, -8, 8, 22)), transform="rotate(-28)")


def _eye_icon(doc, st):
    return (path("M-84,0 C-40,-60 40,-60 84,0 C40,60 -40,60 -84,0 Z", fill=P.WHITE, **st)
            + circle(0, 0, 34, fill=P.IRIS, **st) + circle(0, 0, 16, fill=looks.PUPIL)
            + circle(-12, -12, 9, fill=P.WHITE))


def _palette_icon(doc, st):
    pans = [(-40, -22, P.PINK), (0, -22, P.LILAC), (40, -22, P.SKY), (-40, 22, P.SUN), (0, 22, P.MINT),
            (40, 22, P.CORAL)]
    return (rect(-74, -56, 148, 112, 26, fill=P.WHITE, **st)
            + "".join(circle(x, y, 17, fill=colour, **st) for x, y, colour in pans))


def _wand_icon(doc, st):
    bristles = "".join(path(f"M-12,{y} L12,{y - 6}", stroke=P.OUTLINE, stroke_width=5, stroke_linecap="round")
                       for y in range(-86, -30, 10))
    return group(rect(-16, -20, 32, 110, 10, fill=P.MINT_DARK, **st),
                 rect(-5, -90, 10, 74, 4, fill=P.OUTLINE), bristles, transform="rotate(30)")


def _compact_icon(doc, st):
    return (circle(0, 0, 74, fill=P.SUN, **st) + circle(0, 0, 58, fill=P.BLUSH, **st)
            + path(heart(0, 4, 56), fill=P.PINK_LIGHT, opacity=0.9))


def _lipstick_icon(doc, st):
    return group(path("M-20,-92 L20,-72 L20,-18 L-20,-18 Z", fill=P.LIPS, **st),
                 rect(-28, -22, 56, 30, 6, fill=P.SUN, **st), rect(-32, 4, 64, 86, 10, fill=P.LILAC_DARK, **st),
                 transform="rotate(18)")


def _necklace_icon(doc, st):
    return (path("M-62,-70 C-70,20 -30,52 0,54 C30,52 70,20 62,-70", fill="none", stroke=P.OUTLINE, stroke_width=14,
                 stroke_linecap="round")
            + path("M-62,-70 C-70,20 -30,52 0,54 C30,52 70,20 62,-70", fill="none", stroke=P.SUN, stroke_width=7,
                   stroke_linecap="round")
            + path(heart(0, 66, 56), fill=P.PINK, **st))


def _earring_icon(doc, st):
    return group(looks.earring(doc, 4, 0, 0, 1.3), transform="translate(0 -70)")


def _hair_icon(doc, st):
    return _brush(doc, st)


ICONS = {1: _hair_icon, 2: _eye_icon, 3: _palette_icon, 4: _wand_icon, 5: _compact_icon, 6: _lipstick_icon,
         7: _necklace_icon, 8: _earring_icon}


def _icon(c):
    def recipe(doc):
        parts, cx, cy, r = round_button(doc, doc.width, ICON_FAMILY[c])
        doc.add(*parts)
        st = dict(stroke=P.OUTLINE, stroke_width=7, stroke_linejoin="round")
        scale = r / 110
        doc.add(group(ICONS[c](doc, st), transform=f"translate({num(cx)} {num(cy)}) scale({num(scale)})"))
    return recipe


# --- background and panels --------------------------------------------------------

def background(doc):
    w, h = doc.width, doc.height
    doc.add(rect(0, 0, w, h, fill=doc.linear([(0, "#ffd9ec"), (0.6, "#f3dcff"), (1, "#ffe6f2")])))
    stripes = "".join(rect(x, 0, 24, h, fill=P.WHITE, opacity=0.22) for x in range(0, w, 64))
    doc.add(stripes)
    # the mirror she sits in front of
    cx, cy = GIRL_AT[0], h - 640
    frame = doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)])
    doc.add(soft_shadow(doc, cx, cy + 14, 300, 360, opacity=0.2, blur=12))
    doc.add(ellipse(cx, cy, 300, 360, fill=frame, stroke=P.OUTLINE, stroke_width=6))
    doc.add(ellipse(cx, cy, 268, 328, fill=doc.linear([(0, "#f4fbff"), (1, P.SKY_LIGHT)]), stroke=P.OUTLINE,
                    stroke_width=6))
    bulb = doc.radial([(0, P.WHITE), (0.5, P.SUN_LIGHT), (1, P.SUN)], cx=0.4, cy=0.35, r=0.7)
    for k in range(20):
        a = math.radians(k * 18 - 90)
        doc.add(circle(cx + 284 * math.cos(a), cy + 344 * math.sin(a), 11, fill=bulb, stroke=P.OUTLINE,
                       stroke_width=3))
    doc.add(twinkles([(60, 120, 40), (700, 90, 30), (40, 520, 26), (110, 330, 22)]))
    for x, y, s, colour in ((70, 420, 40, P.PINK), (52, 700, 30, P.LILAC)):
        doc.add(path(heart(x, y, s), fill=colour, stroke=P.OUTLINE, stroke_width=3, opacity=0.85))


# The wardrobe shows its own strip on this panel: 100-unit thumbnails, one after another, in
# a window 110 wide whose middle is at 0.65 of the panel's width (activities/dressup).
WARDROBE_STRIP = (110, 0.65)


def side_panel(doc):
    """The thumbnail panel of the makeup table and the wardrobe. The two screens show a
    different number of thumbnails in their windows, so nothing on it is drawn row by row:
    one trough holds either window, and a ribbon runs down the margin beside it."""
    w, h = doc.width, doc.height
    fill = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC)])
    doc.add(soft_shadow(doc, w / 2, h / 2 + 6, w / 2 - 6, h / 2 - 6, opacity=0.25, blur=6))
    doc.add(rect(6, 6, w - 12, h - 12, 36, fill=fill, stroke=P.OUTLINE, stroke_width=6))
    # the trough behind both screens' thumbnail windows (as the screens place them)
    vw, vh = STRIP_VIEW
    left = min(STRIP_AT[0] * w - vw / 2, WARDROBE_STRIP[1] * w - WARDROBE_STRIP[0] / 2) - 8
    right = w - 10
    y0 = h - STRIP_AT[1] * h - vh
    doc.add(rect(left, y0 - 6, right - left, vh + 12, 18, fill=P.CREAM, stroke=P.OUTLINE, stroke_width=5))
    # a satin ribbon down the margin, a star at its top and a heart at its foot
    x = (6 + left) / 2
    top, foot = y0 + 4, y0 + vh - 4
    d = f"M{num(x)},{num(top)}"
    n = 5
    step = (foot - top) / n
    for k in range(n):
        sway = 9 if k % 2 == 0 else -9
        d += f" Q{num(x + sway)},{num(top + step * (k + 0.5))} {num(x)},{num(top + step * (k + 1))}"
    doc.add(path(d, fill="none", stroke=P.OUTLINE, stroke_width=17, stroke_linecap="round"))
    doc.add(path(d, fill="none", stroke=P.PINK, stroke_width=11, stroke_linecap="round"))
    doc.add(path(d, fill="none", stroke=P.WHITE, stroke_width=3, stroke_dasharray="3 9", stroke_linecap="round",
                 opacity=0.9))
    doc.add(path(rounded_star(x, (6 + y0 - 6) / 2 + 2, 17, 8), fill=P.SUN, stroke=P.OUTLINE, stroke_width=3))
    doc.add(path(heart(x, (y0 + vh + 6 + h - 6) / 2 + 1, 30), fill=P.PINK_LIGHT, stroke=P.OUTLINE, stroke_width=3))


def bottom_panel(doc):
    w, h = doc.width, doc.height
    fill = doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)])
    doc.add(rect(-10, 8, w + 20, h + 10, 40, fill=fill, stroke=P.OUTLINE, stroke_width=6))
    doc.add(rect(4, 22, w - 8, h, 30, fill="none", stroke=P.WHITE, stroke_width=4, stroke_dasharray="4 14",
                 stroke_linecap="round", opacity=0.85))


def _recipes():
    table = {
        "Makeup_Bg.png": background,
        "makeup_side_Panal.png": side_panel,
        "makeup_bottom_Panal.png": bottom_panel,
        "makeup_Body.png": _on_girl(*LAYERS["makeup_Body.png"], _in_girl_space(_body)),
        "makeup_White-part.png": _on_girl(*LAYERS["makeup_White-part.png"], _in_girl_space(lambda d: girl.eye_whites())),
        "makeup_body_cloth.png": _on_girl(*LAYERS["makeup_body_cloth.png"], _in_girl_space(_cloth)),
        "makeup__Eye-Bro.png": _on_girl(*LAYERS["makeup__Eye-Bro.png"], _in_girl_space(lambda d: girl.brows())),
    }
    for c in range(1, 9):
        table[f"makeup_character_tool_{c}.png"] = _icon(c)
        for j in range(1, looks.COUNT + 1):
            table[f"makeup_use_item_{c}_{j}.png"] = _item_layer(c, j)
            table[f"makeup_thumb_item_{c}_{j}.png"] = _thumbnail(c, j)
    return table


RECIPES = _recipes()


def manifest_section():
    """The manifest lines of this screen (python3 -c 'from zenart import makeup; print(makeup.manifest_section())')."""
    lines = ["# Makeup table (activities/makeup)"]
    fixed = {"Makeup_Bg.png": (768, 1024), "makeup_side_Panal.png": SIDE_PANEL, "makeup_bottom_Panal.png": (768, 220)}
    fixed.update({name: size for name, (_, size) in LAYERS.items()})
    lines += [f"image {w}x{h} {name}" for name, (w, h) in fixed.items()]
    lines += [f"image {ICON}x{ICON} makeup_character_tool_{c}.png" for c in range(1, 9)]
    for c in range(1, 9):
        w, h = ITEM_LAYERS[c][1]
        lines += [f"image {w}x{h} makeup_use_item_{c}_{j}.png" for j in range(1, looks.COUNT + 1)]
        lines += [f"image {THUMB}x{THUMB} makeup_thumb_item_{c}_{j}.png" for j in range(1, looks.COUNT + 1)]
    return "\n".join(lines)
