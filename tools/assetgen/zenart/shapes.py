"""Shared drawing pieces: soft shadows, glossy round buttons, cards and boards.
Every piece is drawn with the palette's plum outline so all screens match."""
from . import palette as P
from .svg import circle, ellipse, group, path, rect, sparkle, num

OUTLINE_W = 5


def soft_shadow(doc, cx, cy, rx, ry, opacity=0.28, blur=6):
    return ellipse(cx, cy, rx, ry, fill=P.SHADOW, opacity=opacity, filter=doc.blur(blur))


def gloss(doc, cx, cy, rx, ry, opacity=0.75):
    """The white shine on the upper part of a round shape."""
    fill = doc.linear([(0, P.WHITE, opacity), (1, P.WHITE, 0)])
    return ellipse(cx, cy, rx, ry, fill=fill)


def round_button(doc, size, family, margin=None):
    """A glossy candy button filling a size x size image; returns (elements, cx, cy, r).
    The icon goes inside radius r around (cx, cy)."""
    light, main, dark = P.BUTTON[family]
    m = margin if margin is not None else max(4, size * 0.06)
    cx = cy = size / 2
    r = size / 2 - m
    body = doc.radial([(0, light), (0.55, main), (1, dark)], cx=0.45, cy=0.35, r=0.75)
    parts = [
        soft_shadow(doc, cx, cy + r * 0.12, r * 0.98, r * 0.95, opacity=0.3, blur=max(1.5, size * 0.025)),
        circle(cx, cy, r, fill=body, stroke=P.OUTLINE, stroke_width=max(3, size * 0.045)),
        circle(cx, cy, r * 0.86, fill="none", stroke=P.WHITE, stroke_width=max(1.5, size * 0.018), opacity=0.45),
        gloss(doc, cx, cy - r * 0.48, r * 0.62, r * 0.32, opacity=0.7),
    ]
    return parts, cx, cy, r * 0.86


def icon_style(width):
    """White icon fill with the plum outline, as on every button."""
    return dict(fill=P.WHITE, stroke=P.OUTLINE, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def card(doc, x, y, w, h, r, top, bottom, border=P.WHITE, border_w=10):
    """A rounded picture card: gradient face, white inner border, plum outline."""
    fill = doc.linear([(0, top), (1, bottom)])
    return group(
        soft_shadow(doc, x + w / 2, y + h / 2 + 6, w / 2, h / 2, opacity=0.25, blur=5),
        rect(x, y, w, h, r, fill=fill, stroke=P.OUTLINE, stroke_width=OUTLINE_W),
        rect(x + border_w / 2 + 2.5, y + border_w / 2 + 2.5, w - border_w - 5, h - border_w - 5, r - 4,
             fill="none", stroke=border, stroke_width=border_w, opacity=0.9),
    )


def twinkles(points, colour=P.WHITE, opacity=0.9):
    """Little four-pointed sparkles at (x, y, size) points."""
    return "".join(path(sparkle(x, y, s), fill=colour, opacity=opacity) for x, y, s in points)


def bubbles(doc, points):
    """Soap bubbles at (x, y, r) points: clear with a rim and a shine."""
    out = []
    rim = P.WHITE
    for x, y, r in points:
        body = doc.radial([(0, P.WHITE, 0.05), (0.8, P.SKY_LIGHT, 0.35), (1, P.WHITE, 0.8)])
        out.append(circle(x, y, r, fill=body, stroke=rim, stroke_width=max(1.5, r * 0.08), opacity=0.95))
        out.append(ellipse(x - r * 0.35, y - r * 0.4, r * 0.28, r * 0.16, fill=P.WHITE, opacity=0.85,
                           transform=f"rotate(-35 {num(x - r * 0.35)} {num(y - r * 0.4)})"))
    return "".join(out)
