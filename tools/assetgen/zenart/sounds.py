"""Sound recipes: each sound is a list of stages of sox commands run in a scratch
folder (commands in one stage do not depend on each other), then levelled to
one loudness and encoded to MP3. A recipe is plain data, so its hash tells
whether the sound must be made again."""

RATE = 44100
FLOAT = ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32"]
TARGET_RMS_DB = -18.0  # every sound is levelled to this loudness ...
PEAK_CEILING_DB = -1.5  # ... unless that would push its peak above this

NOTE_INDEX = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
              "A": 0, "A#": 1, "B": 2}


def hz(note):
    """Frequency of a note name such as "C5" or "F#4" (A4 = 440 Hz)."""
    name, octave = note[:-1], int(note[-1])
    semis = NOTE_INDEX[name] + 12 * (octave - 4)
    return round(440.0 * 2 ** (semis / 12.0), 3)


def tone(out, seconds, wave, freq, attack=0.005, release=None, gain_db=0.0):
    """One note that starts and ends at zero: a fade in, a decay to silence at its end."""
    release = seconds - attack if release is None else release
    return (["sox", "-R", "-n", *FLOAT, out, "synth", f"{seconds:.4f}", wave, f"{freq}",
             "fade", "l", f"{attack:.4f}", f"{seconds:.4f}", f"{release:.4f}", "gain", f"{gain_db:.1f}"])


def silence(out, seconds):
    return ["sox", "-n", *FLOAT, out, "trim", "0", f"{seconds:.4f}"]


def concat(out, parts):
    return ["sox", *parts, out]


def mix(out, weighted):
    """Mixes files with explicit volumes (no automatic scaling), padding each by its start time."""
    args = ["sox", "-m"]
    for name, volume in weighted:
        args += ["-v", f"{volume:.3f}", name]
    return args + [out]


def delayed(out, source, seconds):
    return ["sox", source, out, "pad", f"{seconds:.4f}", "0"]


class Recipe:
    def __init__(self, final, stages, bitrate=96, extra=()):
        self.final = final
        self.stages = stages
        self.bitrate = bitrate
        self.extra = list(extra)

    def description(self):
        return {"final": self.final, "stages": self.stages, "bitrate": self.bitrate, "extra": self.extra,
                "target": TARGET_RMS_DB, "ceiling": PEAK_CEILING_DB}


# --- the background music: 16 bars at 120 beats a minute, 32 s, looping ---------

