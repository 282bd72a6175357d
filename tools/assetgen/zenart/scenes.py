"""The shell's full-screen pictures and boards: home (eyes open and closed),
splash, activity-selection background, the board, the title and the marker."""
import math

from . import girl
from . import palette as P
from .letters import lettering, word_width
from .shapes import bubbles, soft_shadow, twinkles
from .svg import circle, ellipse, group, heart, num, path, rect, rounded_star, sparkle

TITLE_COLOURS = [(P.PINK_LIGHT, P.PINK), (P.SUN_LIGHT, P.SUN_DARK), (P.MINT_LIGHT, P.MINT_DARK),
                 (P.SKY_LIGHT, P.SKY_DARK), (P.LILAC_LIGHT, P.LILAC_DARK)]


def _sky(doc, top, middle, bottom):
    doc.add(rect(0, 0, doc.width, doc.height, fill=doc.linear([(0, top), (0.55, middle), (1, bottom)])))


def _rays(doc, cx, cy, n=16, opacity=0.16):
    reach = 1400
    out = []
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 360 / n / 2)
        out.append(f"M{num(cx)},{num(cy)} L{num(cx + reach * math.cos(a0))},{num(cy + reach * math.sin(a0))} "
                   f"L{num(cx + reach * math.cos(a1))},{num(cy + reach * math.sin(a1))} Z")
    fade = doc.radial([(0, P.WHITE, opacity * 2), (1, P.WHITE, 0)], cx=cx, cy=cy, r=700, units="userSpaceOnUse")
    doc.add(path(" ".join(out), fill=fade))


def _confetti_hearts(doc, spots):
    out = []
    for x, y, s, colour, rot in spots:
        out.append(group(path(heart(0, 0, s), fill=colour, stroke=P.OUTLINE, stroke_width=3, opacity=0.9),
                         transform=f"translate({num(x)} {num(y)}) rotate({num(rot)})"))
    return "".join(out)


def _mirror(doc, cx, cy, rx, ry):
    """A vanity mirror with a row of little lights round its frame."""
    glass = doc.linear([(0, "#f4fbff"), (1, P.SKY_LIGHT)])
    frame = doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)])
    out = [soft_shadow(doc, cx, cy + 14, rx + 34, ry + 34, opacity=0.22, blur=12),
           ellipse(cx, cy, rx + 34, ry + 34, fill=frame, stroke=P.OUTLINE, stroke_width=6),
           ellipse(cx, cy, rx, ry, fill=glass, stroke=P.OUTLINE, stroke_width=6),
           path(f"M{num(cx - rx * 0.7)},{num(cy - ry * 0.35)} Q{num(cx - rx * 0.55)},{num(cy - ry * 0.75)} "
                f"{num(cx - rx * 0.15)},{num(cy - ry * 0.85)}", fill="none", stroke=P.WHITE, stroke_width=22,
                stroke_linecap="round", opacity=0.8)]
    glow = doc.radial([(0, P.WHITE), (0.5, P.SUN_LIGHT), (1, P.SUN)], cx=0.4, cy=0.35, r=0.7)
    for i in range(22):
        a = math.radians(i * 360 / 22 - 90)
        x, y = cx + (rx + 17) * math.cos(a), cy + (ry + 17) * math.sin(a)
        out.append(circle(x, y, 12, fill=glow, stroke=P.OUTLINE, stroke_width=3))
    return "".join(out)


def _vanity(doc, top_y):
    """The table edge along the bottom, with a scalloped cloth."""
    w = doc.width
    wood = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC)])
    out = [rect(-10, top_y, w + 20, doc.height - top_y + 10, fill=wood, stroke=P.OUTLINE, stroke_width=6)]
    d = f"M-10,{num(top_y + 40)}"
    n = 12
    step = (w + 20) / n
    for i in range(n):
        x0 = -10 + i * step
        d += f" Q{num(x0 + step / 2)},{num(top_y + 92)} {num(x0 + step)},{num(top_y + 40)}"
    d += f" L{num(w + 10)},{num(top_y)} L-10,{num(top_y)} Z"
    out.append(path(d, fill=P.PINK_LIGHT, stroke=P.OUTLINE, stroke_width=5, stroke_linejoin="round"))
    out.append(path(d.replace("Q", "Q").split(" L")[0], fill="none", stroke=P.WHITE, stroke_width=4,
                    stroke_dasharray="3 14", stroke_linecap="round", opacity=0.9, transform="translate(0 -12)"))
    return "".join(out)


