"""Particle textures (white, so the definitions tint them) and the particle
definitions, written as XML property lists in the keys the engine reads."""
from . import palette as P
from .svg import circle, num, path, rect, rounded_star, sparkle


def soft(doc):
    c = doc.width / 2
    doc.add(circle(c, c, c, fill=doc.radial([(0, P.WHITE, 1), (0.35, P.WHITE, 0.6), (1, P.WHITE, 0)])))


def star(doc):
    c = doc.width / 2
    doc.add(circle(c, c, c, fill=doc.radial([(0, P.WHITE, 0.7), (1, P.WHITE, 0)])))
    doc.add(path(rounded_star(c, c * 1.06, c * 0.82, c * 0.4), fill=P.WHITE))


def twinkle(doc):
    c = doc.width / 2
    doc.add(circle(c, c, c * 0.6, fill=doc.radial([(0, P.WHITE, 0.9), (1, P.WHITE, 0)])))
    doc.add(path(sparkle(c, c, c * 1.96), fill=P.WHITE))


def confetti(doc):
    w, h = doc.width, doc.height
    doc.add(rect(1, 1, w - 2, h - 2, min(w, h) * 0.3, fill=P.WHITE))
    doc.add(rect(3, 3, w - 6, (h - 6) * 0.35, min(w, h) * 0.15, fill="#e8e8e8"))


def drop(doc):
    w, h = doc.width, doc.height
    cx = w / 2
    d = (f"M{num(cx)},1 C{num(cx + w * 0.12)},{num(h * 0.3)} {num(w - 1)},{num(h * 0.5)} {num(w - 1)},{num(h * 0.68)} "
         f"C{num(w - 1)},{num(h * 0.88)} {num(cx + w * 0.25)},{num(h - 1)} {num(cx)},{num(h - 1)} "
         f"C{num(cx - w * 0.25)},{num(h - 1)} 1,{num(h * 0.88)} 1,{num(h * 0.68)} "
         f"C1,{num(h * 0.5)} {num(cx - w * 0.12)},{num(h * 0.3)} {num(cx)},1 Z")
    doc.add(path(d, fill=doc.linear([(0, P.WHITE, 0.7), (1, P.WHITE, 1)])))
    doc.add(path(f"M{num(w * 0.3)},{num(h * 0.62)} Q{num(w * 0.3)},{num(h * 0.8)} {num(w * 0.45)},{num(h * 0.86)}",
                 fill="none", stroke="#d8e8ff", stroke_width=w * 0.1, stroke_linecap="round"))


TEXTURES = {
    "particle_soft.png": soft,
    "particle_star.png": star,
    "particle_sparkle.png": twinkle,
    "particle_confetti.png": confetti,
    "particle_drop.png": drop,
}

NORMAL = (770, 771)
ADDITIVE = (770, 1)

# Keys every definition carries, with the value used when a definition says nothing.
BASE = {
    "maxParticles": 50, "duration": -1.0, "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "speed": 50.0, "speedVariance": 0.0, "angle": 90.0, "angleVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0, "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 16.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "emitterType": 0,
}

COLOUR_KEYS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
REQUIRED_KEYS = tuple(BASE) + tuple(f"{k}{c}" for k in COLOUR_KEYS for c in ("Red", "Green", "Blue", "Alpha")) + (
    "blendFuncSource", "blendFuncDestination", "textureFileName")


def _definition(texture, blend, colours, **values):
    entries = dict(BASE)
    entries.update(values)
    for key, rgba in zip(COLOUR_KEYS, colours):
        for channel, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
            entries[f"{key}{channel}"] = float(v)
    entries["blendFuncSource"], entries["blendFuncDestination"] = blend
    entries["textureFileName"] = texture
    return entries


