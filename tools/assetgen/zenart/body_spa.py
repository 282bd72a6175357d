"""The body spa: the girl lying face down on the spa bed, her back's troubles (a sore
patch, dirty spots; the pimples and the tool shelf are the face spa's pictures), the three
creams that go on her back, the water drops, the nine tools, the three warm stones and
the room.

Pictures that the screen lays over the girl are drawn in one "spa screen" frame (x to
the right, y down from the top of the 768 x 1024 design space) and cut out where the
screen places them, from the same design points the screen uses, so they land exactly
on her back."""
import math

from . import girl
from . import palette as P
from .face_spa import hand_shower, inset
from .shapes import bubbles, soft_shadow, twinkles
from .svg import circle, ellipse, group, heart, num, path, rect, rounded_star

LINE = 5
SCREEN_H = 1024

# Where the screen puts things, in design points (y up), and the picture sizes.
GIRL_AT, GIRL_SIZE = (394, 442), (600, 860)
EYE_AT, EYE_SIZE = (311, 707), (88, 72)
NECK_AT = (445, 625)  # the origin of the girl's back space
OVERLAY_AT, OVERLAY_SIZE = (441, 416), (360, 380)
PROBLEM_AT, PROBLEM_SIZE = (453, 383), (140, 250)
PROBLEM1_AT, PROBLEM1_SIZE = (438, 441), (240, 180)
CLOTH_AT, CLOTH_SIZE = (398, 95), (600, 260)
INDICATORS = [(442, 448), (442, 352), (442, 268)]


def screen(x, y):
    """A design point (y up) in the spa screen frame (y down)."""
    return x, SCREEN_H - y


def cut(at, size):
    """The transform that shows the spa screen frame inside a picture of `size` centred at `at`."""
    left = at[0] - size[0] / 2
    top = (SCREEN_H - at[1]) - size[1] / 2
    return f"translate({num(-left)} {num(-top)})"


def back_space():
    """The transform from the girl's back space into the spa screen frame."""
    x, y = screen(*NECK_AT)
    return f"translate({num(x)} {num(y)})"


def _girl_in_frame(doc, eye_state):
    return group(girl.lying_back(doc, eye_state), transform=back_space())


def spa_girl(doc):
    doc.add(group(_girl_in_frame(doc, "open"), transform=cut(GIRL_AT, GIRL_SIZE)))


def spa_girl_eye(doc):
    """Her eye closed: the very same drawing with the eye shut, cut out round the eye."""
    doc.add(group(_girl_in_frame(doc, "closed"), transform=cut(EYE_AT, EYE_SIZE)))


def _on_back(doc, at, size, *elements, inset=10):
    """Elements in the spa screen frame, kept inside her back's outline (a little in from its edge)."""
    clip = doc.clip(path(girl.back_torso_path(), transform=f"{back_space()}"))
    soft = doc.blur(inset / 2)
    edge = path(girl.back_torso_path(), fill="none", stroke="#000", stroke_width=inset * 2, transform=back_space())
    # The mask keeps the inside of the outline and fades the last few units, so the cream never
    # paints over her outline.
    mask_id = doc._id("m")
    doc.defs.append(f'<mask id="{mask_id}" maskUnits="userSpaceOnUse" x="0" y="0" width="768" height="1024">'
                    f'<rect x="0" y="0" width="768" height="1024" fill="#000"/>'
                    f'<path d="{girl.back_torso_path()}" fill="#fff" transform="{back_space()}"/>'
                    f'<g filter="{soft}">{edge}</g></mask>')
    doc.add(group(group(*elements, mask=f"url(#{mask_id})", clip_path=clip), transform=cut(at, size)))


def _overlay_blob(cx, cy):
    """The painted area of a cream: a soft wide blob over the upper and middle back."""
    return (f"M{num(cx - 170)},{num(cy - 150)} C{num(cx - 100)},{num(cy - 200)} {num(cx + 100)},{num(cy - 200)} "
            f"{num(cx + 170)},{num(cy - 150)} L{num(cx + 170)},{num(cy + 150)} C{num(cx + 110)},{num(cy + 196)} "
            f"{num(cx - 110)},{num(cy + 196)} {num(cx - 170)},{num(cy + 150)} Z")