def home(eye_state):
    def draw(doc):
        _sky(doc, "#ffd3ea", "#f1dcff", "#ffe4f1")
        _rays(doc, 384, 470)
        doc.add(_mirror(doc, 384, 440, 300, 360))
        doc.add(bubbles(doc, [(70, 300, 26), (700, 250, 20), (60, 620, 16), (712, 560, 30), (650, 690, 14)]))
        doc.add(_confetti_hearts(doc, [(78, 470, 44, P.PINK, -15), (690, 420, 36, P.LILAC, 12),
                                       (720, 770, 30, P.SKY, 8)]))
        doc.add(twinkles([(120, 200, 40), (660, 330, 30), (40, 760, 28), (730, 120, 34), (560, 180, 22)]))
        doc.add(group(girl.portrait(doc, eye_state, bottom=640), transform="translate(384 468) scale(0.9)"))
        doc.add(_vanity(doc, 845))
        doc.add(_table_things(doc, 845))
    return draw


def _table_things(doc, top):
    """A perfume bottle, a lipstick and a pot of cream standing on the table."""
    st = dict(stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    glass = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC)], x1=0, y1=0, x2=1, y2=0)
    gold = doc.linear([(0, P.SUN_LIGHT), (1, P.SUN_DARK)], x1=0, y1=0, x2=1, y2=0)
    perfume = group(
        rect(-7, -86, 14, 16, 3, fill=gold, **st),
        circle(0, -92, 10, fill=P.PINK, **st),
        rect(-26, -72, 52, 66, 18, fill=glass, **st),
        path(heart(0, -38, 26), fill=P.PINK_LIGHT, opacity=0.9),
        path("M-16,-60 L-16,-30", stroke=P.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.7),
        transform=f"translate(236 {num(top + 4)})")
    lipstick = group(
        path("M-8,-62 L8,-52 L8,-36 L-8,-36 Z", fill=P.LIPS, **st),
        rect(-11, -38, 22, 12, 3, fill=gold, **st),
        rect(-13, -28, 26, 26, 5, fill=P.PINK_DARK, **st),
        transform=f"translate(508 {num(top + 4)})")
    cream = group(
        rect(-30, -30, 60, 30, 10, fill=P.WHITE, **st),
        rect(-33, -44, 66, 18, 8, fill=P.MINT, **st),
        path(rounded_star(0, -16, 9, 4.5), fill=P.PINK),
        transform=f"translate(722 {num(top + 4)})")
    return perfume + lipstick + cream


def splash(doc):
    _sky(doc, "#ffe0f0", "#ead9ff", "#d9efff")
    _rays(doc, 384, 430, n=20, opacity=0.22)
    # the girl in a round frame, like a portrait badge
    cx, cy, r = 384, 420, 290
    doc.add(soft_shadow(doc, cx, cy + 16, r + 26, r + 26, opacity=0.25, blur=12))
    doc.add(circle(cx, cy, r + 26, fill=doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)]), stroke=P.OUTLINE,
                   stroke_width=6))
    doc.add(circle(cx, cy, r, fill=doc.linear([(0, P.SKY_LIGHT), (1, P.LILAC_LIGHT)]), stroke=P.OUTLINE,
                   stroke_width=6))
    clip = doc.clip(circle(cx, cy, r - 3))
    doc.add(group(group(girl.portrait(doc, "open", bottom=600), transform=f"translate({cx} {cy - 40}) scale(0.72)"),
                  clip_path=clip))
    doc.add(circle(cx, cy, r + 13, fill="none", stroke=P.WHITE, stroke_width=5, stroke_dasharray="3 18",
                   stroke_linecap="round", opacity=0.9))
    doc.add(bubbles(doc, [(110, 260, 30), (660, 300, 24), (90, 700, 20), (690, 640, 34)]))
    doc.add(twinkles([(160, 140, 46), (610, 130, 36), (80, 480, 30), (700, 480, 40), (384, 960, 30)]))
    doc.add(group(_title_art(doc), transform=f"translate({num(384 - 340)} 770)"))