DEFINITIONS = {
    # A few large, faint, slow lights drifting behind the picture. They change on every
    # shell screen and activity, so they are kept few and not too large: each one is
    # drawn again, with all under and over it, whenever it moves (every other frame:
    # the screens let them take turns).
    "bgshine.plist": _definition(
        "particle_soft.png", ADDITIVE,
        [(1, 0.95, 0.85, 0.2), (0, 0.05, 0.15, 0.06), (1, 0.85, 0.95, 0.0), (0, 0, 0, 0)],
        maxParticles=8, particleLifespan=5.0, particleLifespanVariance=1.5, speed=12.0, speedVariance=6.0,
        angleVariance=180.0, sourcePositionVariancex=340.0, sourcePositionVariancey=460.0,
        startParticleSize=120.0, startParticleSizeVariance=40.0, finishParticleSize=170.0,
        finishParticleSizeVariance=40.0),
    # A short burst of stars and twinkles flying out and fading.
    "New_Event_Complete.plist": _definition(
        "particle_star.png", ADDITIVE,
        [(1, 0.92, 0.55, 1), (0, 0.15, 0.35, 0), (1, 0.6, 0.9, 0), (0, 0.1, 0.1, 0)],
        maxParticles=60, duration=0.3, particleLifespan=1.0, particleLifespanVariance=0.3, speed=260.0,
        speedVariance=90.0, angleVariance=180.0, gravityy=-120.0, startParticleSize=46.0,
        startParticleSizeVariance=18.0, finishParticleSize=10.0, finishParticleSizeVariance=6.0,
        rotationStartVariance=180.0, rotationEnd=180.0, rotationEndVariance=180.0, emissionRate=200.0),
    # Confetti thrown up and fluttering down in every colour of the palette.
    "PhaseCompleteParticle.plist": _definition(
        "particle_confetti.png", NORMAL,
        [(0.75, 0.6, 0.75, 1), (0.25, 0.4, 0.25, 0), (0.75, 0.6, 0.75, 0.9), (0.25, 0.4, 0.25, 0)],
        maxParticles=160, duration=0.6, particleLifespan=2.2, particleLifespanVariance=0.6, speed=520.0,
        speedVariance=160.0, angleVariance=55.0, gravityy=-480.0, sourcePositionVariancex=60.0,
        startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=22.0,
        finishParticleSizeVariance=6.0, rotationStartVariance=180.0, rotationEnd=720.0,
        rotationEndVariance=360.0, tangentialAccelVariance=60.0, emissionRate=260.0),
    # A tiny clean pop: a quick puff of light, no more.
    "pimple.plist": _definition(
        "particle_sparkle.png", ADDITIVE,
        [(1, 1, 0.95, 0.9), (0, 0, 0.05, 0.1), (1, 0.8, 0.9, 0), (0, 0, 0, 0)],
        maxParticles=14, duration=0.1, particleLifespan=0.45, particleLifespanVariance=0.1, speed=70.0,
        speedVariance=25.0, angleVariance=180.0, startParticleSize=26.0, startParticleSizeVariance=8.0,
        finishParticleSize=4.0, rotationStartVariance=90.0, emissionRate=140.0),
    # The shower's water. The screens pour it from 175 above the finger, where the shower's
    # head has its spout, and rinse round the point 125 left of the finger: the drops leave
    # the spout down and to the left, tipped along their way, and land on that point as
    # they run out (0.5 s under gravity: 125 across and 174 down), spreading a little.
    "shower.plist": _definition(
        "particle_drop.png", NORMAL,
        [(0.5, 0.78, 1, 0.95), (0.1, 0.06, 0, 0.05), (0.6, 0.84, 1, 0.7), (0.05, 0.05, 0, 0.1)],
        maxParticles=100, particleLifespan=0.5, particleLifespanVariance=0.03, speed=379.0, speedVariance=16.0,
        angle=228.8, angleVariance=5.0, gravityy=-250.0, sourcePositionVariancex=9.0,
        sourcePositionVariancey=6.0, startParticleSize=15.0, startParticleSizeVariance=4.0,
        finishParticleSize=22.0, finishParticleSizeVariance=4.0, rotationStart=41.0, rotationEnd=31.0),
    # Warm steam: soft puffs rising slowly out of the steamer's cup, which the screen holds
    # 175 above the finger, swaying and growing as they fade out.
    "steamWave.plist": _definition(
        "particle_soft.png", NORMAL,
        [(1, 1, 1, 0.5), (0, 0, 0, 0.1), (1, 1, 1, 0.0), (0, 0, 0, 0)],
        maxParticles=32, particleLifespan=2.2, particleLifespanVariance=0.5, speed=42.0, speedVariance=12.0,
        angleVariance=10.0, gravityx=5.0, gravityy=8.0, sourcePositionVariancex=10.0,
        sourcePositionVariancey=3.0, startParticleSize=28.0, startParticleSizeVariance=6.0,
        finishParticleSize=110.0, finishParticleSizeVariance=30.0, tangentialAccelVariance=10.0),
}


def plist_text(entries):
    """The property list of one definition, keys sorted so the bytes never vary."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(entries):
        value = entries[key]
        lines.append(f"    <key>{key}</key>")
        if isinstance(value, str):
            lines.append(f"    <string>{value}</string>")
        elif isinstance(value, int):
            lines.append(f"    <integer>{value}</integer>")
        else:
            lines.append(f"    <real>{num(value)}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)
