"""The girl every activity is played on. One set of proportions in "girl space":
the origin is midway between the eyes, the eyes sit 162 units apart, the face is
about 400 units wide and the chin 250 units below the eyes. Pictures place her
with a translate and scale, and pick eyes, hair accessory and clothes."""
import math

from . import palette as P
from .svg import circle, ellipse, group, num, path, rect

EYE_X = 81  # each eye's distance from the middle of the face
FACE_HALF_WIDTH = 198
CHIN_Y = 252
CROWN_Y = -262  # top of the hair
SHOULDER_Y = 390
LINE = 5  # outline width at scale 1


def place(x, y, scale=1.0):
    """The transform that puts girl space at a picture point: (x, y) is midway between the eyes."""
    return f"translate({num(x)} {num(y)}) scale({num(scale)})"


def _face_outline():
    return ("M0,-192 C112,-192 197,-118 198,12 C199,122 128,238 0,252 "
            "C-128,238 -199,122 -198,12 C-197,-118 -112,-192 0,-192 Z")


# The hair in two halves that meet along fixed lines, so the front of any style goes
# with the back of any other as one head of hair. The front is the crown: it covers the
# whole top of the head inside CROWN and ends in a lock tip at each temple, just above
# the ear, so the ears and whatever hangs from them stay clear of it. A back keeps
# inside BACK_TOP above the temples and shows only below and beside the crown.
CROWN = ("M-206,-4 C-228,-2 -242,-20 -242,-46 C-248,-170 -150,-270 0,-270 "
         "C150,-270 248,-170 242,-46 C242,-20 228,-2 206,-4 ")  # left tip, over the top, to the right tip
BACK_TOP = "M-236,-50 C-236,-168 -150,-262 0,-262 C150,-262 236,-168 236,-50 "  # left side, over, to the right


def crown(edge):
    """The crown's path, closed by `edge`: the hairline from the right temple tip across
    the forehead back to the left one, kept inside the face."""
    return CROWN + edge


