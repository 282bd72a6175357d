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
    """A round foam brush standing up: wooden handle below, white bristles full of foam on top."""
    w, h = doc.width, doc.height
    cx = w / 2
    wood = doc.linear([(0, P.WOOD), (1, P.WOOD_DARK)], x2=1, y2=0)
    doc.add(rect(cx - 16, h * 0.58, 32, h * 0.4, 14, fill=wood, **ST))
    doc.add(rect(cx - 22, h * 0.5, 44, h * 0.12, 5, fill=P.SUN, **ST))
    doc.add(path(f"M{num(cx - 22)},{num(h * 0.52)} C{num(cx - 46)},{num(h * 0.3)} {num(cx - 36)},8 {num(cx)},8 "
                 f"C{num(cx + 36)},8 {num(cx + 46)},{num(h * 0.3)} {num(cx + 22)},{num(h * 0.52)} Z",
                 fill=P.CREAM, **ST))
    foam = [(cx - 22, 26, 14), (cx, 16, 16), (cx + 22, 26, 14), (cx - 10, 36, 12), (cx + 12, 38, 12)]
    doc.add("".join(circle(x, y, r + 3, fill=P.OUTLINE) for x, y, r in foam))
    doc.add("".join(circle(x, y, r, fill=P.WHITE) for x, y, r in foam))
    doc.add(bubbles(doc, [(cx + 34, 14, 8), (cx - 36, 10, 6)]))


def hand_shower(family):
    """A hand shower: the round head at the top, holes facing down, the handle below."""
    light, main, dark = P.BUTTON[family]

    def draw(doc):
        w, h = doc.width, doc.height
        cx = w / 2
        body = doc.linear([(0, light), (1, dark)], x2=1, y2=0)
        doc.add(path(f"M{num(cx + 8)},{num(h * 0.34)} C{num(cx + 20)},{num(h * 0.6)} {num(cx + 26)},{num(h * 0.8)} "
                     f"{num(cx + 22)},{num(h - 6)} L{num(cx + 2)},{num(h - 6)} C{num(cx + 4)},{num(h * 0.8)} "
                     f"{num(cx - 2)},{num(h * 0.6)} {num(cx - 10)},{num(h * 0.36)} Z", fill=body, **ST))
        doc.add(path(f"M{num(cx - 44)},{num(h * 0.26)} C{num(cx - 44)},4 {num(cx + 44)},4 {num(cx + 44)},"
                     f"{num(h * 0.26)} Z", fill=body, **ST))
        doc.add(rect(cx - 48, h * 0.24, 96, 14, 7, fill="#e4eaf2", **ST))
        doc.add("".join(circle(cx + k * 14, h * 0.24 + 7, 2.6, fill=P.OUTLINE) for k in range(-3, 4)))
        doc.add(path(f"M{num(cx - 26)},{num(h * 0.14)} Q{num(cx - 10)},8 {num(cx + 12)},10", fill="none",
                     stroke=P.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.7))
        for k, x in enumerate((cx - 30, cx - 12, cx + 26)):
            y = h * 0.46 + 12 * (k % 2)
            doc.add(path(f"M{num(x)},{num(y - 10)} Q{num(x + 6)},{num(y)} {num(x)},{num(y + 4)} "
                         f"Q{num(x - 6)},{num(y)} {num(x)},{num(y - 10)} Z", fill=P.SKY_LIGHT, stroke=P.SKY_DARK,
                         stroke_width=2.5))
    return draw


def mask_bowl(doc):
    w, h = doc.width, doc.height
    doc.add(_bowl(doc, w / 2, h * 0.58, w - 10, h * 0.7, P.MINT, P.MINT_LIGHT, P.MINT_DARK, "#8fd676", "#d9f7c8"))


