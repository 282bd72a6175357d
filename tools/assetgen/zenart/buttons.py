"""Every round button of the game and of the desktop host, one recipe each."""
import math

from . import icons
from . import palette as P
from .shapes import round_button
from .svg import circle


def _button(family, icon):
    def draw(doc):
        parts, cx, cy, r = round_button(doc, doc.width, family)
        doc.add(*parts, icon(cx, cy, r))
    return draw


def _play(doc):
    parts, cx, cy, r = round_button(doc, doc.width, "green")
    doc.add(*parts, icons.play(cx + r * 0.08, cy, r))


def _spinner(doc):
    """A ring of dots fading round the circle: the host turns it while it works."""
    c = doc.width / 2
    rad = c * 0.7
    out = []
    n = 12
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        x, y = c + rad * math.cos(a), c + rad * math.sin(a)
        k = 1 - i / n
        out.append(circle(x, y, c * (0.08 + 0.07 * k), fill=P.PINK, stroke=P.OUTLINE, stroke_width=3,
                          opacity=0.25 + 0.75 * k))
    doc.add(*out)


RECIPES = {
    "play.png": _play,
    "moreapp.png": _button("sky", icons.apps),
    "sounodn.png": _button("lilac", icons.speaker),
    "soundof.png": _button("grey", icons.muted_speaker),
    "close_btn.png": _button("coral", icons.cross),
    "next.png": _button("sun", icons.house),
    "setting_1.png": _button("lilac", icons.gear),
    "setting_2.png": _button("sky", icons.grid),
    "setting_3.png": _button("mint", icons.speaker),
    "Setting_3_off.png": _button("grey", icons.muted_speaker),
    "setting_4.png": _button("sun", icons.share),
    "LevelDone_next.png": _button("pink", icons.arrow_right),
    "host_spinner.png": _spinner,
}