def _title_art(doc):
    """The word "Zenthora" in a 680 x 220 box, with stars and twinkles round it."""
    word = "Zenthora"
    scale = 1.12
    width = word_width(word) * scale
    x0 = (680 - width) / 2
    letters = group(lettering(doc, word, TITLE_COLOURS), transform=f"translate({num(x0)} 44) scale({num(scale)})")
    shadow = group(lettering(doc, word, [(P.SHADOW, P.SHADOW)]),
                   transform=f"translate({num(x0 + 4)} 54) scale({num(scale)})", opacity=0.25,
                   filter=doc.blur(3))
    stars = (path(rounded_star(40, 50, 28, 13), fill=P.SUN, stroke=P.OUTLINE, stroke_width=4)
             + path(rounded_star(642, 44, 22, 10), fill=P.PINK, stroke=P.OUTLINE, stroke_width=4)
             + twinkles([(600, 196, 24), (96, 196, 20), (340, 20, 22)], colour=P.WHITE))
    return shadow + letters + stars


def title(doc):
    doc.add(_title_art(doc))


def selection_background(doc):
    _sky(doc, "#cdeaff", "#e7dcff", "#ffe0ef")
    _rays(doc, 384, 480, n=18, opacity=0.12)
    dots = []
    for row in range(14):
        for col in range(9):
            x = col * 96 + (48 if row % 2 else 0)
            y = row * 80 + 20
            dots.append(circle(x, y, 9, fill=P.WHITE, opacity=0.35))
    doc.add(*dots)
    doc.add(_bunting(doc, 0, 150))
    doc.add(_clouds(doc, 880))
    doc.add(twinkles([(200, 70, 30), (560, 90, 36), (700, 240, 26), (50, 300, 30), (720, 620, 30), (40, 700, 24)]))
    doc.add(_confetti_hearts(doc, [(690, 170, 40, P.PINK, 12), (60, 520, 34, P.LILAC, -10),
                                   (710, 800, 30, P.SUN, 10)]))