def _cream(doc, light, main, dark, dots):
    cx, cy = screen(*OVERLAY_AT)
    fill = doc.radial([(0, light), (0.7, main), (1, dark)], cx=0.45, cy=0.4, r=0.7)
    out = [path(_overlay_blob(cx, cy), fill=fill)]
    for x, y, r, colour, opacity in dots:
        out.append(circle(cx + x, cy + y, r, fill=colour, opacity=opacity))
    return out


def spa_mas2(doc):
    """Soap lather: white foam heaped with bubbles (tool 1, page 1)."""
    cx, cy = screen(*OVERLAY_AT)
    out = _cream(doc, P.WHITE, "#f4f8ff", "#d6e6f7", [])
    puffs = [(-120, -110, 40), (-40, -140, 44), (50, -130, 42), (130, -100, 38), (-140, -10, 40), (-60, -40, 46),
             (30, -30, 44), (120, -10, 42), (-120, 90, 42), (-40, 70, 46), (50, 80, 44), (130, 100, 38),
             (-60, 150, 36), (40, 150, 36)]
    for x, y, r in puffs:
        out.append(circle(cx + x, cy + y, r, fill=doc.radial([(0, P.WHITE), (0.75, P.WHITE), (1, "#dbe8f6")])))
        out.append(circle(cx + x, cy + y, r, fill="none", stroke="#c9dcef", stroke_width=3))
    out.append(bubbles(doc, [(cx - 90, cy - 60, 16), (cx + 80, cy + 40, 20), (cx - 20, cy + 110, 14),
                             (cx + 140, cy - 150, 12), (cx - 150, cy + 40, 12), (cx + 10, cy - 100, 12)]))
    _on_back(doc, OVERLAY_AT, OVERLAY_SIZE, *out)


def spa_mas1(doc):
    """A pink strawberry scrub with little seeds (tool 4, page 2)."""
    seeds = []
    for i in range(70):
        x = ((i * 53) % 320) - 160
        y = ((i * 97) % 340) - 170
        seeds.append((x, y, 4 + (i % 3), "#fff2a8" if i % 2 else P.WHITE, 0.85))
    _on_back(doc, OVERLAY_AT, OVERLAY_SIZE, *_cream(doc, "#ffd6e7", "#ff9cc4", "#ef76a8", seeds))


def spa_mask(doc):
    """A green clay mask with paler swirls (tool 8, page 4)."""
    cx, cy = screen(*OVERLAY_AT)
    out = _cream(doc, "#c9efb0", "#8fd27a", "#5eaa55", [])
    for k, (x, y) in enumerate([(-100, -110), (40, -120), (-60, 0), (90, 10), (-110, 110), (30, 120)]):
        out.append(path(f"M{num(cx + x - 40)},{num(cy + y)} C{num(cx + x - 20)},{num(cy + y - 30)} "
                        f"{num(cx + x + 20)},{num(cy + y - 30)} {num(cx + x + 40)},{num(cy + y)}",
                        fill="none", stroke="#d9f5c6", stroke_width=9, stroke_linecap="round", opacity=0.8))
        out.append(circle(cx + x + 10, cy + y + 26, 6 + k % 3, fill="#4f8f46", opacity=0.5))
    _on_back(doc, OVERLAY_AT, OVERLAY_SIZE, *out)


