"""Word-free button symbols, each drawn inside a circle of radius r around (cx, cy):
white shapes with the plum outline, so they read on any button colour."""
import math

from . import palette as P
from .shapes import icon_style
from .svg import circle, group, heart, num, path, polygon, rect, rounded_star


def _w(r):
    return max(2.5, r * 0.09)


def play(cx, cy, r):
    s = r * 0.62
    d = (f"M{num(cx - s * 0.55)},{num(cy - s * 0.8)} Q{num(cx - s * 0.62)},{num(cy - s * 0.9)} "
         f"{num(cx - s * 0.45)},{num(cy - s * 0.86)} L{num(cx + s * 0.9)},{num(cy - s * 0.08)} "
         f"Q{num(cx + s * 1.0)},{num(cy)} {num(cx + s * 0.9)},{num(cy + s * 0.08)} "
         f"L{num(cx - s * 0.45)},{num(cy + s * 0.86)} Q{num(cx - s * 0.62)},{num(cy + s * 0.9)} "
         f"{num(cx - s * 0.55)},{num(cy + s * 0.8)} Z")
    return path(d, **icon_style(_w(r)))


def speaker(cx, cy, r, waves=True):
    s = r * 0.5
    x0 = cx - s * 0.95 if waves else cx - s * 0.55
    body = (f"M{num(x0)},{num(cy - s * 0.38)} L{num(x0 + s * 0.5)},{num(cy - s * 0.38)} "
            f"L{num(x0 + s * 1.1)},{num(cy - s * 0.9)} L{num(x0 + s * 1.1)},{num(cy + s * 0.9)} "
            f"L{num(x0 + s * 0.5)},{num(cy + s * 0.38)} L{num(x0)},{num(cy + s * 0.38)} Z")
    out = [path(body, **icon_style(_w(r)))]
    if waves:
        for k, rad in enumerate((s * 0.55, s * 0.95)):
            ax = x0 + s * 1.35
            a = math.radians(45)
            x1, y1 = ax + rad * math.cos(a), cy - rad * math.sin(a)
            y2 = cy + rad * math.sin(a)
            d = f"M{num(x1)},{num(y1)} A{num(rad)},{num(rad)} 0 0 1 {num(x1)},{num(y2)}"
            out.append(path(d, fill="none", stroke=P.OUTLINE, stroke_width=_w(r) * 3.2, stroke_linecap="round"))
            out.append(path(d, fill="none", stroke=P.WHITE, stroke_width=_w(r) * 1.4, stroke_linecap="round"))
    return "".join(out)


def muted_speaker(cx, cy, r):
    s = r * 0.5
    out = [speaker(cx - s * 0.25, cy, r, waves=False)]
    x, y, k = cx + s * 0.75, cy, s * 0.38
    d = f"M{num(x - k)},{num(y - k)} L{num(x + k)},{num(y + k)} M{num(x + k)},{num(y - k)} L{num(x - k)},{num(y + k)}"
    out.append(path(d, fill="none", stroke=P.OUTLINE, stroke_width=_w(r) * 3.6, stroke_linecap="round"))
    out.append(path(d, fill="none", stroke=P.CORAL, stroke_width=_w(r) * 1.7, stroke_linecap="round"))
    return "".join(out)


def gear(cx, cy, r):
    teeth, ro, ri = 8, r * 0.66, r * 0.5
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / teeth / 8)
        rad = ro if (i % 4) in (0, 1) else ri
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    st = icon_style(_w(r))
    return polygon(pts, **st) + circle(cx, cy, r * 0.2, fill=P.BUTTON["lilac"][1], stroke=P.OUTLINE,
                                        stroke_width=_w(r))


def grid(cx, cy, r):
    """Four tiles: the activity list."""
    s, gap = r * 0.4, r * 0.12
    out = []
    for dx in (-1, 1):
        for dy in (-1, 1):
            x = cx + (gap / 2 if dx > 0 else -gap / 2 - s)
            y = cy + (gap / 2 if dy > 0 else -gap / 2 - s)
            out.append(rect(x, y, s, s, s * 0.28, **icon_style(_w(r))))
    return "".join(out)