BEAT = 0.5
CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "Dm", "G", "C", "G"]
CHORD_TONES = {"C": ["C", "E", "G"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"], "G": ["G", "B", "D"],
               "Em": ["E", "G", "B"], "Dm": ["D", "F", "A"]}
MELODY = [
    [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)],
    [("A5", 1.5), ("G5", .5), ("E5", 1), ("C5", 1)],
    [("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1)],
    [("G5", 1.5), ("F5", .5), ("E5", 1), ("D5", 1)],
    [("E5", .5), ("F5", .5), ("G5", 1), ("E5", .5), ("D5", .5), ("C5", 1)],
    [("E5", 1), ("A5", 1), ("G5", 1), ("E5", 1)],
    [("F5", .5), ("G5", .5), ("A5", 1), ("G5", .5), ("F5", .5), ("E5", 1)],
    [("D5", 2), ("G5", 1), (None, 1)],
    [("A5", 1), ("C6", 1), ("A5", .5), ("G5", .5), ("F5", 1)],
    [("G5", 1), ("B5", 1), ("D6", 1), ("B5", 1)],
    [("G5", 1.5), ("E5", .5), ("B4", 1), ("E5", 1)],
    [("A5", 1), ("C6", 1), ("B5", .5), ("A5", .5), ("E5", 1)],
    [("F5", 1), ("A5", 1), ("D6", 1), ("A5", 1)],
    [("G5", 1), ("F5", .5), ("E5", .5), ("D5", 1), ("B4", 1)],
    [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 1)],
    [("B5", 1), ("G5", 1), ("D5", 1), (None, 1)],
]


def _track(prefix, notes, make, effects=()):
    """Notes in a row, each exactly its slot long, so the track (and the loop) never drifts."""
    cmds, names = [], []
    for i, (note, beats) in enumerate(notes):
        name = f"{prefix}{i:03d}.wav"
        seconds = beats * BEAT
        cmds.append(silence(name, seconds) if note is None else make(name, seconds, note))
        names.append(name)
    return cmds, concat(f"{prefix}.wav", names) + list(effects)


def music():
    melody_notes = [n for bar in MELODY for n in bar]
    arp, bass, shaker = [], [], []
    for chord in CHORDS:
        t = CHORD_TONES[chord]
        arp += [(t[0] + "4", .5), (t[1] + "4", .5), (t[2] + "4", .5), (t[1] + "4", .5)] * 2
        bass += [(t[0] + "3", 2), (t[2] + "2", 2)]
        shaker += [(None, .5), ("hit", .5)] * 4

    def bell(name, seconds, note):
        return tone(name, seconds, "triangle", hz(note), attack=0.006, release=seconds * 0.9)

    def pluck(name, seconds, note):
        return tone(name, seconds, "pluck", hz(note), attack=0.004, release=seconds * 0.95)

    def low(name, seconds, note):
        return tone(name, seconds, "sine", hz(note), attack=0.02, release=seconds * 0.8)

    def hit(name, seconds, note):
        return ["sox", "-R", "-n", *FLOAT, name, "synth", "0.06", "whitenoise", "highpass", "6500",
                "fade", "l", "0.002", "0.06", "0.055", "pad", "0", f"{seconds - 0.06:.4f}"]

    stages = [[], []]
    # Low-pass filters keep the bright waves soft, like a music box rather than a buzzer.
    for prefix, notes, make, effects in (("mel", melody_notes, bell, ["lowpass", "3800"]),
                                         ("arp", arp, pluck, ["lowpass", "2400"]),
                                         ("bas", bass, low, []),
                                         ("shk", shaker, hit, [])):
        cmds, join = _track(prefix, notes, make, effects)
        stages[0] += cmds
        stages[1].append(join)
    stages.append([mix("mixed.wav", [("mel.wav", 0.55), ("arp.wav", 0.35), ("bas.wav", 0.45),
                                     ("shk.wav", 0.06)])])
    # A touch of room, folded back onto the start so the loop seam stays seamless.
    stages.append([["sox", "mixed.wav", "room.wav", "pad", "0", "2", "reverb", "35", "50", "60", "100", "0", "0"]])
    stages.append([["sox", "room.wav", "head.wav", "trim", "0", "32"],
                   ["sox", "room.wav", "tail.wav", "trim", "32"]])
    stages.append([mix("music.wav", [("head.wav", 1.0), ("tail.wav", 1.0)])])
    return Recipe("music.wav", stages, bitrate=128)


# --- short sounds -----------------------------------------------------------------

def _pop():
    return Recipe("pop.wav", [[
        ["sox", "-n", *FLOAT, "body.wav", "synth", "0.11", "sine", "760/260", "fade", "q", "0.002", "0.11", "0.09"],
        ["sox", "-R", "-n", *FLOAT, "air.wav", "synth", "0.03", "pinknoise", "lowpass", "3000",
         "fade", "q", "0.001", "0.03", "0.028", "pad", "0", "0.08"],
    ], [mix("pop.wav", [("body.wav", 1.0), ("air.wav", 0.25)])]])


def _bells(final, notes, spacing, ring, wave="sine"):
    """Bell notes struck one after another, each ringing on over the next."""
    strikes, delays = [], []
    for i, note in enumerate(notes):
        strikes.append(tone(f"b{i}.wav", ring, wave, hz(note), attack=0.003, release=ring - 0.003))
        delays.append(delayed(f"d{i}.wav", f"b{i}.wav", i * spacing))
    voices = [(f"d{i}.wav", 0.6) for i in range(len(notes))]
    return [strikes, delays, [mix(final, voices)]]


def _sparkle():
    stages = _bells("bells.wav", ["E7", "G7", "C8", "E7", "B7", "G7", "C8"], 0.07, 0.45)
    stages.append([["sox", "bells.wav", "sparkle.wav", "pad", "0", "0.5", "reverb", "40", "50", "40", "100", "0", "0",
                    "trim", "0", "1.0", "fade", "q", "0", "1.0", "0.3"]])
    return Recipe("sparkle.wav", stages)


def _jingle():
    stages = _bells("run.wav", ["C5", "E5", "G5", "C6", "E6"], 0.12, 0.9, wave="triangle")
    stages[0] += [tone(f"ch{i}.wav", 1.3, "triangle", hz(n), attack=0.01, release=1.25)
                  for i, n in enumerate(["C5", "E5", "G5", "C6"])]
    stages[1] += [delayed(f"cd{i}.wav", f"ch{i}.wav", 0.62) for i in range(4)]
    stages.append([mix("chord.wav", [(f"cd{i}.wav", 0.45) for i in range(4)])])
    stages.append([mix("both.wav", [("run.wav", 1.0), ("chord.wav", 1.0)])])
    stages.append([["sox", "both.wav", "jingle.wav", "pad", "0", "0.5", "reverb", "30", "50", "50", "100", "0", "0",
                    "trim", "0", "2.2", "fade", "q", "0", "2.2", "0.4"]])
    return Recipe("jingle.wav", stages)


def _shower():
    """Eight seconds of running water that loop: the ninth second is cross-faded into the first."""
    return Recipe("shower.wav", [
        [["sox", "-R", "-n", *FLOAT, "noise.wav", "synth", "9", "pinknoise", "highpass", "350", "lowpass", "7000",
          "tremolo", "13", "15"],
         ["sox", "-R", "-n", *FLOAT, "hiss.wav", "synth", "9", "whitenoise", "highpass", "3500", "lowpass", "9000",
          "tremolo", "7", "30"]],
        [mix("water.wav", [("noise.wav", 0.7), ("hiss.wav", 0.25)])],
        [["sox", "water.wav", "body.wav", "trim", "0", "8", "fade", "h", "1", "8", "0"],
         ["sox", "water.wav", "end.wav", "trim", "8", "1", "fade", "h", "0", "1", "1"]],
        [mix("shower.wav", [("body.wav", 1.0), ("end.wav", 1.0)])],
    ])


def _rub():
    return Recipe("rub.wav", [[
        ["sox", "-R", "-n", *FLOAT, "rub.wav", "synth", "0.7", "pinknoise", "highpass", "600", "lowpass", "4200",
         "tremolo", "8", "70", "fade", "q", "0.08", "0.7", "0.25"],
    ]])


def _cheer():
    """The girl's happy "yay": a quick rising chirp with a bright three-note lift on top."""
    stages = _bells("lift.wav", ["G5", "C6", "E6"], 0.06, 0.3, wave="triangle")
    stages[0] += [["sox", "-n", *FLOAT, "chirp.wav", "synth", "0.32", "sine", "420/880", "tremolo", "18", "35",
                   "fade", "q", "0.02", "0.32", "0.14"]]
    stages.append([mix("cheer.wav", [("lift.wav", 0.8), ("chirp.wav", 0.5)])])
    return Recipe("cheer.wav", stages)


def recipes():
    return {
        "bg_sound.mp3": music(),
        "title.mp3": _jingle(),
        "tap button.mp3": _pop(),
        "particle_sparkle.mp3": _sparkle(),
        "Shower.mp3": _shower(),
        "soap rub.mp3": _rub(),
        "girl_cheer.mp3": _cheer(),
    }
