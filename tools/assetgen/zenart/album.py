"""The album of looks: its button on the home screen (a framed picture), the big back
arrow, the bin, the card each look sits on and the empty frame shown before any look
is kept. Word-free, in the round-button style of buttons.py."""
from . import icons
from .buttons import _button
from . import palette as P
from .shapes import card, icon_style, soft_shadow, twinkles
from .svg import circle, group, heart, num, path, rect


def _w(r):
    return max(2.5, r * 0.09)


def framed_face(cx, cy, r):
    """A little portrait in a golden frame: a picture of the girl."""
    fw, fh = r * 1.5, r * 1.25
    x, y = cx - fw / 2, cy - fh / 2
    inset = r * 0.16
    ox, oy = x + inset, y + inset
    iw, ih = fw - 2 * inset, fh - 2 * inset
    st = dict(stroke=P.OUTLINE, stroke_width=_w(r), stroke_linejoin="round")
    hx, hy, hr = cx, oy + ih * 0.62, ih * 0.3
    hair = (f"M{num(hx - hr * 1.25)},{num(oy + ih)} L{num(hx - hr * 1.2)},{num(hy - hr * 0.2)} "
            f"Q{num(hx - hr * 1.1)},{num(hy - hr * 1.35)} {num(hx)},{num(hy - hr * 1.35)} "
            f"Q{num(hx + hr * 1.1)},{num(hy - hr * 1.35)} {num(hx + hr * 1.2)},{num(hy - hr * 0.2)} "
            f"L{num(hx + hr * 1.25)},{num(oy + ih)} Z")
    return group(
        rect(x, y, fw, fh, r * 0.12, fill=P.SUN, **st),
        rect(ox, oy, iw, ih, r * 0.05, fill=P.SKY_LIGHT, **st),
        path(hair, fill=P.HAIR, stroke=P.OUTLINE, stroke_width=_w(r) * 0.7, stroke_linejoin="round"),
        circle(hx, hy, hr, fill=P.SKIN, stroke=P.OUTLINE, stroke_width=_w(r) * 0.7),
        circle(hx - hr * 0.38, hy + hr * 0.4, hr * 0.2, fill=P.BLUSH, opacity=0.8),
        circle(hx + hr * 0.38, hy + hr * 0.4, hr * 0.2, fill=P.BLUSH, opacity=0.8),
        path(heart(hx + hr * 0.8, hy - hr * 1.05, hr * 0.9), fill=P.PINK, stroke=P.OUTLINE,
             stroke_width=_w(r) * 0.5),
        circle(x + fw - r * 0.02, y + r * 0.02, r * 0.1, fill=P.WHITE, opacity=0.9),
    )


def arrow_left(cx, cy, r):
    """The way back: the page arrow turned to point left."""
    return group(icons.arrow_right(cx, cy, r), transform=f"translate({num(2 * cx)},0) scale(-1,1)")


def bin_icon(cx, cy, r):
    """A waste bin with its lid a little open."""
    s = r * 0.62
    w = _w(r)
    body = (f"M{num(cx - s * 0.62)},{num(cy - s * 0.35)} L{num(cx + s * 0.62)},{num(cy - s * 0.35)} "
            f"L{num(cx + s * 0.48)},{num(cy + s * 0.95)} Q{num(cx + s * 0.45)},{num(cy + s * 1.05)} "
            f"{num(cx + s * 0.35)},{num(cy + s * 1.05)} L{num(cx - s * 0.35)},{num(cy + s * 1.05)} "
            f"Q{num(cx - s * 0.45)},{num(cy + s * 1.05)} {num(cx - s * 0.48)},{num(cy + s * 0.95)} Z")
    ribs = "".join(
        path(f"M{num(cx + dx * s)},{num(cy - s * 0.12)} L{num(cx + dx * s * 0.85)},{num(cy + s * 0.82)}",
             fill="none", stroke=P.OUTLINE, stroke_width=w * 0.9, stroke_linecap="round")
        for dx in (-0.26, 0, 0.26))
    lid = group(
        rect(cx - s * 0.78, cy - s * 0.7, s * 1.56, s * 0.24, s * 0.1, **icon_style(w)),
        rect(cx - s * 0.2, cy - s * 0.9, s * 0.4, s * 0.22, s * 0.08, **icon_style(w)),
        transform=f"rotate(-12 {num(cx + s * 0.7)} {num(cy - s * 0.5)})")
    return path(body, **icon_style(w)) + ribs + lid


def _tile(doc):
    """The card a look sits on; the picture covers its middle."""
    m = 6
    doc.add(card(doc, m, m, doc.width - 2 * m, doc.height - 2 * m, 26, P.PINK_LIGHT, P.LILAC_LIGHT, border_w=12))


def _empty_frame(doc):
    """A golden frame on a ribbon with nothing in it yet, only twinkles and a heart."""
    w, h = doc.width, doc.height
    x, y, fw, fh = 40, 80, w - 80, h - 120
    frame = doc.linear([(0, P.SUN_LIGHT), (0.5, P.SUN), (1, P.SUN_DARK)])
    inner = doc.linear([(0, P.SKY_LIGHT), (1, P.CREAM)])
    st = dict(stroke=P.OUTLINE, stroke_width=6, stroke_linejoin="round")
    cx = w / 2
    doc.add(
        path(f"M{num(cx - 110)},{num(y + 20)} L{num(cx)},{num(30)} L{num(cx + 110)},{num(y + 20)}",
             fill="none", stroke=P.PINK_DARK, stroke_width=9, stroke_linecap="round", stroke_linejoin="round"),
        circle(cx, 30, 14, fill=P.PINK, **st),
        soft_shadow(doc, cx, y + fh / 2 + 12, fw / 2, fh / 2, opacity=0.25, blur=8),
        rect(x, y, fw, fh, 34, fill=frame, **st),
        rect(x + 44, y + 44, fw - 88, fh - 88, 16, fill=inner, **st),
        rect(x + 16, y + 16, fw - 32, fh - 32, 24, fill="none", stroke=P.WHITE, stroke_width=4, opacity=0.7),
        twinkles([(cx - 80, y + 150, 46), (cx + 90, y + 230, 34), (cx - 40, y + fh - 140, 28),
                  (cx + 60, y + fh - 110, 52)], colour=P.SUN_DARK, opacity=0.55),
        path(heart(cx, y + fh / 2 + 6, 120), fill=P.PINK_LIGHT, stroke=P.PINK, stroke_width=6, opacity=0.9),
    )
    for fx, fy in ((x + 22, y + 22), (x + fw - 22, y + 22), (x + 22, y + fh - 22), (x + fw - 22, y + fh - 22)):
        doc.add(circle(fx, fy, 12, fill=P.PINK, stroke=P.OUTLINE, stroke_width=4))


RECIPES = {
    "album_button.png": _button("pink", framed_face),
    "album_back.png": _button("sky", arrow_left),
    "album_bin.png": _button("coral", bin_icon),
    "album_tile.png": _tile,
    "album_empty.png": _empty_frame,
}