def back_hair(doc, colour=P.HAIR, light=P.HAIR_LIGHT, length=430, dark=P.HAIR_DARK):
    """The hair behind the head, falling past the shoulders in soft waves."""
    fill = doc.linear([(0, light), (0.45, colour), (1, dark)])
    L = length
    d = (BACK_TOP + f"C236,0 262,60 266,130 C270,220 300,{num(L - 120)} 270,{num(L - 40)} "
         f"C250,{num(L)} 200,{num(L + 10)} 180,{num(L - 30)} C165,{num(L + 5)} 120,{num(L + 5)} 110,{num(L - 40)} "
         f"C100,{num(L - 110)} 150,180 120,120 L-120,120 "
         f"C-150,180 -100,{num(L - 110)} -110,{num(L - 40)} C-120,{num(L + 5)} -165,{num(L + 5)} -180,{num(L - 30)} "
         f"C-200,{num(L + 10)} -250,{num(L)} -270,{num(L - 40)} C-300,{num(L - 120)} -270,220 -266,130 "
         f"C-262,60 -236,0 -236,-50 Z")
    strands = "".join(
        path(f"M{num(side * 238)},40 C{num(side * 250)},180 {num(side * 242)},{num(L - 160)} {num(side * 228)},{num(L - 60)} "
             f"M{num(side * 196)},170 C{num(side * 192)},260 {num(side * 200)},{num(L - 130)} {num(side * 190)},{num(L - 70)}",
             fill="none", stroke=dark, stroke_width=4, stroke_linecap="round", opacity=0.5)
        for side in (-1, 1))
    return path(d, fill=fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round") + strands


def fringe(doc, colour=P.HAIR, light=P.HAIR_LIGHT, dark=P.HAIR_DARK):
    """Front hair: the crown and a fringe of soft locks over the forehead."""
    fill = doc.linear([(0, light), (0.6, colour), (1, colour)])
    d = crown("L192,-8 C190,-44 178,-88 150,-124 "
              "Q134,-98 100,-92 Q114,-118 82,-140 "
              "Q60,-108 14,-100 Q30,-128 -6,-150 "
              "Q-36,-112 -88,-104 Q-74,-128 -108,-142 "
              "Q-146,-112 -172,-62 Q-188,-32 -192,-8 L-206,-4 Z")
    shine = path("M-150,-150 C-100,-205 80,-215 140,-160", fill="none", stroke=P.WHITE, stroke_width=14,
                 stroke_linecap="round", opacity=0.35)
    strands = path("M-40,-250 C-60,-190 -70,-140 -60,-95 M70,-246 C95,-190 100,-140 88,-112 "
                   "M-224,-120 C-214,-80 -212,-50 -216,-24 M224,-120 C214,-80 212,-50 216,-24",
                   fill="none", stroke=dark, stroke_width=4, stroke_linecap="round", opacity=0.45)
    return path(d, fill=fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round") + shine + strands


def face(doc):
    skin = doc.radial([(0, "#fff1e8"), (0.7, P.SKIN), (1, P.SKIN_SHADE)], cx=0.5, cy=0.42, r=0.62)
    ears = "".join(
        ellipse(side * 193, 48, 30, 42, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=LINE)
        + ellipse(side * 195, 50, 14, 24, fill=P.SKIN_SHADE)
        for side in (-1, 1))
    return ears + path(_face_outline(), fill=skin, stroke=P.OUTLINE, stroke_width=LINE)


def neck(doc):
    fill = doc.linear([(0, P.SKIN_SHADE), (0.35, P.SKIN), (1, P.SKIN)])
    return path("M-58,200 L-62,330 Q0,360 62,330 L58,200 Z", fill=fill, stroke=P.OUTLINE, stroke_width=LINE)


def neck_shade(doc):
    """The chin's shadow on the neck, for bodies whose skin already includes the neck."""
    return ellipse(0, 238, 58, 34, fill=P.SKIN_SHADE, filter=doc.blur(6))


def cheeks(doc):
    blur = doc.blur(7)
    return "".join(ellipse(side * 128, 98, 42, 26, fill=P.BLUSH, opacity=0.6, filter=blur) for side in (-1, 1))


def rosy_cheeks(doc):
    """The glow of a happy girl over whatever blush she wears, with a glint on each."""
    blur = doc.blur(6)
    return "".join(ellipse(side * 128, 100, 40, 26, fill="#ff6f8e", opacity=0.5, filter=blur)
                   + circle(side * 112, 88, 6, fill=P.WHITE, opacity=0.8)
                   for side in (-1, 1))


def happy_mouth(doc, y=150, light="#e0647c", main="#c43f5e", dark="#9c2c48"):
    """A wide open laughing smile whose top edge runs along y: the lips in the given
    colours round a dark mouth with teeth and tongue."""
    lips_fill = doc.linear([(0, light), (0.5, main), (1, dark)])
    outer = (f"M-50,{num(y - 4)} C-32,{num(y + 58)} 32,{num(y + 58)} 50,{num(y - 4)} "
             f"C20,{num(y + 4)} -20,{num(y + 4)} -50,{num(y - 4)} Z")
    inner = (f"M-40,{num(y + 2)} C-24,{num(y + 46)} 24,{num(y + 46)} 40,{num(y + 2)} "
             f"C16,{num(y + 10)} -16,{num(y + 10)} -40,{num(y + 2)} Z")
    clip = doc.clip(path(inner))
    teeth = path(f"M-40,{num(y)} L40,{num(y)} L34,{num(y + 14)} C14,{num(y + 20)} -14,{num(y + 20)} -34,{num(y + 14)} Z",
                 fill=P.WHITE)
    tongue = ellipse(0, y + 40, 24, 14, fill="#ff8a9a")
    return (path(outer, fill=lips_fill, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
            + path(inner, fill="#6e1a30") + group(teeth, tongue, clip_path=clip)
            + path(inner, fill="none", stroke=dark, stroke_width=2))


def _open_eye(doc, side):
    """One open eye at the origin; side -1 is the girl's right (picture left)."""
    white = ellipse(0, 4, 50, 56, fill=P.WHITE, stroke=P.OUTLINE, stroke_width=4)
    clip = doc.clip(ellipse(0, 4, 50, 56))
    iris_fill = doc.radial([(0, "#8fe6dc"), (0.55, P.IRIS), (1, P.IRIS_DARK)], cx=0.5, cy=0.62, r=0.6)
    iris = group(
        circle(0, 14, 41, fill=iris_fill, stroke=P.IRIS_DARK, stroke_width=3),
        circle(0, 14, 20, fill="#20303a"),
        circle(-15, -4, 13, fill=P.WHITE),
        circle(15, 30, 6, fill=P.WHITE, opacity=0.9),
        clip_path=clip)
    o = side  # the outer corner points away from the nose
    lid = path(f"M{num(-53 * o)},{num(10)} C{num(-50 * o)},-52 {num(44 * o)},-60 {num(57 * o)},-10",
               fill="none", stroke=P.OUTLINE, stroke_width=9, stroke_linecap="round")
    lashes = path(f"M{num(48 * o)},-28 L{num(72 * o)},-44 M{num(55 * o)},-10 L{num(80 * o)},-18",
                  fill="none", stroke=P.OUTLINE, stroke_width=6, stroke_linecap="round")
    return white + iris + lid + lashes


def _closed_eye(side):
    o = side
    lid = path(f"M{num(-46 * o)},6 C{num(-24 * o)},40 {num(28 * o)},42 {num(50 * o)},4",
               fill="none", stroke=P.OUTLINE, stroke_width=9, stroke_linecap="round")
    lashes = path(f"M{num(40 * o)},20 L{num(60 * o)},36 M{num(22 * o)},30 L{num(34 * o)},50 "
                  f"M{num(48 * o)},8 L{num(70 * o)},14",
                  fill="none", stroke=P.OUTLINE, stroke_width=6, stroke_linecap="round")
    return lid + lashes


def _happy_eye(side):
    """A laughing eye: the lid line bent upwards, a little lash at its outer end."""
    o = side
    lid = path(f"M{num(-46 * o)},18 C{num(-26 * o)},-30 {num(30 * o)},-32 {num(50 * o)},14",
               fill="none", stroke=P.OUTLINE, stroke_width=9, stroke_linecap="round")
    lash = path(f"M{num(44 * o)},-2 L{num(66 * o)},-14 M{num(50 * o)},12 L{num(72 * o)},6",
                fill="none", stroke=P.OUTLINE, stroke_width=6, stroke_linecap="round")
    return lid + lash


def _eye(doc, side, state):
    if state == "open":
        return _open_eye(doc, side)
    return _happy_eye(side) if state == "happy" else _closed_eye(side)


def eyes(doc, state="open"):
    """Both eyes: "open", "closed" (asleep, blinking) or "happy" (laughing)."""
    out = []
    for side in (-1, 1):
        inner = _eye(doc, side, state)
        out.append(group(inner, transform=f"translate({side * EYE_X} 0)"))
    return "".join(out)


def brows():
    return "".join(
        path(f"M{num(side * 45)},-84 Q{num(side * 82)},-106 {num(side * 122)},-86", fill="none", stroke=P.HAIR_DARK,
             stroke_width=8, stroke_linecap="round")
        for side in (-1, 1))


def nose_and_mouth(doc):
    nose = path("M-9,86 Q0,97 9,86", fill="none", stroke="#d99782", stroke_width=5, stroke_linecap="round")
    mouth_fill = doc.linear([(0, "#c43f5e"), (1, "#e0647c")])
    mouth = path("M-40,150 C-24,186 24,186 40,150 C16,160 -16,160 -40,150 Z", fill=mouth_fill,
                 stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    tongue = path("M-18,170 Q0,160 18,170 Q0,180 -18,170 Z", fill="#ff9aa8")
    return nose + mouth + tongue


def bow(doc, x, y, scale=1.0, colour=P.PINK, dark=P.PINK_DARK):
    fill = doc.radial([(0, P.PINK_LIGHT), (0.6, colour), (1, dark)], cx=0.4, cy=0.35, r=0.8)
    st = dict(fill=fill, stroke=P.OUTLINE, stroke_width=LINE / scale, stroke_linejoin="round")
    wings = (path("M0,0 C-30,-50 -95,-55 -95,-5 C-95,45 -35,40 0,0 Z", **st)
             + path("M0,0 C30,-50 95,-55 95,-5 C95,45 35,40 0,0 Z", **st))
    tails = (path("M-6,10 C-20,40 -34,58 -44,74 Q-26,76 -18,66 Q-8,40 6,14 Z", **st)
             + path("M6,10 C20,40 34,58 44,74 Q26,76 18,66 Q8,40 -6,14 Z", **st))
    knot = ellipse(0, 0, 20, 24, **st)
    shine = (path("M-70,-20 Q-60,-38 -40,-38", fill="none", stroke=P.WHITE, stroke_width=6 / scale,
                  stroke_linecap="round", opacity=0.7)
             + path("M40,-38 Q60,-38 70,-20", fill="none", stroke=P.WHITE, stroke_width=6 / scale,
                    stroke_linecap="round", opacity=0.7))
    return group(tails, wings, knot, shine, transform=f"translate({num(x)} {num(y)}) scale({num(scale)}) rotate(12)")


def headband(doc, colour=P.PINK):
    return (path("M-196,-100 C-150,-215 150,-215 196,-100", fill="none", stroke=P.OUTLINE, stroke_width=28,
                 stroke_linecap="round")
            + path("M-196,-100 C-150,-215 150,-215 196,-100", fill="none", stroke=colour, stroke_width=18,
                   stroke_linecap="round"))


def top(doc, colour=P.PINK, light=P.PINK_LIGHT, dark=P.PINK_DARK, bottom=760):
    """Shoulders in a sleeveless top with a round neckline, down to y = bottom."""
    fill = doc.linear([(0, light), (0.3, colour), (1, dark)])
    b = bottom
    skin = path(f"M-58,150 L-62,300 C-120,330 -230,340 -270,390 C-300,430 -310,{num(b - 200)} -315,{num(b)} "
                f"L315,{num(b)} C310,{num(b - 200)} 300,430 270,390 C230,340 120,330 62,300 L58,150 Z",
                fill=P.SKIN, stroke=P.OUTLINE, stroke_width=LINE)
    shirt = path(f"M-185,350 C-150,420 150,420 185,350 C235,380 255,450 262,{num(b)} L-262,{num(b)} "
                 f"C-255,450 -235,380 -185,350 Z",
                 fill=fill, stroke=P.OUTLINE, stroke_width=LINE)
    trim = path("M-178,362 C-140,430 140,430 178,362", fill="none", stroke=P.WHITE, stroke_width=8,
                opacity=0.8, stroke_dasharray="2 16", stroke_linecap="round")
    return skin + shirt + trim


def head(doc, eye_state="open", accessory="bow", hair_length=430):
    """The whole head in girl space: hair, face, features and accessory."""
    parts = [back_hair(doc, length=hair_length), neck(doc), face(doc), cheeks(doc), eyes(doc, eye_state),
             brows(), nose_and_mouth(doc), fringe(doc)]
    if accessory == "bow":
        parts += [headband(doc), bow(doc, 150, -200, 0.8)]
    return "".join(parts)


def portrait(doc, eye_state="open", bottom=760):
    """Head and shoulders, as on the home screen."""
    return (back_hair(doc) + top(doc, bottom=bottom) + neck_shade(doc) + face(doc) + cheeks(doc) + eyes(doc, eye_state)
            + brows() + nose_and_mouth(doc) + fringe(doc) + headband(doc) + bow(doc, 150, -205, 0.95))


def towel(doc, colour=P.PINK_LIGHT, stripe=P.PINK):
    """A spa towel wrapped round the head, with its twist on top."""
    fill = doc.linear([(0, P.WHITE), (1, colour)])
    st = dict(stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    wrap = path("M-214,-10 C-240,-190 -130,-268 0,-268 C130,-268 240,-190 214,-10 "
                "C150,-110 -150,-110 -214,-10 Z", fill=fill, **st)
    band = path("M-200,-70 C-120,-150 120,-150 200,-70", fill="none", stroke=stripe, stroke_width=14, opacity=0.8)
    twist = path("M-70,-250 C-80,-330 60,-350 80,-270 C40,-300 -30,-300 -70,-250 Z", fill=fill, **st)
    folds = path("M-120,-200 Q-60,-170 -20,-190 M40,-200 Q100,-180 140,-150", fill="none", stroke=P.OUTLINE_SOFT,
                 stroke_width=4, stroke_linecap="round", opacity=0.7)
    return twist + wrap + band + folds


def cucumbers(doc):
    """Cool cucumber slices resting on both eyes."""
    skin = doc.radial([(0, "#eaffd6"), (0.7, "#b9ec8f"), (0.86, P.CUCUMBER), (1, "#2f8a3e")])
    out = []
    for side in (-1, 1):
        x = side * EYE_X
        out.append(circle(x, 8, 58, fill=skin, stroke=P.OUTLINE, stroke_width=LINE))
        for k in range(6):
            a = math.radians(k * 60 + 30)
            out.append(ellipse(x + 26 * math.cos(a), 8 + 26 * math.sin(a), 6, 9, fill="#f6ffe8", opacity=0.9,
                               transform=f"rotate({k * 60 + 120} {num(x + 26 * math.cos(a))} {num(8 + 26 * math.sin(a))})"))
    return "".join(out)



def spa_head(doc):
    """Face spa look: hair under a towel, eyes closed under cucumber slices."""
    return (neck(doc) + face(doc) + cheeks(doc) + eyes(doc, "closed") + cucumbers(doc) + nose_and_mouth(doc)
            + towel(doc))


# --- the face spa's close-up: relaxed face, towel wrap and bare shoulders ------------

def relaxed_mouth(doc, y=206):
    """A small contented closed smile, lower on the face than the open one."""
    fill = doc.linear([(0, "#e0647c"), (1, "#c43f5e")])
    lips = path(f"M-26,{num(y - 4)} C-14,{num(y + 14)} 14,{num(y + 14)} 26,{num(y - 4)} "
                f"C12,{num(y + 4)} -12,{num(y + 4)} -26,{num(y - 4)} Z",
                fill=fill, stroke=P.OUTLINE, stroke_width=4, stroke_linejoin="round")
    dimples = path(f"M-32,{num(y - 8)} Q-28,{num(y - 2)} -30,{num(y + 2)} M32,{num(y - 8)} Q28,{num(y - 2)} 30,{num(y + 2)}",
                   fill="none", stroke="#d99782", stroke_width=3, stroke_linecap="round")
    return lips + dimples


def spa_face(doc, mouth_y=206, happy=False):
    """The face alone, eyes closed and relaxed, with the nose and a small smile: no hair
    (a towel covers it) and no neck (the shoulders picture carries it). Happy: rosy
    cheeks and a laughing smile instead."""
    nose = path("M-9,86 Q0,97 9,86", fill="none", stroke="#d99782", stroke_width=5, stroke_linecap="round")
    base = face(doc) + cheeks(doc) + eyes(doc, "closed") + brows() + nose
    if happy:
        return base + rosy_cheeks(doc) + happy_mouth(doc, mouth_y - 14)
    return base + relaxed_mouth(doc, mouth_y)


def spa_towel_wrap(doc, colour=P.PINK_LIGHT, stripe=P.PINK, bottom=-140, side=-58):
    """A big towel wrapped high round the head: its lower edge runs across the forehead
    at y = bottom in the middle and comes down to y = side over the temples."""
    fill = doc.linear([(0, P.WHITE), (1, colour)])
    st = dict(stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    ctrl = (4 * bottom - side) / 3  # the edge's Bézier control height, so its middle is at `bottom`
    wrap = path(f"M-236,{num(side)} C-262,-300 -140,-420 0,-420 C140,-420 262,-300 236,{num(side)} "
                f"C170,{num(ctrl)} -170,{num(ctrl)} -236,{num(side)} Z", fill=fill, **st)
    band_y = bottom - 34
    band = path(f"M-222,{num(side - 44)} C-150,{num(band_y - 60)} 150,{num(band_y - 60)} 222,{num(side - 44)}",
                fill="none", stroke=stripe, stroke_width=16, opacity=0.8, stroke_linecap="round")
    roll = path(f"M-236,{num(side)} C-170,{num(ctrl)} 170,{num(ctrl)} 236,{num(side)}", fill="none",
                stroke=P.WHITE, stroke_width=10, opacity=0.9, stroke_linecap="round")
    folds = path("M-150,-300 Q-80,-262 -30,-290 M50,-310 Q120,-280 170,-240 M-190,-200 Q-140,-190 -110,-214",
                 fill="none", stroke=P.OUTLINE_SOFT, stroke_width=4, stroke_linecap="round", opacity=0.7)
    return wrap + band + roll + folds


def spa_shoulders(doc):
    """Neck and bare shoulders below the face, down to y = 600."""
    fill = doc.linear([(0, P.SKIN_SHADE), (0.25, P.SKIN), (1, P.SKIN)])
    skin = path("M-60,180 L-64,320 C-130,348 -240,352 -280,400 C-312,440 -318,520 -322,600 "
                "L322,600 C318,520 312,440 280,400 C240,352 130,348 64,320 L60,180 Z",
                fill=fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    collar = path("M-64,318 Q0,352 64,318", fill="none", stroke=P.SKIN_SHADE, stroke_width=6, opacity=0.8)
    return skin + collar + neck_shade(doc)


# --- her back, lying face down (the body spa) ------------------------------------
# "Back space": the origin is the base of her neck, x to the picture's right, y down,
# one unit per design unit. Her head rests turned to the picture's left, so one eye shows.

BACK_EYE = (-134, -82)  # the visible eye
BACK_HEAD = (-45, -100)  # middle of the head
BACK_EYE_SCALE = 0.5

# Her back from the neck down to below the hips, as (x, y) corners smoothed into curves.
BACK_TORSO = [(-35, 0), (-120, 14), (-170, 34), (-183, 70), (-176, 120), (-166, 190), (-152, 280),
              (-142, 350), (-150, 430), (-160, 510), (-156, 600),
              (156, 600), (160, 510), (150, 430), (142, 350), (152, 280), (166, 190), (176, 120),
              (183, 70), (170, 34), (120, 14), (35, 0)]


def smooth_closed(points, tension=0.5):
    """A closed path through the points, each corner rounded (Catmull-Rom curves)."""
    n = len(points)
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    return d + " Z"


def back_torso_path():
    return smooth_closed(BACK_TORSO)


def _back_arms(doc):
    out = []
    for side in (-1, 1):
        d = (f"M{num(side * 172)},50 C{num(side * 205)},120 {num(side * 214)},200 {num(side * 212)},260 "
             f"C{num(side * 210)},340 {num(side * 204)},420 {num(side * 200)},560")
        out.append(path(d, fill="none", stroke=P.OUTLINE, stroke_width=66, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=P.SKIN, stroke_width=56, stroke_linecap="round"))
        out.append(path(f"M{num(side * 226)},130 C{num(side * 232)},200 {num(side * 230)},300 {num(side * 222)},420",
                        fill="none", stroke=P.SKIN_SHADE, stroke_width=12, stroke_linecap="round", opacity=0.8))
    return "".join(out)


def _back_skin(doc):
    skin = doc.linear([(0, P.SKIN_SHADE), (0.18, P.SKIN), (0.82, P.SKIN), (1, P.SKIN_SHADE)], x1=0, y1=0, x2=1, y2=0)
    torso = path(back_torso_path(), fill=skin, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    shade = dict(fill="none", stroke=P.SKIN_SHADE, stroke_linecap="round")
    spine = path("M0,40 C-4,140 4,260 0,420", stroke_width=10, opacity=0.7, **shade)
    blades = (path("M-120,70 C-80,120 -70,170 -96,210", stroke_width=9, opacity=0.8, **shade)
              + path("M120,70 C80,120 70,170 96,210", stroke_width=9, opacity=0.8, **shade))
    waist = (path("M-140,330 C-128,360 -128,390 -142,420", stroke_width=8, opacity=0.6, **shade)
             + path("M140,330 C128,360 128,390 142,420", stroke_width=8, opacity=0.6, **shade))
    return torso + spine + blades + waist


def _back_head(doc, eye_state, happy=False):
    hx, hy = BACK_HEAD
    neck = rect(-40, -40, 80, 56, 20, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=LINE)
    fill = doc.linear([(0, P.HAIR_LIGHT), (0.5, P.HAIR), (1, P.HAIR_DARK)])
    hair = ellipse(hx + 10, hy - 6, 118, 104, fill=fill, stroke=P.OUTLINE, stroke_width=LINE)
    bun = (circle(hx + 70, hy - 92, 46, fill=fill, stroke=P.OUTLINE, stroke_width=LINE)
           + path(f"M{num(hx + 40)},{num(hy - 110)} C{num(hx + 60)},{num(hy - 130)} {num(hx + 90)},{num(hy - 128)} "
                  f"{num(hx + 104)},{num(hy - 106)}", fill="none", stroke=P.HAIR_DARK, stroke_width=4, opacity=0.6))
    strands = path(f"M{num(hx + 90)},{num(hy - 40)} C{num(hx + 100)},{num(hy)} {num(hx + 90)},{num(hy + 40)} "
                   f"{num(hx + 60)},{num(hy + 70)} M{num(hx + 40)},{num(hy - 70)} C{num(hx + 60)},{num(hy - 20)} "
                   f"{num(hx + 50)},{num(hy + 30)} {num(hx + 20)},{num(hy + 80)}",
                   fill="none", stroke=P.HAIR_DARK, stroke_width=4, stroke_linecap="round", opacity=0.5)
    ex, ey = BACK_EYE
    skin = doc.radial([(0, "#fff1e8"), (0.7, P.SKIN), (1, P.SKIN_SHADE)], cx=0.45, cy=0.45, r=0.65)
    face = path(f"M{num(ex + 70)},{num(ey - 60)} C{num(ex + 20)},{num(ey - 78)} {num(ex - 40)},{num(ey - 60)} "
                f"{num(ex - 52)},{num(ey - 10)} C{num(ex - 58)},{num(ey + 14)} {num(ex - 48)},{num(ey + 22)} "
                f"{num(ex - 40)},{num(ey + 34)} C{num(ex - 40)},{num(ey + 70)} {num(ex - 10)},{num(ey + 100)} "
                f"{num(ex + 40)},{num(ey + 104)} C{num(ex + 80)},{num(ey + 104)} {num(ex + 96)},{num(ey + 60)} "
                f"{num(ex + 96)},{num(ey + 20)} C{num(ex + 96)},{num(ey - 20)} {num(ex + 90)},{num(ey - 50)} "
                f"{num(ex + 70)},{num(ey - 60)} Z", fill=skin, stroke=P.OUTLINE, stroke_width=LINE,
               stroke_linejoin="round")
    ear = (ellipse(ex + 92, ey + 24, 16, 22, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=4)
           + ellipse(ex + 93, ey + 25, 7, 12, fill=P.SKIN_SHADE))
    blush = ellipse(ex + 8, ey + 56, 26, 15, fill=P.BLUSH, opacity=0.6, filter=doc.blur(5))
    inner = _eye(doc, -1, "happy" if happy else eye_state)
    eye = group(inner, transform=f"translate({num(ex)} {num(ey)}) scale({num(BACK_EYE_SCALE)})")
    brow = path(f"M{num(ex - 26)},{num(ey - 40)} Q{num(ex)},{num(ey - 54)} {num(ex + 28)},{num(ey - 44)}",
                fill="none", stroke=P.HAIR_DARK, stroke_width=6, stroke_linecap="round")
    nose = path(f"M{num(ex - 46)},{num(ey + 26)} Q{num(ex - 40)},{num(ey + 36)} {num(ex - 30)},{num(ey + 34)}",
                fill="none", stroke="#d99782", stroke_width=4, stroke_linecap="round")
    mouth = path(f"M{num(ex - 26)},{num(ey + 72)} Q{num(ex - 10)},{num(ey + 84)} {num(ex + 6)},{num(ey + 74)}",
                 fill="none", stroke=P.LIPS_DARK, stroke_width=5, stroke_linecap="round")
    if happy:
        blush += ellipse(ex + 8, ey + 56, 24, 15, fill="#ff6f8e", opacity=0.5, filter=doc.blur(4))
        mouth = group(happy_mouth(doc, 0), transform=f"translate({num(ex - 10)} {num(ey + 70)}) scale(0.42) rotate(6)")
    fringe_fill = doc.linear([(0, P.HAIR_LIGHT), (1, P.HAIR)])
    fringe = path(f"M{num(ex + 100)},{num(ey + 40)} C{num(ex + 104)},{num(ey - 20)} {num(ex + 80)},{num(ey - 70)} "
                  f"{num(ex + 20)},{num(ey - 80)} C{num(ex - 20)},{num(ey - 86)} {num(ex - 50)},{num(ey - 66)} "
                  f"{num(ex - 58)},{num(ey - 40)} Q{num(ex - 30)},{num(ey - 60)} {num(ex - 4)},{num(ey - 62)} "
                  f"Q{num(ex + 20)},{num(ey - 50)} {num(ex + 30)},{num(ey - 66)} Q{num(ex + 56)},{num(ey - 40)} "
                  f"{num(ex + 80)},{num(ey - 46)} Q{num(ex + 80)},{num(ey)} {num(ex + 100)},{num(ey + 40)} Z",
                  fill=fringe_fill, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    return (neck + hair + bun + strands + face + ear + blush + eye + brow + nose + mouth + fringe
            + bow(doc, hx + 118, hy - 112, 0.55))


def lying_back(doc, eye_state="open", happy=False):
    """The girl face down on the spa bed in back space: arms by her sides, her bare back
    up, her head turned to the picture's left (one eye showing); happy: laughing."""
    return _back_arms(doc) + _back_skin(doc) + _back_head(doc, eye_state, happy)

# --- pieces for pictures that build her from separate layers -----------------------

EAR_X = 193  # each ear's distance from the middle of the face
EAR_Y = 48
LOBE_Y = 86  # where an earring hangs from


def head_silhouette(fill="#000000"):
    """Face, ears and neck as one flat shape: what hair behind the head must leave uncovered."""
    ears = "".join(ellipse(side * EAR_X, EAR_Y, 30, 42, fill=fill) for side in (-1, 1))
    return (ears + path(_face_outline(), fill=fill)
            + path("M-58,200 L-62,330 Q0,360 62,330 L58,200 Z", fill=fill))


def shoulders_silhouette(bottom, fill="#000000", **style):
    """Neck, shoulders and arms down to y = bottom, as one flat shape (style: an outline)."""
    b = bottom
    return path(f"M-58,150 L-62,300 C-120,330 -230,340 -270,390 C-300,430 -310,{num(b - 200)} -315,{num(b)} "
                f"L315,{num(b)} C310,{num(b - 200)} 300,430 270,390 C230,340 120,330 62,300 L58,150 Z", fill=fill, **style)


def bare_face(doc):
    """The face and ears without cheeks, eyes, brows or mouth colour: the base that
    makeup layers are put on."""
    nose = path("M-9,86 Q0,97 9,86", fill="none", stroke="#d99782", stroke_width=5, stroke_linecap="round")
    mouth = path("M-34,160 Q0,176 34,160", fill="none", stroke=P.LIPS_DARK, stroke_width=5, stroke_linecap="round")
    return face(doc) + nose + mouth


def eye_whites():
    """Both eye whites with their outline, the iris left out."""
    return "".join(ellipse(side * EYE_X, 4, 50, 56, fill=P.WHITE, stroke=P.OUTLINE, stroke_width=4)
                   for side in (-1, 1))


def shirt(doc, colour=P.PINK, light=P.PINK_LIGHT, dark=P.PINK_DARK, bottom=760):
    """The sleeveless top of top() on its own, without the skin under it."""
    fill = doc.linear([(0, light), (0.3, colour), (1, dark)])
    b = bottom
    body = path(f"M-185,350 C-150,420 150,420 185,350 C235,380 255,450 262,{num(b)} L-262,{num(b)} "
                f"C-255,450 -235,380 -185,350 Z", fill=fill, stroke=P.OUTLINE, stroke_width=LINE)
    trim = path("M-178,362 C-140,430 140,430 178,362", fill="none", stroke=P.WHITE, stroke_width=8,
                opacity=0.8, stroke_dasharray="2 16", stroke_linecap="round")
    return body + trim


# --- the full-length girl of the dress-up wardrobe ----------------------------------
# Girl space as above, continued down to her feet. She stands facing us, her right
# hand (picture left) held out to carry a purse, her left arm down by her side.

WAIST_Y = 900
HIP_Y = 1080
ANKLE_Y = 2000
SOLE_Y = 2100
FOOT_X = 100       # each foot's distance from her middle
PURSE_HAND = (-600, 696)  # where her held-out hand grips a purse's handle


def _limb_outline(centre, half_widths):
    """A limb's outline round a centre line, `half_widths[i]` either side of point i,
    smoothed into one rounded shape that narrows where the widths do."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        (x0, y0), (x1, y1) = centre[max(i - 1, 0)], centre[min(i + 1, n - 1)]
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length
        w = half_widths[i]
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth_closed(left + right[::-1])


def _skin(pieces, fills, extra=""):
    """Skin pieces drawn as one shape: every outline first, then every fill over them,
    so only the outer edge of the whole shows."""
    outline = "".join(path(d, fill=P.OUTLINE, stroke=P.OUTLINE, stroke_width=2 * LINE, stroke_linejoin="round")
                      for d in pieces)
    return outline + "".join(path(d, fill=f) for d, f in zip(pieces, fills)) + extra


# Her arms: centre lines from the shoulder to the wrist, with the half width at each point.
HELD_ARM = ([(-222, 430), (-330, 520), (-415, 592), (-500, 648), (-556, 684)], [48, 40, 33, 31, 27])
SIDE_ARM = ([(226, 430), (268, 580), (296, 720), (314, 840), (326, 950)], [48, 40, 32, 31, 26])

# The fist of her held-out hand round a purse's handle, and the relaxed hand by her side.
FIST = ("M-548,662 C-580,644 -632,646 -652,676 C-664,696 -660,722 -642,736 "
        "C-622,750 -584,750 -564,736 C-548,722 -540,690 -548,662 Z")
OPEN_HAND = ("M302,946 C300,960 296,972 290,986 C282,1002 280,1018 288,1024 C296,1028 304,1018 308,1008 "
             "C308,1036 312,1062 332,1070 C354,1074 368,1052 366,1018 C364,990 358,966 352,944 Z")


def _open_hand_lines():
    return path("M308,1008 C310,994 308,984 302,976 M328,1046 L330,1064 M346,1044 L348,1062",
                fill="none", stroke=P.OUTLINE_SOFT, stroke_width=4, stroke_linecap="round")


def _fist_lines():
    return path("M-654,694 Q-638,700 -624,692 M-652,716 Q-636,722 -622,712 M-592,660 C-606,668 -618,680 -622,690",
                fill="none", stroke=P.OUTLINE_SOFT, stroke_width=4, stroke_linecap="round")


WRIST_X = -552  # where her held-out arm meets the fist


def held_hand(doc, cut=WRIST_X):
    """Her held-out hand again, for a picture drawn over the handle it grips: cut off
    across the wrist at x = cut, where it covers the same drawing exactly (a cut on a
    whole pixel of the picture leaves no seam)."""
    hand = _skin([_limb_outline(*HELD_ARM), FIST], [P.SKIN] * 2, _fist_lines())
    return group(hand, clip_path=doc.clip(rect(-720, 600, cut + 720, 200)))


def legs(doc):
    pieces = []
    for s in (-1, 1):
        centre = [(s * 96, HIP_Y - 80), (s * 94, 1300), (s * 92, 1560), (s * 96, 1740), (s * FOOT_X, ANKLE_Y - 10)]
        pieces.append(_limb_outline(centre, [66, 60, 50, 52, 40]))
    return _skin(pieces, [P.SKIN] * 2) + feet()


def feet(spread=FOOT_X + 6):
    """Her two bare feet, each `spread` from her middle."""
    return "".join(ellipse(s * spread, SOLE_Y - 50, 68, 54, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=LINE)
                   for s in (-1, 1))


# Neck, shoulders and chest, down inside every dress; the arms grow out of its shoulders.
TORSO = ("M-58,200 L-62,320 C-120,340 -200,348 -238,392 C-258,416 -250,460 -222,486 "
         "C-196,506 -176,520 -172,560 C-166,650 -168,760 -164,880 L164,880 C168,760 166,650 172,560 "
         "C176,520 196,506 222,486 C250,460 258,416 238,392 C200,348 120,340 62,320 L58,200 Z")


def slip(doc):
    """Her plain white slip (what every dress covers)."""
    body = path(f"M-165,430 C-120,470 120,470 165,430 C190,600 170,780 160,{WAIST_Y} "
                f"C200,980 215,1060 225,{HIP_Y + 90} C120,{HIP_Y + 130} -120,{HIP_Y + 130} -225,{HIP_Y + 90} "
                f"C-215,1060 -200,980 -160,{WAIST_Y} C-170,780 -190,600 -165,430 Z",
                fill=P.WHITE, stroke=P.OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    straps = path("M-130,446 L-120,340 M130,446 L120,340", fill="none", stroke=P.OUTLINE_SOFT, stroke_width=8,
                  stroke_linecap="round")
    return body + straps


def arms_and_torso(doc):
    """Arms, hands, shoulders and chest as one skin shape."""
    fill = doc.linear([(0, P.SKIN_SHADE), (0.35, P.SKIN), (1, P.SKIN)])
    pieces = [_limb_outline(*HELD_ARM), _limb_outline(*SIDE_ARM), FIST, OPEN_HAND, TORSO]
    return _skin(pieces, [P.SKIN] * 4 + [fill], _fist_lines() + _open_hand_lines())


def full_body(doc):
    """Everything of the standing girl that no layer changes: limbs, body in its slip,
    face with ears, nose and cheeks (no eyes, brows, lips or hair: those are layers)."""
    return legs(doc) + arms_and_torso(doc) + slip(doc) + neck_shade(doc) + bare_face(doc) + cheeks(doc)
