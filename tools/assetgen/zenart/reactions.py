"""The girl's happy face and blink, as pictures laid over her in every activity.

Each picture is centred on the design point of the layer it lies on and drawn with the
girl placed exactly as that activity places her, so it lands on the same face. Where it
must hide a feature under it (the eyes, the lips), it repaints the skin with the very
face of girl.py (same outline, same gradient), kept only inside a soft patch round the
feature, and draws the new feature on that: the patch matches the face beneath pixel
for pixel, so only the feature changes.

    makeup_eyes_closed.png, dressup_eyes_closed.png   her blink (lashes layer)
    makeup_happy_eyes.png, dressup_happy_eyes.png     laughing eyes (lashes layer)
    makeup_rosy_cheeks.png, dressup_rosy_cheeks.png   rosy cheeks (blush / lips layer)
    makeup_smile_N.png, dressup_smile_N.png           the smile in the colours of lips N
    face_spa_smile.png                                 smile and cheeks over the spa face
    spa_girl_happy.png                                 her turned head laughing (body spa)"""
from . import body_spa, dressup, face_spa, girl, looks, makeup
from .svg import circle, ellipse, group, num

# The patches, in girl space: round each eye (up into the brows, which are drawn again
# on it, clear of the hairline) and round the mouth (below the nose, clear of the blush).
EYE_PATCH = dict(cx=girl.EYE_X, cy=-4, rx=106, ry=90)
MOUTH_PATCH = dict(cx=0, cy=166, rx=74, ry=42)
PATCH_SOFTNESS = 3


def _keep(doc, *white):
    """A mask that keeps only the inside of the given shapes, its edge softened."""
    mid = doc._id("m")
    soft = doc.blur(PATCH_SOFTNESS)
    doc.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000">'
                    f'<rect x="-2000" y="-2000" width="4000" height="4000" fill="#000000"/>'
                    f'<g filter="{soft}">' + "".join(white) + "</g></mask>")
    return f"url(#{mid})"


def _skin_patch(doc, *shapes):
    """The face's own skin, kept inside the shapes."""
    return group(girl.face(doc), mask=_keep(doc, *shapes))


def _eye_patches():
    p = EYE_PATCH
    return [ellipse(side * p["cx"], p["cy"], p["rx"], p["ry"], fill="#ffffff") for side in (-1, 1)]


def _mouth_patches(lip):
    p = MOUTH_PATCH
    shapes = [ellipse(p["cx"], p["cy"], p["rx"], p["ry"], fill="#ffffff")]
    if lip.shape == "kiss":  # its little heart sits above the mouth's corner
        shapes.append(circle(50, 144, 24, fill="#ffffff"))
    return shapes


# --- what each picture shows, in girl space ------------------------------------------

def closed_eyes(doc):
    return _skin_patch(doc, *_eye_patches()) + girl.brows() + girl.eyes(doc, "closed")


def happy_eyes(doc):
    return _skin_patch(doc, *_eye_patches()) + girl.brows() + girl.eyes(doc, "happy")


def smile(doc, n):
    """The laughing smile in the colours of lips n, over the skin where the lips were."""
    lip = looks.LIPS[n]
    return _skin_patch(doc, *_mouth_patches(lip)) + girl.happy_mouth(doc, 150, lip.light, lip.main, lip.dark)


def _spa_smile(doc):
    """The face spa's face laughing, kept to her cheeks and mouth (her eyes stay closed)."""
    region = ellipse(0, 150, 190, 105, fill="#ffffff")
    return group(girl.spa_face(doc, happy=True), mask=_keep(doc, region))


# --- placed as each activity places her ----------------------------------------------

def _on_makeup_layer(category, body):
    centre, size = makeup.ITEM_LAYERS[category]

    def recipe(doc):
        x, y = makeup.girl_origin(centre, size)
        doc.add(group(body(doc), transform=girl.place(x, y, makeup.GIRL_SCALE)))
    return recipe


def _on_dressup_layer(layer, body):
    def recipe(doc):
        x, y, s = dressup.placement(doc, dressup.LAYER_AT[layer])
        doc.add(group(body(doc), transform=girl.place(x, y, s)))
    return recipe


def _spa_girl_happy(doc):
    laughing = group(girl.lying_back(doc, "open", happy=True), transform=body_spa.back_space())
    ex, ey = girl.BACK_EYE
    head = ellipse(ex + 22, ey + 12, 96, 104, fill="#ffffff", transform=body_spa.back_space())
    doc.add(group(group(laughing, mask=_keep(doc, head)), transform=body_spa.cut(body_spa.EYE_AT, SPA_HAPPY_SIZE)))


MAKEUP_LASHES, MAKEUP_BLUSH, MAKEUP_LIPS = 4, 5, 6
DRESSUP_LIPS, DRESSUP_LASHES = 8, 10
SPA_HAPPY_SIZE = (240, 240)


def _recipes():
    table = {
        "makeup_eyes_closed.png": _on_makeup_layer(MAKEUP_LASHES, closed_eyes),
        "makeup_happy_eyes.png": _on_makeup_layer(MAKEUP_LASHES, happy_eyes),
        "makeup_rosy_cheeks.png": _on_makeup_layer(MAKEUP_BLUSH, girl.rosy_cheeks),
        "dressup_eyes_closed.png": _on_dressup_layer(DRESSUP_LASHES, closed_eyes),
        "dressup_happy_eyes.png": _on_dressup_layer(DRESSUP_LASHES, happy_eyes),
        "dressup_rosy_cheeks.png": _on_dressup_layer(DRESSUP_LIPS, girl.rosy_cheeks),
        "face_spa_smile.png": face_spa._placed(393, 586, _spa_smile),
        "spa_girl_happy.png": _spa_girl_happy,
    }
    for n in range(1, looks.COUNT + 1):
        table[f"makeup_smile_{n}.png"] = _on_makeup_layer(MAKEUP_LIPS, lambda doc, n=n: smile(doc, n))
        table[f"dressup_smile_{n}.png"] = _on_dressup_layer(DRESSUP_LIPS, lambda doc, n=n: smile(doc, n))
    return table


RECIPES = _recipes()


def manifest_section():
    """The manifest lines of these pictures (sizes: the layers they lie on)."""
    def size(wh):
        return f"{wh[0]}x{wh[1]}"
    lashes, blush, lips = (makeup.ITEM_LAYERS[c][1] for c in (MAKEUP_LASHES, MAKEUP_BLUSH, MAKEUP_LIPS))
    d_lashes, d_lips = (220, 180), (160, 190)
    lines = ["# The girl's happy face and blink (activities/kit/reaction.h, screens/blink.h): each picture",
             "# lies on the layer it changes, at that layer's design point",
             f"image {size(lashes)} makeup_eyes_closed.png", f"image {size(lashes)} makeup_happy_eyes.png",
             f"image {size(blush)} makeup_rosy_cheeks.png"]
    lines += [f"image {size(lips)} makeup_smile_{n}.png" for n in range(1, looks.COUNT + 1)]
    lines += [f"image {size(d_lashes)} dressup_eyes_closed.png", f"image {size(d_lashes)} dressup_happy_eyes.png",
              f"image {size(d_lips)} dressup_rosy_cheeks.png"]
    lines += [f"image {size(d_lips)} dressup_smile_{n}.png" for n in range(1, looks.COUNT + 1)]
    lines += ["image 480x540 face_spa_smile.png", f"image {size(SPA_HAPPY_SIZE)} spa_girl_happy.png",
              "sound - girl_cheer.mp3"]
    return "\n".join(lines)
