"""A small SVG writer: a document that collects shared definitions (gradients,
filters) under stable ids, and helpers that return element text."""
import math


def num(v):
    """Short, stable number text, so the same drawing always gives the same bytes."""
    if isinstance(v, int):
        return str(v)
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(parts)


class Doc:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *elements):
        self.body.extend(elements)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns url(#id)."""
        gid = self._id("g")
        units_attr = f' gradientUnits="{units}"' if units else ""
        self.defs.append(
            f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}{units_attr}>'
            + "".join(_stop(s) for s in stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        gid = self._id("r")
        units_attr = f' gradientUnits="{units}"' if units else ""
        self.defs.append(
            f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy)}{units_attr}>'
            + "".join(_stop(s) for s in stops) + "</radialGradient>")
        return f"url(#{gid})"

    def blur(self, deviation):
        fid = self._id("f")
        self.defs.append(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{num(deviation)}"/></filter>')
        return f"url(#{fid})"

    def clip(self, *elements):
        cid = self._id("c")
        self.defs.append(f'<clipPath id="{cid}">' + "".join(elements) + "</clipPath>")
        return f"url(#{cid})"

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">'
                f'<defs>{"".join(self.defs)}</defs>' + "\n".join(self.body) + "</svg>\n")


def _stop(s):
    offset, colour = s[0], s[1]
    opacity = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
    return f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>'


def group(*children, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    a = attrs(**kw)
    return f"<g{t}{' ' + a if a else ''}>" + "".join(children) + "</g>"


def at(x, y, scale=1.0, rotate=0.0):
    parts = [f"translate({num(x)} {num(y)})"]
    if rotate:
        parts.append(f"rotate({num(rotate)})")
    if scale != 1.0:
        parts.append(f"scale({num(scale)})")
    return " ".join(parts)


def circle(cx, cy, r, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>"


def rect(x, y, w, h, r=0, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=r if r else None, **kw)}/>"


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>"


def polygon_points(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **kw):
    return f'<polygon points="{polygon_points(points)}" {attrs(**kw)}/>'


def star_points(cx, cy, outer, inner, n=5, rotation=-90.0):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, outer, inner, n=5, rotation=-90.0):
    """A star path whose points and dips are softened with quadratic curves."""
    pts = star_points(cx, cy, outer, inner, n, rotation)
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
            for i in range(len(pts))]
    d = f"M{num(mids[-1][0])},{num(mids[-1][1])}"
    for i, p in enumerate(pts):
        d += f" Q{num(p[0])},{num(p[1])} {num(mids[i][0])},{num(mids[i][1])}"
    return d + " Z"


def heart(cx, cy, size):
    """A heart path of about size x size around (cx, cy)."""
    s = size / 100.0
    def p(x, y):
        return f"{num(cx + x * s)},{num(cy + y * s)}"
    return (f"M{p(0, 38)} C{p(-10, 30)} {p(-50, 5)} {p(-50, -18)} C{p(-50, -40)} {p(-28, -50)} {p(-14, -45)}"
            f" C{p(-6, -42)} {p(0, -34)} {p(0, -28)} C{p(0, -34)} {p(6, -42)} {p(14, -45)}"
            f" C{p(28, -50)} {p(50, -40)} {p(50, -18)} C{p(50, 5)} {p(10, 30)} {p(0, 38)} Z")


def sparkle(cx, cy, size):
    """A four-pointed twinkle with curved sides."""
    s = size / 2.0
    k = s * 0.18
    return (f"M{num(cx)},{num(cy - s)} Q{num(cx + k)},{num(cy - k)} {num(cx + s)},{num(cy)}"
            f" Q{num(cx + k)},{num(cy + k)} {num(cx)},{num(cy + s)}"
            f" Q{num(cx - k)},{num(cy + k)} {num(cx - s)},{num(cy)}"
            f" Q{num(cx - k)},{num(cy - k)} {num(cx)},{num(cy - s)} Z")
