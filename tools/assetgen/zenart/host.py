"""The desktop host's own pictures: the exit question's two buttons, the grown-ups'
gate (a sum written in words, with number buttons) and its notices. The words are
for grown-ups, so they are plain capitals in a round-dot lettering of our own."""
from . import icons
from . import palette as P
from .shapes import card, icon_style, round_button
from .svg import circle, num, path, rect

# 5 x 7 dot glyphs, rows top to bottom.
DOTS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    ":": ["..", "##", "##", "..", "##", "##", ".."],
    "-": ["....", "....", "....", "####", "....", "....", "...."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    " ": ["...", "...", "...", "...", "...", "...", "..."],
}

# The gate's sums, written out: the words, the two numbers and their sum (always of two
# digits, typed on the keypad of the ten digits). Every question the gate may show is
# drawn here.
QUESTIONS = [("SEVEN", "FIVE", 12), ("SIX", "EIGHT", 14), ("NINE", "FOUR", 13), ("EIGHT", "SEVEN", 15)]


def text_width(text):
    return sum(len(DOTS[c][0]) + 1 for c in text) - 1


def dots(text, x, y, cell, colour=P.OUTLINE):
    """The text in round dots, its top-left corner at (x, y), cell units a dot."""
    out = []
    for ch in text:
        rows = DOTS[ch]
        for j, row in enumerate(rows):
            for i, on in enumerate(row):
                if on == "#":
                    out.append(circle(x + (i + 0.5) * cell, y + (j + 0.5) * cell, cell * 0.46, fill=colour))
        x += (len(rows[0]) + 1) * cell
    return "".join(out)


def centred_lines(doc, lines, cell, colour=P.OUTLINE):
    gap = cell * 3
    height = len(lines) * 7 * cell + (len(lines) - 1) * gap
    y = (doc.height - height) / 2
    for line in lines:
        doc.add(dots(line, (doc.width - text_width(line) * cell) / 2, y, cell, colour))
        y += 7 * cell + gap


def _plain_card(doc, top, bottom):
    doc.add(card(doc, 8, 8, doc.width - 16, doc.height - 16, 26, top, bottom, border=P.WHITE, border_w=6))


def question(first, second):
    def draw(doc):
        _plain_card(doc, P.CREAM, P.SUN_LIGHT)
        centred_lines(doc, ["GROWN-UPS:", f"TAP {first} PLUS {second}"], 4.2)
    return draw


def key(digit):
    """A key of the gate's keypad: one digit on a round button."""
    def draw(doc):
        parts, cx, cy, r = round_button(doc, doc.width, "sun")
        doc.add(*parts)
        cell = r * 0.2
        text = str(digit)
        doc.add(dots(text, cx - text_width(text) * cell / 2, cy - 3.5 * cell, cell, P.OUTLINE))
    return draw


def _slot(doc):
    """Where a typed digit of the answer shows: an empty card."""
    doc.add(card(doc, 6, 6, doc.width - 12, doc.height - 12, 16, P.WHITE, P.CREAM, border=P.OUTLINE, border_w=4))


def notice(lines):
    def draw(doc):
        _plain_card(doc, P.CREAM, P.PINK_LIGHT)
        centred_lines(doc, lines, 4.0)
    return draw


def door_out(cx, cy, r):
    """Leaving: a door, and an arrow going out through it."""
    s = r * 0.62
    door = rect(cx - s * 0.9, cy - s, s * 1.05, s * 2, s * 0.12, **icon_style(max(2.5, r * 0.09)))
    knob = circle(cx - s * 0.1, cy + s * 0.05, s * 0.1, fill=P.OUTLINE)
    arrow = (f"M{num(cx - s * 0.2)},{num(cy)} L{num(cx + s * 0.95)},{num(cy)} "
             f"M{num(cx + s * 0.6)},{num(cy - s * 0.35)} L{num(cx + s * 0.95)},{num(cy)} "
             f"L{num(cx + s * 0.6)},{num(cy + s * 0.35)}")
    return (door + knob
            + path(arrow, fill="none", stroke=P.OUTLINE, stroke_width=r * 0.26, stroke_linecap="round",
                   stroke_linejoin="round")
            + path(arrow, fill="none", stroke=P.WHITE, stroke_width=r * 0.12, stroke_linecap="round",
                   stroke_linejoin="round"))


def _stay(doc):
    parts, cx, cy, r = round_button(doc, doc.width, "green")
    doc.add(*parts, icons.play(cx + r * 0.08, cy, r))


def _leave(doc):
    parts, cx, cy, r = round_button(doc, doc.width, "grey")
    doc.add(*parts, door_out(cx, cy, r))


def _picture_frame(doc):
    """The frame round the saved picture's thumbnail: white mat, plum edge, a heart."""
    w, h = doc.width, doc.height
    doc.add(rect(3, 3, w - 6, h - 6, 14, fill="none", stroke=P.OUTLINE, stroke_width=6))
    doc.add(rect(8, 8, w - 16, h - 16, 10, fill="none", stroke=P.WHITE, stroke_width=9))


RECIPES = {
    "host_stay.png": _stay,
    "host_leave.png": _leave,
    "host_picture_frame.png": _picture_frame,
    "host_no_browser.png": notice(["NO WEB BROWSER FOUND:", "THE PAGE CANNOT OPEN"]),
    **{f"host_gate_q{i + 1}.png": question(a, b) for i, (a, b, _) in enumerate(QUESTIONS)},
    **{f"host_gate_key_{d}.png": key(d) for d in range(10)},
    "host_gate_slot.png": _slot,
}