def _brush(doc, w, h, bristle_w, colour, paste):
    """A flat brush lying down: bristles dipped in paste at the left end, handle to the right."""
    y = h / 2
    handle = doc.linear([(0, P.BUTTON[colour][0]), (1, P.BUTTON[colour][2])])
    out = rect(bristle_w + 10, y - 9, w - bristle_w - 16, 18, 9, fill=handle, **ST)
    out += rect(bristle_w - 6, y - 14, 22, 28, 5, fill="#d7dde8", **ST)
    out += path(f"M{num(bristle_w - 4)},{num(y - 14)} L8,{num(y - 22)} Q2,{num(y)} 8,{num(y + 22)} "
                f"L{num(bristle_w - 4)},{num(y + 14)} Z", fill=P.CREAM, **ST)
    out += path(f"M8,{num(y - 20)} Q2,{num(y)} 8,{num(y + 20)} L{num(bristle_w * 0.6)},{num(y + 17)} "
                f"L{num(bristle_w * 0.6)},{num(y - 17)} Z", fill=paste, stroke="#5c9c4c", stroke_width=3)
    out += circle(w - 18, y, 4, fill=P.WHITE, opacity=0.8)
    return out


def mask_brush(doc):
    doc.add(_brush(doc, doc.width, doc.height, 50, "pink", "#a9e38e"))


def mask_spatula(doc):
    doc.add(_brush(doc, doc.width, doc.height, 62, "lilac", "#a9e38e"))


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


def tweezers(closed):
    """Tweezers lying down, joined at the right, tips at the left edge."""
    def draw(doc):
        w, h = doc.width, doc.height
        y = h / 2
        gap = 2 if closed else 15
        for s in (-1, 1):
            arm = (f"M{num(w - 16)},{num(y + s * 5)} Q{num(w * 0.5)},{num(y + s * (gap + 20))} "
                   f"12,{num(y + s * gap)}")
            doc.add(path(arm, fill="none", stroke=P.OUTLINE, stroke_width=13, stroke_linecap="round"))
            doc.add(path(arm, fill="none", stroke="#dfe4ee", stroke_width=7, stroke_linecap="round"))
            grip = (f"M{num(w * 0.72)},{num(y + s * (gap * 0.35 + 12))} "
                    f"Q{num(w * 0.55)},{num(y + s * (gap * 0.8 + 16))} {num(w * 0.38)},{num(y + s * (gap * 0.9 + 14))}")
            doc.add(path(grip, fill="none", stroke=P.PINK, stroke_width=6, stroke_linecap="round"))
        doc.add(rect(w - 28, y - 13, 22, 26, 8, fill=P.PINK, **ST))
    return draw


def cream_tube(doc):
    """A tube of spot cream, the nozzle at the left with a dab of cream."""
    w, h = doc.width, doc.height
    y = h / 2
    body = doc.linear([(0, P.WHITE), (1, P.PINK_LIGHT)])
    doc.add(path(f"M48,{num(y - 20)} L{num(w - 30)},{num(y - 28)} L{num(w - 30)},{num(y + 28)} L48,{num(y + 20)} Z",
                 fill=body, **ST))
    doc.add(rect(w - 34, y - 32, 28, 64, 5, fill=P.PINK, **ST))
    doc.add(rect(26, y - 14, 26, 28, 6, fill=P.PINK_DARK, **ST))
    doc.add(path(f"M28,{num(y - 7)} L12,{num(y - 4)} L12,{num(y + 4)} L28,{num(y + 7)} Z", fill=P.WHITE, **ST))
    doc.add(circle(8, y, 7, fill=P.WHITE, stroke=P.OUTLINE_SOFT, stroke_width=2))
    doc.add(path(f"M{num(w * 0.42)},{num(y - 12)} L{num(w * 0.42)},{num(y + 12)} M{num(w * 0.42 - 12)},{num(y)} "
                 f"L{num(w * 0.42 + 12)},{num(y)}", stroke=P.CORAL, stroke_width=8, stroke_linecap="round"))
    doc.add(path(heart(w * 0.62, y, 24), fill=P.PINK, stroke=P.OUTLINE, stroke_width=2.5))


