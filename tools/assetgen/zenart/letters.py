"""Rounded lettering drawn from our own stroke skeletons (no fonts needed).
Each glyph is a set of path strokes in a box 100 units tall, baseline at y = 100,
small letters reaching up to y = 45; strokes are drawn thick with round ends."""
from . import palette as P
from .svg import group, num, path

GLYPHS = {
    "Z": (60, ["M4,6 L56,6 L4,98 L58,98"]),
    "e": (60, ["M6,72 L55,72 C55,54 45,45 30,45 C14,45 4,57 4,72 C4,89 15,100 31,100 C42,100 50,96 55,89"]),
    "n": (58, ["M6,46 L6,100", "M6,72 C6,54 18,45 31,45 C45,45 53,53 53,68 L53,100"]),
    "t": (46, ["M22,8 L22,84 C22,95 28,100 38,100 L43,100", "M6,46 L41,46"]),
    "h": (58, ["M6,2 L6,100", "M6,72 C6,54 18,45 31,45 C45,45 53,53 53,68 L53,100"]),
    "o": (60, ["M30,45 C46,45 57,57 57,72 C57,88 46,100 30,100 C14,100 3,88 3,72 C3,57 14,45 30,45 Z"]),
    "r": (44, ["M6,46 L6,100", "M6,74 C6,56 18,46 40,47"]),
    "a": (62, ["M55,72 C55,57 45,45 29,45 C13,45 3,57 3,72 C3,88 13,100 29,100 C45,100 55,88 55,72",
               "M55,46 L55,100"]),
}


def word_width(word, gap=16):
    return sum(GLYPHS[c][0] for c in word) + gap * (len(word) - 1)


def lettering(doc, word, colours, stroke=20, gap=16, wave=6.0, tilt=5.0):
    """The word as bubbly letters: plum outline, colour body, white shine.
    Letters bob and tilt a little in turn, like stickers."""
    out = []
    x = 0.0
    for i, ch in enumerate(word):
        w, strokes = GLYPHS[ch]
        top, bottom = colours[i % len(colours)]
        fill = doc.linear([(0, top), (1, bottom)], x1=0, y1=0, x2=0, y2=100, units="userSpaceOnUse")
        d = " ".join(strokes)
        dy = -wave if i % 2 else wave * 0.3
        rot = tilt if i % 2 else -tilt
        glyph = (path(d, fill="none", stroke=P.OUTLINE, stroke_width=stroke + 12, stroke_linecap="round",
                      stroke_linejoin="round")
                 + path(d, fill="none", stroke=fill, stroke_width=stroke, stroke_linecap="round",
                        stroke_linejoin="round")
                 + path(d, fill="none", stroke=P.WHITE, stroke_width=stroke * 0.25, stroke_linecap="round",
                        stroke_linejoin="round", opacity=0.55, transform="translate(-3 -4)"))
        out.append(group(glyph, transform=f"translate({num(x)} {num(dy)}) rotate({num(rot)} {num(w / 2)} 70)"))
        x += w + gap
    return "".join(out)