def _bunting(doc, y0, sag):
    """A string of pennants across the top of the screen."""
    w = doc.width
    out = [path(f"M-20,{num(y0 + 20)} Q{num(w / 2)},{num(y0 + 20 + sag * 2)} {num(w + 20)},{num(y0 + 20)}",
                fill="none", stroke=P.OUTLINE, stroke_width=5)]
    colours = [P.PINK, P.SUN, P.MINT, P.SKY, P.LILAC]
    n = 11
    for i in range(n):
        t = (i + 0.5) / n
        x = -20 + (w + 40) * t
        y = (1 - t) ** 2 * (y0 + 20) + 2 * (1 - t) * t * (y0 + 20 + sag * 2) + t * t * (y0 + 20)
        out.append(path(f"M{num(x - 26)},{num(y)} L{num(x + 26)},{num(y)} L{num(x)},{num(y + 62)} Z",
                        fill=colours[i % len(colours)], stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round"))
        out.append(circle(x, y + 20, 6, fill=P.WHITE, opacity=0.8))
    return "".join(out)


def _clouds(doc, top):
    w, h = doc.width, doc.height
    out = []
    for shade, dy, offset in ((P.LILAC_LIGHT, 0, 0), (P.WHITE, 50, 60)):
        d = f"M-20,{num(h + 10)} L-20,{num(top + dy + 40)}"
        x = -20
        k = 0
        while x < w + 20 + offset:
            r = 70 + (k % 3) * 18
            d += f" A{num(r)},{num(r * 0.8)} 0 0 1 {num(x + r * 1.6)},{num(top + dy + 40 - (k % 2) * 12)}"
            x += r * 1.6
            k += 1
        d += f" L{num(x)},{num(h + 10)} Z"
        out.append(path(d, fill=shade, stroke=P.OUTLINE, stroke_width=5, stroke_linejoin="round",
                        transform=f"translate({num(-offset)} 0)"))
    return "".join(out)


# Where the board's four thumbnails and close button sit, in the board's own pixels.
BOARD_SLOTS = [(167, 208), (392, 208), (167, 438), (392, 438)]


def board(doc):
    w, h = doc.width, doc.height
    x, y, bw, bh = 6, 6, w - 12, h - 18
    frame = doc.linear([(0, P.PINK_LIGHT), (0.5, P.PINK), (1, P.PINK_DARK)])
    inner = doc.linear([(0, P.CREAM), (1, "#ffeef6")])
    doc.add(soft_shadow(doc, w / 2, y + bh / 2 + 10, bw / 2, bh / 2, opacity=0.3, blur=8))
    doc.add(rect(x, y, bw, bh, 48, fill=frame, stroke=P.OUTLINE, stroke_width=6))
    doc.add(rect(x + 22, y + 66, bw - 44, bh - 88, 30, fill=inner, stroke=P.OUTLINE, stroke_width=5))
    doc.add(rect(x + 8, y + 8, bw - 16, bh - 16, 42, fill="none", stroke=P.WHITE, stroke_width=4,
                 stroke_dasharray="4 14", stroke_linecap="round", opacity=0.85))
    for sx, sy in BOARD_SLOTS:
        doc.add(rect(sx - 104, sy - 104, 208, 208, 36, fill=P.PINK_LIGHT, opacity=0.5))
    # The ribbon across the top: three stars, no words.
    rib = doc.linear([(0, P.LILAC_LIGHT), (1, P.LILAC)])
    cx = w / 2
    doc.add(path(f"M{num(cx - 190)},14 L{num(cx + 190)},14 L{num(cx + 172)},50 L{num(cx + 190)},86 "
                 f"L{num(cx - 190)},86 L{num(cx - 172)},50 Z", fill=rib, stroke=P.OUTLINE, stroke_width=5,
                 stroke_linejoin="round"))
    for i, colour in enumerate((P.SUN, P.PINK, P.SUN)):
        s = 26 if i == 1 else 20
        doc.add(path(rounded_star(cx + (i - 1) * 70, 50, s, s * 0.48), fill=colour, stroke=P.OUTLINE,
                     stroke_width=4))


def indicator(doc):
    """The pulsing "touch here" marker: a bright ring with four twinkles."""
    c = doc.width / 2
    glow = doc.radial([(0, P.WHITE, 0), (0.55, P.WHITE, 0), (0.72, P.SUN_LIGHT, 0.9), (1, P.SUN_LIGHT, 0)])
    doc.add(circle(c, c, c, fill=glow))
    doc.add(circle(c, c, c * 0.62, fill="none", stroke=P.OUTLINE, stroke_width=c * 0.16))
    doc.add(circle(c, c, c * 0.62, fill="none", stroke=P.PINK, stroke_width=c * 0.09))
    doc.add(circle(c, c, c * 0.62, fill="none", stroke=P.WHITE, stroke_width=c * 0.04,
                   stroke_dasharray=f"{num(c * 0.1)} {num(c * 0.22)}", stroke_linecap="round"))
    for k in range(4):
        a = math.radians(45 + k * 90)
        doc.add(path(sparkle(c + c * 0.84 * math.cos(a), c + c * 0.84 * math.sin(a), c * 0.3), fill=P.WHITE,
                     stroke=P.SUN_DARK, stroke_width=2))


def waving_hand():
    """An open hand: rounded palm, fingers and thumb merged under one outline."""
    pieces = [rect(-40, -22, 80, 84, 34), rect(-40, -76, 20, 70, 10), rect(-18, -90, 20, 80, 10),
              rect(4, -86, 20, 76, 10), rect(26, -70, 18, 62, 9),
              rect(-62, -14, 24, 60, 12, transform="rotate(-38 -50 16)")]
    outline = "".join(p.replace("<rect ", f'<rect fill="{P.OUTLINE}" stroke="{P.OUTLINE}" stroke-width="10" ')
                      for p in pieces)
    fill = "".join(p.replace("<rect ", f'<rect fill="{P.SKIN}" ') for p in pieces)
    lines = path("M-20,-6 L-20,10 M2,-8 L2,10 M24,-6 L24,8", fill="none", stroke=P.SKIN_SHADE, stroke_width=4,
                 stroke_linecap="round")
    return outline + fill + lines + ellipse(0, 30, 26, 18, fill=P.BLUSH, opacity=0.35)


def exit_board(doc):
    """The host's "leave the game?" board: an open door and a waving hand in the upper
    part; the lower band stays plain for the host's yes and no buttons."""
    w, h = doc.width, doc.height
    frame = doc.linear([(0, P.SKY_LIGHT), (1, P.SKY)])
    doc.add(soft_shadow(doc, w / 2, h / 2 + 8, w / 2 - 14, h / 2 - 14, opacity=0.3, blur=8))
    doc.add(rect(10, 10, w - 20, h - 20, 44, fill=frame, stroke=P.OUTLINE, stroke_width=6))
    doc.add(rect(32, 32, w - 64, h - 64, 30, fill=P.CREAM, stroke=P.OUTLINE, stroke_width=5))
    # the door, ajar, with light spilling out
    dx, dy, dw, dh = w / 2 - 130, 52, 120, 190
    doc.add(rect(dx, dy, dw, dh, 20, fill=P.SUN_LIGHT, stroke=P.OUTLINE, stroke_width=5))
    wood = doc.linear([(0, P.WOOD), (1, P.WOOD_DARK)], x1=0, y1=0, x2=1, y2=0)
    doc.add(path(f"M{num(dx)},{num(dy)} L{num(dx + 72)},{num(dy + 20)} L{num(dx + 72)},{num(dy + dh + 12)} "
                 f"L{num(dx)},{num(dy + dh)} Z", fill=wood, stroke=P.OUTLINE, stroke_width=5, stroke_linejoin="round"))
    doc.add(path(heart(dx + 36, dy + 64, 30), fill=P.PINK, stroke=P.OUTLINE, stroke_width=3))
    doc.add(circle(dx + 58, dy + 115, 7, fill=P.SUN, stroke=P.OUTLINE, stroke_width=3))
    doc.add(rect(dx - 20, dy + dh - 4, dw + 40, 16, 8, fill=P.LILAC, stroke=P.OUTLINE, stroke_width=4))
    # a waving hand beside the door
    hx, hy = w / 2 + 100, 160
    doc.add(group(waving_hand(), transform=f"translate({num(hx)} {num(hy)}) rotate(14) scale(0.85)"))
    doc.add(path(f"M60,{num(h - 150)} L{num(w - 60)},{num(h - 150)}", stroke=P.SKY_LIGHT, stroke_width=4,
                 stroke_dasharray="4 14", stroke_linecap="round"))
    for r in (70, 90):
        doc.add(path(f"M{num(hx + r * 0.55)},{num(hy - r * 0.8)} A{num(r)},{num(r)} 0 0 1 {num(hx + r * 0.95)},"
                     f"{num(hy - r * 0.2)}", fill="none", stroke=P.PINK, stroke_width=8, stroke_linecap="round"))
    doc.add(twinkles([(80, 80, 28), (w - 70, 70, 24), (70, h - 190, 20), (w - 70, h - 200, 24)], colour=P.SUN))


RECIPES = {
    "main_eye_bg.png": home("open"),
    "main_eye_close_bg.png": home("closed"),
    "Default1.png": splash,
    "main_title.png": title,
    "main_b.png": selection_background,
    "popup.png": board,
    "indicator.png": indicator,
    "host_exit_board.png": exit_board,
}