def eye_roller(doc):
    """A cooling roll-on pen, its ball at the upper right."""
    w, h = doc.width, doc.height
    body = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC_DARK)])
    ball = doc.radial([(0, P.WHITE), (0.6, P.SKY_LIGHT), (1, P.SKY_DARK)], cx=0.35, cy=0.35, r=0.7)
    pen = group(rect(-92, -13, 150, 26, 13, fill=body, **ST),
                rect(50, -16, 22, 32, 5, fill="#d7dde8", **ST),
                circle(84, 0, 15, fill=ball, **ST),
                path("M-70,-5 L30,-5", stroke=P.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6),
                path(rounded_star(-30, 3, 8, 4), fill=P.SUN),
                transform=f"translate({num(w / 2 + 6)} {num(h / 2 + 2)}) rotate(-13)")
    doc.add(pen)


def steamer(doc):
    """A little face steamer: a round tank, a curved neck and a cup that breathes steam."""
    w, h = doc.width, doc.height
    cx = w / 2
    body = doc.linear([(0, P.WHITE), (1, P.SKY_LIGHT)])
    doc.add(soft_shadow(doc, cx, h - 8, w * 0.4, 6, opacity=0.3, blur=3))
    doc.add(path(f"M{num(cx - 52)},{num(h - 10)} Q{num(cx - 58)},{num(h - 80)} {num(cx)},{num(h - 84)} "
                 f"Q{num(cx + 58)},{num(h - 80)} {num(cx + 52)},{num(h - 10)} Z", fill=body, **ST))
    doc.add(ellipse(cx, h - 46, 22, 16, fill=P.SKY, stroke=P.OUTLINE, stroke_width=3))
    doc.add(path(f"M{num(cx)},{num(h - 82)} C{num(cx)},{num(h * 0.45)} {num(cx + 10)},{num(h * 0.4)} {num(cx + 4)},"
                 f"{num(h * 0.3)}", fill="none", stroke=P.OUTLINE, stroke_width=18, stroke_linecap="round"))
    doc.add(path(f"M{num(cx)},{num(h - 82)} C{num(cx)},{num(h * 0.45)} {num(cx + 10)},{num(h * 0.4)} {num(cx + 4)},"
                 f"{num(h * 0.3)}", fill="none", stroke="#d7dde8", stroke_width=10, stroke_linecap="round"))
    doc.add(path(f"M{num(cx - 30)},{num(h * 0.2)} L{num(cx + 34)},{num(h * 0.2)} L{num(cx + 14)},{num(h * 0.32)} "
                 f"L{num(cx - 8)},{num(h * 0.32)} Z", fill=P.MINT, **ST))
    for k, x in enumerate((cx - 18, cx + 4, cx + 24)):
        doc.add(path(f"M{num(x)},{num(h * 0.17)} C{num(x - 12)},{num(h * 0.12)} {num(x + 12)},{num(h * 0.08)} "
                     f"{num(x)},{num(h * 0.02 + 4 * k)}", fill="none", stroke=P.SKY_DARK, stroke_width=5,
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
    table = {
        "Tool_1.png": foam_bowl,
        "Tool_sub_1.png": foam_brush,
        "Tool_2.png": hand_shower("sky"),
        "Tool_3.png": mask_bowl,
        "Tool_sub_2.png": mask_brush,
        "Tool_4.png": pad_plate,
        "Tool_sub_3.png": cucumber,
        "Tool_sub_4.png": cucumber,
        "Tool_5.png": hand_shower("pink"),
        "Tool_6.png": tweezers(False),
        "pluker_1.png": tweezers(False),
        "pluker_2.png": tweezers(True),
        "Tool_7.png": cream_tube,
        "Tool_8.png": eye_roller,
        "Tool_9.png": steamer,
        "Tool_10.png": sponge,
        "Tool_11.png": mask_jar,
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