def back_problem(doc):
    """A sore, red patch down her spine: the warm stones take it away."""
    cx, cy = screen(*PROBLEM_AT)
    red = doc.radial([(0, "#ff5a6a", 0.85), (0.6, "#ff7f8a", 0.55), (1, "#ff9aa4", 0)])
    out = [ellipse(cx, cy, 66, 122, fill=red, filter=doc.blur(6))]
    for x, y in INDICATORS:
        sx, sy = screen(x, y)
        out.append(path(f"M{num(sx - 22)},{num(sy - 6)} L{num(sx - 10)},{num(sy + 6)} L{num(sx)},{num(sy - 6)} "
                        f"L{num(sx + 10)},{num(sy + 6)} L{num(sx + 22)},{num(sy - 6)}", fill="none",
                        stroke=P.CORAL_DARK, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    _on_back(doc, PROBLEM_AT, PROBLEM_SIZE, *out, inset=4)


def back_problem1(doc):
    """Muddy brown spots on her upper back: the pink scrub's rinse washes them off."""
    cx, cy = screen(*PROBLEM1_AT)
    spots = [(-92, -40, 15), (-60, 10, 11), (-30, -58, 13), (6, -8, 16), (44, -50, 12), (76, 4, 14), (100, -46, 10),
             (-80, 52, 12), (-20, 48, 10), (30, 56, 13), (84, 56, 11), (-106, 0, 9), (56, -76, 9)]
    out = []
    for x, y, r in spots:
        out.append(ellipse(cx + x, cy + y, r * 1.25, r, fill="#9a6a45", opacity=0.75,
                           transform=f"rotate({num((x * 7) % 40 - 20)} {num(cx + x)} {num(cy + y)})"))
        out.append(ellipse(cx + x - r * 0.3, cy + y - r * 0.3, r * 0.5, r * 0.35, fill="#b98a60", opacity=0.7))
    _on_back(doc, PROBLEM1_AT, PROBLEM1_SIZE, *out, inset=4)


def water_drop(doc):
    w, h = doc.width, doc.height
    cx = w / 2
    d = (f"M{num(cx)},2 C{num(cx + 3)},{num(h * 0.3)} {num(w - 2)},{num(h * 0.45)} {num(w - 2)},{num(h * 0.66)} "
         f"C{num(w - 2)},{num(h * 0.88)} {num(cx + 7)},{num(h - 2)} {num(cx)},{num(h - 2)} "
         f"C{num(cx - 7)},{num(h - 2)} 2,{num(h * 0.88)} 2,{num(h * 0.66)} "
         f"C2,{num(h * 0.45)} {num(cx - 3)},{num(h * 0.3)} {num(cx)},2 Z")
    doc.add(path(d, fill=doc.linear([(0, "#e8f6ff", 0.8), (1, P.SKY, 0.9)]), stroke=P.SKY_DARK, stroke_width=2))
    doc.add(ellipse(w * 0.36, h * 0.62, w * 0.12, h * 0.16, fill=P.WHITE, opacity=0.9))


def spa_cloth(doc):
    """A striped towel over her hips, its top edge folded over."""
    w, h = doc.width, doc.height
    fill = doc.linear([(0, P.PINK_LIGHT), (1, P.PINK)])
    body = (f"M20,40 C120,22 220,16 300,18 C400,14 500,22 580,40 L600,{num(h)} L0,{num(h)} Z")
    doc.add(soft_shadow(doc, w / 2, 40, 290, 16, opacity=0.25, blur=6))
    doc.add(path(body, fill=fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round"))
    fold = "M20,40 C120,22 220,16 300,18 C400,14 500,22 580,40 L584,74 C500,58 400,52 300,54 C200,52 110,58 16,74 Z"
    doc.add(path(fold, fill=doc.linear([(0, P.WHITE), (1, P.PINK_LIGHT)]), stroke=P.OUTLINE, stroke_width=LINE,
                 stroke_linejoin="round"))
    for y in (110, 150):
        doc.add(path(f"M10,{y} C200,{y - 14} 400,{y - 14} 590,{y}", fill="none", stroke=P.WHITE, stroke_width=12,
                     opacity=0.85))
    for x in range(60, 560, 90):
        doc.add(path(heart(x, 200, 26), fill=P.WHITE, opacity=0.6))


def spa_bg(doc):
    """The spa room: tiled wall, plants and candles, and the padded bed she lies on."""
    w, h = doc.width, doc.height
    doc.add(rect(0, 0, w, h, fill=doc.linear([(0, "#d8f3ee"), (0.6, "#e9e4ff"), (1, "#ffe3ef")])))
    tiles = []
    for row in range(12):
        for col in range(9):
            tiles.append(rect(col * 96 + (48 if row % 2 else 0) - 44, row * 80 + 4, 88, 72, 14, fill=P.WHITE,
                              opacity=0.35))
    doc.add(*tiles)
    # plants in the two top corners, candles by the bed
    for x, flip in ((70, 1), (698, -1)):
        leaves = "".join(
            path(f"M{x},230 C{num(x + flip * dx * 0.3)},{num(230 - dy * 0.6)} {num(x + flip * dx)},{num(230 - dy)} "
                 f"{num(x + flip * dx)},{num(230 - dy)} C{num(x + flip * dx * 0.7)},{num(230 - dy * 0.4)} "
                 f"{num(x + flip * 10)},{230} {x},230 Z", fill=P.GREEN, stroke=P.OUTLINE, stroke_width=4)
            for dx, dy in ((-40, 120), (10, 150), (50, 110), (70, 60), (-60, 60)))
        doc.add(leaves)
        doc.add(path(f"M{x - 38},228 L{x + 38},228 L{x + 28},300 L{x - 28},300 Z", fill=P.PEACH, stroke=P.OUTLINE,
                     stroke_width=5, stroke_linejoin="round"))
    for x, y in ((60, 520), (708, 560)):
        doc.add(rect(x - 18, y - 50, 36, 50, 8, fill=P.CREAM, stroke=P.OUTLINE, stroke_width=4))
        doc.add(path(f"M{x},{y - 80} C{x + 12},{y - 66} {x + 8},{y - 54} {x},{y - 52} C{x - 8},{y - 54} "
                     f"{x - 12},{y - 66} {x},{y - 80} Z", fill=P.SUN, stroke=P.SUN_DARK, stroke_width=3))
        doc.add(circle(x, y - 64, 26, fill=P.SUN_LIGHT, opacity=0.35))
    doc.add(twinkles([(140, 80, 30), (620, 70, 26), (380, 40, 22), (60, 700, 24), (720, 760, 26)]))
    # the bed
    top = screen(0, 880)[1]
    doc.add(soft_shadow(doc, 440, top + 470, 300, 470, opacity=0.22, blur=10))
    doc.add(rect(160, top, 560, h - top + 40, 70, fill=doc.linear([(0, P.CREAM), (1, "#f6e2d8")], x1=0, y1=0, x2=1,
                                                                            y2=0), stroke=P.OUTLINE, stroke_width=6))
    doc.add(rect(182, top + 20, 516, h - top, 56, fill="none", stroke=P.PINK_LIGHT, stroke_width=8,
                 stroke_dasharray="4 16", stroke_linecap="round"))
    doc.add(ellipse(380, top + 130, 190, 110, fill=P.WHITE, stroke=P.OUTLINE, stroke_width=5))
    doc.add(ellipse(380, top + 136, 160, 86, fill="none", stroke=P.LILAC_LIGHT, stroke_width=6))


def _st(width=LINE):
    return dict(stroke=P.OUTLINE, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def _jar(doc, body, lid, cream_fill, topping):
    w, h = doc.width, doc.height
    cx = w / 2
    doc.add(soft_shadow(doc, cx, h - 10, w * 0.42, 8))
    doc.add(rect(8, h * 0.42, w - 16, h * 0.5, 22, fill=doc.linear([(0, body[0]), (1, body[1])], x1=0, y1=0, x2=1,
                                                                     y2=0), **_st()))
    doc.add(path(heart(cx, h * 0.7, 30), fill=P.WHITE, stroke=P.OUTLINE, stroke_width=3))
    doc.add(rect(4, h * 0.34, w - 8, h * 0.14, 10, fill=lid, **_st()))
    doc.add(path(topping(cx, h * 0.34), fill=cream_fill, **_st(4)))


def _heap(cx, y):
    return (f"M{num(cx - 44)},{num(y + 2)} C{num(cx - 50)},{num(y - 20)} {num(cx - 26)},{num(y - 30)} "
            f"{num(cx - 12)},{num(y - 22)} C{num(cx - 6)},{num(y - 40)} {num(cx + 22)},{num(y - 40)} "
            f"{num(cx + 22)},{num(y - 22)} C{num(cx + 40)},{num(y - 28)} {num(cx + 52)},{num(y - 10)} "
            f"{num(cx + 44)},{num(y + 2)} Z")


def tool_soap(doc):
    _jar(doc, (P.SKY_LIGHT, P.SKY), P.WHITE, P.WHITE, _heap)
    doc.add(bubbles(doc, [(26, 24, 9), (82, 18, 7)]))


def tool_scrub(doc):
    _jar(doc, (P.PINK_LIGHT, P.PINK), P.WHITE, "#ff9cc4", _heap)
    doc.add(circle(44, 22, 4, fill="#fff2a8"))
    doc.add(circle(64, 16, 4, fill="#fff2a8"))


def tool_mud(doc):
    _jar(doc, (P.MINT_LIGHT, P.MINT_DARK), P.WHITE, "#8fd27a", _heap)
    doc.add(path("M40,30 Q54,20 68,30", fill="none", stroke="#d9f5c6", stroke_width=5, stroke_linecap="round"))


# Where the screen makes each carried piece work, from the finger (activities/body_spa/
# spa_touch.cpp; design units, y up): the piece's centre and the centre of the square it
# works on (its probe: 30 units at 0.3, 80 at 0.8).
SOAP_BRUSH = ((0, 50), (0, 150))
TILTED_BRUSH = ((50, 50), (90, 120))  # the scrub's and the mud's brushes
TOWEL = ((0, 50), (0, 100))
COTTON_BUD_TIP = (-105, 1)  # the bud is centred on the finger


def _pt(doc, picture, point):
    """The picture point of `point`, both it and the picture's centre given from the finger."""
    return doc.width / 2 + point[0] - picture[0], doc.height / 2 - (point[1] - picture[1])


def _brush(doc, carried, head_fill, cream, beyond):
    """A spa brush whose bristles end in a round dab of cream 30 units across on the square the
    screen makes it work on; its handle runs from the bristles through the finger and ends
    `beyond` units past it."""
    picture, square = carried
    tx, ty = _pt(doc, picture, square)
    gx, gy = _pt(doc, picture, (0, 0))
    length = math.hypot(gx - tx, gy - ty)
    ux, uy = (tx - gx) / length, (ty - gy) / length
    x0, y0 = gx - beyond * ux, gy - beyond * uy
    x1, y1 = tx - 52 * ux, ty - 52 * uy
    a = math.degrees(math.atan2(uy, ux)) + 90
    doc.add(path(f"M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}", fill="none", stroke=P.OUTLINE, stroke_width=22,
                 stroke_linecap="round"))
    doc.add(path(f"M{num(x0)},{num(y0)} L{num(x1)},{num(y1)}", fill="none", stroke=P.WOOD, stroke_width=13,
                 stroke_linecap="round"))
    doc.add(circle(x0, y0, 5, fill=P.WOOD_DARK))
    # drawn pointing up (-y) from the handle's end: the ferrule, the bristles, the dab at the tip
    head = group(rect(-16, -16, 32, 18, 4, fill="#d7dde8", **_st(4)),
                 path("M-17,-14 C-18,-30 -14,-44 -9,-50 L9,-50 C14,-44 18,-30 17,-14 Z", fill=head_fill, **_st(4)),
                 path("M-8,-18 L-7,-40 M0,-18 L0,-42 M8,-18 L7,-40", fill="none", stroke=P.OUTLINE, stroke_width=2,
                      opacity=0.4),
                 circle(0, -52, 13.5, fill=cream, **_st(3)),
                 circle(-4, -56, 3.5, fill=P.WHITE, opacity=0.8),
                 transform=f"translate({num(x1)} {num(y1)}) rotate({num(a)})")
    doc.add(head)


def use_soap_brush(doc):
    """Carried for tool 1: standing up, its foamy tip where the screen makes it work; at rest
    its handle ends in the jar."""
    _brush(doc, SOAP_BRUSH, P.SKY_LIGHT, P.WHITE, 20)


def _tilted_brush(doc, head_fill, cream):
    # The finger holds the handle near its end; the tip leans up and to the right.
    _brush(doc, TILTED_BRUSH, head_fill, cream, 12)


def use_scrub_brush(doc):
    _tilted_brush(doc, P.PINK_LIGHT, "#ff9cc4")


def use_mud_brush(doc):
    _tilted_brush(doc, P.MINT_LIGHT, "#8fd27a")


def tool_towels(doc):
    """Folded towels on a stack: the drying tool."""
    w, h = doc.width, doc.height
    doc.add(soft_shadow(doc, w / 2, h - 8, w * 0.45, 8))
    for i, (light, main) in enumerate(((P.MINT_LIGHT, P.MINT), (P.PINK_LIGHT, P.PINK), (P.SUN_LIGHT, P.SUN))):
        y = h - 40 - i * 28
        doc.add(rect(8 + i * 4, y, w - 16 - i * 8, 32, 14, fill=doc.linear([(0, light), (1, main)]), **_st()))
        doc.add(path(f"M{20 + i * 4},{y + 16} L{w - 20 - i * 4},{y + 16}", fill="none", stroke=P.WHITE,
                     stroke_width=4, stroke_dasharray="2 10", stroke_linecap="round"))
    doc.add(path(heart(w / 2, h - 80 - 22, 26), fill=P.WHITE, stroke=P.OUTLINE, stroke_width=3))


def use_towel(doc):
    """The towel in the hand: a fluffy folded pad, the square that dries, over the gathered end
    a hand holds at the finger."""
    px, py = _pt(doc, *TOWEL)
    _, gy = _pt(doc, TOWEL[0], (0, 0))
    fill = doc.linear([(0, P.WHITE), (1, P.MINT)])
    doc.add(path(f"M{num(px - 26)},{num(py + 30)} C{num(px - 24)},{num(gy - 30)} {num(px - 14)},{num(gy - 10)} "
                 f"{num(px - 12)},{num(gy + 6)} L{num(px + 12)},{num(gy + 6)} C{num(px + 14)},{num(gy - 10)} "
                 f"{num(px + 24)},{num(gy - 30)} {num(px + 26)},{num(py + 30)} Z",
                 fill=doc.linear([(0, P.MINT_LIGHT), (1, P.MINT)]), **_st()))
    doc.add(path(f"M{num(px - 8)},{num(py + 46)} Q{num(px - 6)},{num(gy - 20)} {num(px - 4)},{num(gy - 4)}",
                 fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.7, stroke_linecap="round"))
    doc.add(rect(px - 22, gy - 14, 44, 30, 12, fill=P.SKIN, **_st(4)))  # a hand holding it
    doc.add(rect(px - 37.5, py - 37.5, 75, 75, 22, fill=fill, **_st()))
    for k in range(5):
        doc.add(circle(px - 28 + k * 14, py - 31, 8, fill=P.WHITE, **_st(3)))
    doc.add(path(f"M{num(px - 36)},{num(py + 22)} L{num(px + 36)},{num(py + 22)}", fill="none", stroke=P.PINK,
                 stroke_width=8, opacity=0.8))
    doc.add(path(f"M{num(px - 26)},{num(py + 22)} L{num(px + 26)},{num(py + 22)}", fill="none", stroke=P.WHITE,
                 stroke_width=3, stroke_dasharray="2 8", stroke_linecap="round"))
    doc.add(path(heart(px, py + 2, 34), fill=P.PINK_LIGHT, stroke=P.OUTLINE, stroke_width=3))


def tool_cotton_bud(doc):
    """A big cotton bud lying on its side: its round left bud, 30 units across, pops the pimples."""
    w, h = doc.width, doc.height
    bx, cy = _pt(doc, (0, 0), COTTON_BUD_TIP)
    doc.add(soft_shadow(doc, w / 2, h - 8, w * 0.42, 6))
    doc.add(path(f"M{num(bx + 12)},{num(cy)} L{num(w - 30)},{num(cy)}", fill="none", stroke=P.OUTLINE,
                 stroke_width=16, stroke_linecap="round"))
    doc.add(path(f"M{num(bx + 12)},{num(cy)} L{num(w - 30)},{num(cy)}", fill="none", stroke=P.SKY, stroke_width=8,
                 stroke_linecap="round"))
    bud = doc.radial([(0, P.WHITE), (1, "#e9eef6")])
    doc.add(circle(bx, cy, 13.5, fill=bud, **_st(3)))
    doc.add(ellipse(w - 22, cy, 22, 16, fill=bud, **_st(4)))
    doc.add(circle(bx - 4, cy - 5, 3, fill=P.WHITE))
    doc.add(path(rounded_star(w / 2, cy, 16, 8), fill=P.SUN, stroke=P.OUTLINE, stroke_width=3))


def tool_tray(doc):
    """The wooden dish the warm stones rest in."""
    w, h = doc.width, doc.height
    wood = doc.linear([(0, P.WOOD), (1, P.WOOD_DARK)])
    doc.add(soft_shadow(doc, w / 2, h - 8, w * 0.46, 8))
    doc.add(path(f"M6,{num(h * 0.35)} L{w - 6},{num(h * 0.35)} C{w - 16},{h - 8} {num(w * 0.7)},{h - 6} "
                 f"{num(w / 2)},{h - 6} C{num(w * 0.3)},{h - 6} 16,{h - 8} 6,{num(h * 0.35)} Z", fill=wood, **_st()))
    doc.add(ellipse(w / 2, h * 0.35, w / 2 - 6, 12, fill=P.WOOD_DARK, **_st(4)))
    doc.add(path(f"M30,{num(h * 0.6)} Q{num(w / 2)},{num(h * 0.72)} {w - 30},{num(h * 0.6)}", fill="none",
                 stroke=P.WHITE, stroke_width=4, opacity=0.5, stroke_linecap="round"))


def _stone(light, main, dark):
    def draw(doc):
        """A smooth warm spa stone with a glow round it and a little heart on top."""
        w, h = doc.width, doc.height
        doc.add(ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, fill=doc.radial([(0.7, P.SUN_LIGHT, 0.7), (1, P.SUN, 0)])))
        doc.add(ellipse(w / 2, h / 2 + 2, w / 2 - 7, h / 2 - 7,
                        fill=doc.radial([(0, light), (0.6, main), (1, dark)], cx=0.4, cy=0.35, r=0.7), **_st(4)))
        doc.add(ellipse(w * 0.36, h * 0.36, w * 0.13, h * 0.08, fill=P.WHITE, opacity=0.8))
        doc.add(path(heart(w * 0.58, h * 0.56, 16), fill=P.WHITE, opacity=0.75))
    return draw


RECIPES = {
    "spa_bg.png": spa_bg,
    "spa_girl.png": spa_girl,
    "spa_girl_eye.png": spa_girl_eye,
    "spa_cloth.png": spa_cloth,
    "back_problem.png": back_problem,
    "back_problem1.png": back_problem1,
    "spa_mas1.png": spa_mas1,
    "spa_mas2.png": spa_mas2,
    "spa_mask.png": spa_mask,
    "WaterDrop.png": water_drop,
    # A jar with a brush standing in it is a larger picture, so that its box, which the
    # finger picks it up by, covers the brush too; the jar stays where it stood (the inset).
    "Spa_tool_1.png": inset(0, 95, 110, 100, tool_soap),
    "Spa_tool_2.png": tool_towels,
    "Spa_tool_3.png": hand_shower("pink"),
    "Spa_tool_4.png": inset(10, 50, 110, 100, tool_scrub),
    "Spa_tool_5.png": hand_shower("sky"),
    "Spa_tool_6.png": tool_cotton_bud,
    "Spa_tool_7.png": tool_tray,
    "Spa_tool_8.png": inset(25, 40, 110, 110, tool_mud),
    "Spa_tool_9.png": hand_shower("mint"),
    "spa_use_tool_1.png": use_soap_brush,
    "spa_use_tool_2.png": use_towel,
    "spa_use_tool_3.png": use_scrub_brush,
    "spa_use_tool_4.png": use_mud_brush,
    "spa_use_tool_5.png": _stone("#ffe0ec", "#f4a6c4", "#c9718f"),
    "spa_use_tool_6.png": _stone("#d8fff0", "#7fd8b8", "#3f9c7e"),
    "spa_use_tool_7.png": _stone("#efe6ff", "#b9a2f0", "#7d62c0"),
}
