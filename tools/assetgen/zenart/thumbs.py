"""The four activity pictures on the selection board: face spa, body spa,
makeup and dress-up, each a card in its own colour with one clear object."""
from . import girl
from . import palette as P
from .shapes import bubbles, card, twinkles
from .svg import circle, ellipse, group, heart, path, rect

LINE = 5


def _card(doc, top, bottom):
    w = doc.width
    doc.add(card(doc, 6, 6, w - 12, w - 12, 34, top, bottom))
    return doc.clip(rect(14, 14, w - 28, w - 28, 28))


def face_spa(doc):
    clip = _card(doc, P.MINT_LIGHT, P.MINT)
    doc.add(group(group(girl.spa_head(doc), transform="translate(98 112) scale(0.34)"), clip_path=clip))
    doc.add(bubbles(doc, [(34, 150, 12), (162, 156, 9), (170, 44, 11)]))
    doc.add(twinkles([(38, 44, 18), (160, 118, 14)]))


def body_spa(doc):
    clip = _card(doc, P.SKY_LIGHT, P.SKY)
    st = dict(stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round", stroke_linecap="round")
    tub = doc.linear([(0, P.WHITE), (1, "#dfe9f5")])
    pipe = "M176,14 L176,34 Q176,46 162,46 L124,46"
    art = [
        # shower pipe and head
        path(pipe, fill="none", stroke=P.OUTLINE, stroke_width=14, stroke_linecap="round"),
        path(pipe, fill="none", stroke="#d7dde8", stroke_width=7, stroke_linecap="round"),
        path("M98,66 L146,66 Q144,46 122,44 Q100,46 98,66 Z", fill="#d7dde8", **st),
        "".join(circle(x, 62, 2.2, fill=P.OUTLINE) for x in (108, 116, 124, 132, 140)),
    ]
    for x, y in ((106, 80), (118, 92), (132, 78), (112, 102), (128, 104)):
        art.append(path(f"M{x},{y - 9} Q{x + 6},{y} {x},{y + 4} Q{x - 6},{y} {x},{y - 9} Z", fill=P.SKY_LIGHT,
                        stroke=P.SKY_DARK, stroke_width=2.5))
    foam = [(40, 116, 16), (62, 106, 20), (88, 110, 18), (112, 104, 17), (138, 108, 20), (160, 116, 15)]
    art += [
        "".join(circle(x, y, r + 2.5, fill=P.OUTLINE) for x, y, r in foam),
        "".join(circle(x, y, r, fill=P.WHITE) for x, y, r in foam),
        bubbles(doc, [(70, 80, 12), (150, 84, 10), (30, 90, 8)]),
        path("M24,122 L172,122 Q176,122 174,130 L166,152 Q160,170 140,170 L56,170 Q36,170 30,152 L22,130 "
             "Q20,122 24,122 Z", fill=tub, **st),
        rect(16, 116, 164, 14, 7, fill=P.WHITE, **st),
        path("M52,170 L46,186 M144,170 L150,186", fill="none", stroke=P.OUTLINE, stroke_width=9),
        path("M52,170 L46,186 M144,170 L150,186", fill="none", stroke=P.SUN, stroke_width=4),
        path(heart(98, 148, 22), fill=P.PINK, stroke=P.OUTLINE, stroke_width=3),
    ]
    # a little duck riding the foam
    duck = group(
        ellipse(0, 10, 22, 14, fill=P.SUN, **st),
        circle(10, -8, 12, fill=P.SUN, **st),
        path("M20,-8 L32,-5 L20,-1 Z", fill=P.PEACH, **st),
        circle(13, -10, 2.5, fill=P.OUTLINE),
        transform="translate(64 92)")
    art.append(duck)
    doc.add(group(*art, clip_path=clip))


def makeup(doc):
    clip = _card(doc, P.PINK_LIGHT, P.PINK)
    st = dict(stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    gold = doc.linear([(0, P.SUN_LIGHT), (0.5, P.SUN), (1, P.SUN_DARK)], x1=0, y1=0, x2=1, y2=0)
    lip = doc.linear([(0, "#ff8fb0"), (1, P.LIPS_DARK)], x1=0, y1=0, x2=1, y2=0)
    lipstick = group(
        path("M-14,-70 L14,-56 L14,-10 L-14,-10 Z", fill=lip, **st),
        rect(-20, -12, 40, 22, 4, fill=gold, **st),
        rect(-24, 8, 48, 70, 8, fill=P.LILAC_DARK, **st),
        path("M-12,-60 L-12,-16", stroke=P.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6),
        transform="translate(60 104) rotate(-12)")
    compact = group(
        circle(0, 0, 46, fill=gold, **st),
        circle(0, 0, 36, fill=P.BLUSH, **st),
        path(heart(0, 2, 34), fill=P.PINK_LIGHT, opacity=0.8),
        transform="translate(132 130)")
    brush = group(
        rect(-6, -10, 12, 70, 6, fill=P.WOOD_DARK, **st),
        rect(-9, -26, 18, 20, 3, fill=gold, **st),
        path("M-10,-26 C-20,-50 -8,-74 0,-76 C8,-74 20,-50 10,-26 Z", fill=P.PEACH, **st),
        transform="translate(136 62) rotate(28)")
    doc.add(group(lipstick, compact, brush, clip_path=clip))
    doc.add(twinkles([(30, 36, 18), (170, 36, 16), (98, 174, 14)]))


def dressup(doc):
    clip = _card(doc, P.LILAC_LIGHT, P.LILAC)
    st = dict(stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round", stroke_linecap="round")
    dress = doc.linear([(0, P.PINK_LIGHT), (0.4, P.PINK), (1, P.PINK_DARK)])
    art = [
        path("M98,22 C98,10 112,10 112,20 C112,28 104,30 98,36", fill="none", stroke=P.OUTLINE, stroke_width=8,
             stroke_linecap="round"),
        path("M98,22 C98,10 112,10 112,20 C112,28 104,30 98,36", fill="none", stroke="#c9c0d4", stroke_width=3.5,
             stroke_linecap="round"),
        path("M98,36 L40,62 Q34,66 40,68 L156,68 Q162,66 156,62 Z", fill=P.WOOD, **st),
        # bodice, waist and a wide twirly skirt
        path("M74,66 Q78,84 74,104 L122,104 Q118,84 122,66 Q108,78 98,78 Q88,78 74,66 Z", fill=dress, **st),
        path("M74,104 C58,130 36,160 30,178 Q64,190 98,184 Q132,190 166,178 C160,160 138,130 122,104 Z",
             fill=dress, **st),
        path("M30,178 Q64,190 98,184 Q132,190 166,178", fill="none", stroke=P.WHITE, stroke_width=5,
             stroke_dasharray="2 12", stroke_linecap="round", opacity=0.9, transform="translate(0 -8)"),
        rect(70, 98, 56, 12, 6, fill=P.SUN, **st),
        girl.bow(doc, 98, 104, 0.26, colour=P.SUN, dark=P.SUN_DARK),
    ]
    doc.add(group(*art, clip_path=clip))
    doc.add(twinkles([(34, 40, 18), (164, 112, 16), (30, 120, 12)]))


RECIPES = {
    "levle_1.png": face_spa,
    "levle_2.png": body_spa,
    "levle_3.png": makeup,
    "levle_4.png": dressup,
}