def share(cx, cy, r):
    """Three linked dots: send the picture."""
    a = (cx - r * 0.38, cy)
    b = (cx + r * 0.32, cy - r * 0.38)
    c = (cx + r * 0.32, cy + r * 0.38)
    links = f"M{num(b[0])},{num(b[1])} L{num(a[0])},{num(a[1])} L{num(c[0])},{num(c[1])}"
    out = [path(links, fill="none", stroke=P.OUTLINE, stroke_width=_w(r) * 3.3, stroke_linecap="round",
                stroke_linejoin="round"),
           path(links, fill="none", stroke=P.WHITE, stroke_width=_w(r) * 1.3, stroke_linecap="round",
                stroke_linejoin="round")]
    for x, y in (a, b, c):
        out.append(circle(x, y, r * 0.2, **icon_style(_w(r))))
    return "".join(out)


def arrow_right(cx, cy, r):
    s = r * 0.62
    d = (f"M{num(cx - s)},{num(cy - s * 0.3)} L{num(cx)},{num(cy - s * 0.3)} L{num(cx)},{num(cy - s * 0.78)} "
         f"L{num(cx + s)},{num(cy)} L{num(cx)},{num(cy + s * 0.78)} L{num(cx)},{num(cy + s * 0.3)} "
         f"L{num(cx - s)},{num(cy + s * 0.3)} Z")
    return path(d, **icon_style(_w(r)))


def house(cx, cy, r):
    s = r * 0.6
    d = (f"M{num(cx)},{num(cy - s)} L{num(cx + s)},{num(cy - s * 0.05)} L{num(cx + s * 0.68)},{num(cy - s * 0.05)} "
         f"L{num(cx + s * 0.68)},{num(cy + s * 0.8)} L{num(cx - s * 0.68)},{num(cy + s * 0.8)} "
         f"L{num(cx - s * 0.68)},{num(cy - s * 0.05)} L{num(cx - s)},{num(cy - s * 0.05)} Z")
    door = path(f"M{num(cx - s * 0.22)},{num(cy + s * 0.8)} L{num(cx - s * 0.22)},{num(cy + s * 0.3)} "
                f"Q{num(cx)},{num(cy + s * 0.12)} {num(cx + s * 0.22)},{num(cy + s * 0.3)} "
                f"L{num(cx + s * 0.22)},{num(cy + s * 0.8)} Z", fill=P.PINK, stroke=P.OUTLINE,
                stroke_width=_w(r) * 0.8, stroke_linejoin="round")
    return path(d, **icon_style(_w(r))) + door


def cross(cx, cy, r, colour=P.WHITE):
    k = r * 0.42
    d = f"M{num(cx - k)},{num(cy - k)} L{num(cx + k)},{num(cy + k)} M{num(cx + k)},{num(cy - k)} L{num(cx - k)},{num(cy + k)}"
    return (path(d, fill="none", stroke=P.OUTLINE, stroke_width=r * 0.42, stroke_linecap="round")
            + path(d, fill="none", stroke=colour, stroke_width=r * 0.22, stroke_linecap="round"))


def apps(cx, cy, r):
    """More games: a little cluster of shapes (heart, star, circle, square)."""
    s = r * 0.34
    st = dict(stroke=P.OUTLINE, stroke_width=_w(r) * 0.9, stroke_linejoin="round")
    return group(
        path(heart(cx - s, cy - s * 0.95, s * 1.55), fill=P.PINK, **st),
        path(rounded_star(cx + s, cy - s, s * 0.95, s * 0.5), fill=P.SUN, **st),
        circle(cx - s, cy + s, s * 0.7, fill=P.MINT, **st),
        rect(cx + s * 0.35, cy + s * 0.35, s * 1.3, s * 1.3, s * 0.35, fill=P.SKY, **st),
    )
