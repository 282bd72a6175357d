#!/usr/bin/env python3
"""Side-by-side frame times: our engine against the raw SDL2 and SFML peer programs.

  side_by_side.py sprites [--cpus LIST] [--frames F] [--runs R]
      N moving 32 x 32 sprites, each program run R times, interleaved, in two
      workloads: the peers' own (squares of one colour, N = 1000 ... 8000) and a
      fair one (bench/disc_sprite.h: a disc with a soft edge and transparent
      corners, off the pixel grid, linear filtering in all three programs; N =
      1000, 2000, 4000, 8000, still and turning); a table of medians and ratios
      per workload, the largest N under 16.7 ms for each, and the line
      "geomean ours/sdl=R1 ours/sfml=R2" over every row of both.
  side_by_side.py screens [--cpus LIST] [--frames F]
      the frame report (logic and drawing, median and p99) of every screen.
  side_by_side.py startup [--cpus LIST]
      time from process start to the first frame, headless and in a window,
      against the raw SDL program (each started, drawing one frame and exiting),
      and to exit; a normal launch (the settings of an earlier run there) and,
      for information, a first one. The game prints when its first frame was
      done; the raw program is told to by bench/first_present.c, preloaded.

The peers are built from their sources (PEER_DIR, default ../shared/bench beside
the repository, else /work/shared/bench) into build/bench; nothing of them is kept
in the repository. For the fair workload their sources are patched there first
(PATCHES below: the disc's pixels, linear filtering, the start points off the grid,
the turn), each patch refused with a clear line if the source no longer reads so. SFML draws through X: without DISPLAY an Xvfb is started for
the run and stopped after it. --cpus pins every program with taskset.
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build")
OURS = os.path.join(BUILD, "tests", "sdl_bench", "sprite_peer")
GAME = os.path.join(BUILD, "zenthora")
FRAME_BUDGET_MS = 16.7
COUNTS = [1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000]
FAIR_COUNTS = [1000, 2000, 4000, 8000]
# Workload (also our program's argument): its title and sprite counts.
WORKLOADS = {
    "square": ("the peers' squares: one colour, alpha 200, nearest sampling in the peers", COUNTS),
    "disc": ("fair: a soft-edged disc, transparent corners, off the grid, linear filtering", FAIR_COUNTS),
    "turning": ("fair, turning: the same discs, each at its own angle, 3 degrees more a frame", FAIR_COUNTS),
}
DISC_HEADER = os.path.join(ROOT, "bench", "disc_sprite.h")
# The peers' lines the fair workload replaces, per peer: (text, replacement, workloads).
FAIR = ("disc", "turning")
PATCHES = {
    "sdl": [
        ('SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");',
         'SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl"); SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");', FAIR),
        ("SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 200, 220, 200));",
         "for (int y = 0; y < 32; y++) for (int x = 0; x < 32; x++)"
         " ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] ="
         " SDL_MapRGBA(s->format, 255, 200, 220, disc_sprite::alpha(x, y));", FAIR),
        ("e = {float(rand() % 736), float(rand() % 992),",
         "e = {float(rand() % 736) + disc_sprite::kOffGrid, float(rand() % 992) + disc_sprite::kOffGrid,", FAIR),
        ("v[i * 4 + 0] = {{e.x, e.y}, c, {0, 0}}; v[i * 4 + 1] = {{e.x + 32, e.y}, c, {1, 0}};\n"
         "      v[i * 4 + 2] = {{e.x + 32, e.y + 32}, c, {1, 1}}; v[i * 4 + 3] = {{e.x, e.y + 32}, c, {0, 1}};",
         "{ const float t = disc_sprite::turn(i, f) * 3.14159265f / 180, cs = std::cos(t), sn = std::sin(t);\n"
         "        const float k[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}, uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};\n"
         "        for (int j = 0; j < 4; j++) v[i * 4 + j] = {{e.x + 16 + k[j][0] * cs - k[j][1] * sn,"
         " e.y + 16 + k[j][0] * sn + k[j][1] * cs}, c, {uv[j][0], uv[j][1]}}; }", ("turning",)),
    ],
    "sfml": [
        ("img.create(32, 32, sf::Color(255, 200, 220, 200));",
         "img.create(32, 32, sf::Color(255, 200, 220, 200));"
         " for (unsigned y = 0; y < 32; y++) for (unsigned x = 0; x < 32; x++)"
         " img.setPixel(x, y, sf::Color(255, 200, 220, disc_sprite::alpha(int(x), int(y))));", FAIR),
        ("tex.loadFromImage(img);", "tex.loadFromImage(img); tex.setSmooth(true);", FAIR),
        ("e = {float(rand() % 736), float(rand() % 992),",
         "e = {float(rand() % 736) + disc_sprite::kOffGrid, float(rand() % 992) + disc_sprite::kOffGrid,", FAIR),
        ("sp.setPosition(e.x, e.y); rt.draw(sp);",
         "sp.setOrigin(16, 16); sp.setRotation(disc_sprite::turn(int(&e - b.data()), f));"
         " sp.setPosition(e.x + 16, e.y + 16); rt.draw(sp);", ("turning",)),
    ],
}


def fail(message):
    sys.exit("bench: " + message)


def peer_dir():
    for d in (os.environ.get("PEER_DIR"), os.path.join(ROOT, "..", "shared", "bench"), "/work/shared/bench"):
        if d and os.path.isfile(os.path.join(d, "sdl_bunnies.cpp")):
            return os.path.abspath(d)
    fail("the peer programs' sources are not found; set PEER_DIR to the folder holding sdl_bunnies.cpp")


def pkg_flags(*names):
    return subprocess.run(["pkg-config", "--cflags", "--libs", *names], check=True, capture_output=True,
                          text=True).stdout.split()


def built(source, output, command, also=()):
    """output, made from source by command unless it is already newer than it and
    every file in also."""
    newest = max(os.path.getmtime(f) for f in (source, *also))
    if not os.path.exists(output) or os.path.getmtime(output) < newest:
        print(f"building {os.path.basename(output)} from {source}", flush=True)
        subprocess.run(command, check=True)
    return output


def patched(source, peer, workload, out):
    """The peer's source for the workload, written into out (rewritten only when it
    changes, so an unchanged one is not built again)."""
    with open(source) as f:
        text = f.read()
    for old, new, workloads in PATCHES[peer]:
        if workload not in workloads:
            continue
        if text.count(old) != 1:
            fail(f"{source} no longer has the line the {workload} workload replaces: {old}")
        text = text.replace(old, new)
    path = os.path.join(out, f"{os.path.splitext(os.path.basename(source))[0]}_{workload}.cpp")
    if not os.path.exists(path) or open(path).read() != text:
        with open(path, "w") as f:
            f.write(text)
    return path


def build_peers(workload="square"):
    src, out = peer_dir(), os.path.join(BUILD, "bench")
    os.makedirs(out, exist_ok=True)
    peers = {
        "sdl": ("sdl_bunnies", pkg_flags("sdl2")),
        "sfml": ("sfml_bunnies", ["-lsfml-graphics", "-lsfml-window", "-lsfml-system", "-lGL"]),
    }
    programs = {}
    for key, (name, flags) in peers.items():
        source = os.path.join(src, name + ".cpp")
        if workload == "square":
            binary, extra, also = os.path.join(out, name), [], ()
        else:
            source = patched(source, key, workload, out)
            binary, extra, also = os.path.join(out, f"{name}_{workload}"), ["-include", DISC_HEADER], (DISC_HEADER,)
        programs[key] = built(source, binary, ["g++", "-O2", *extra, source, "-o", binary, *flags], also)
    return programs


class Display:
    """DISPLAY as given, or an Xvfb of our own for the length of the run."""

    def __init__(self):
        self.proc = None

    def __enter__(self):
        if os.environ.get("DISPLAY"):
            return self
        if not shutil.which("Xvfb"):
            fail("SFML needs an X display: install xvfb (tools/install-deps.sh does) or set DISPLAY")
        for n in range(90, 140):
            if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
                break
        self.proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x1280x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = f":{n}"
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                break
            time.sleep(0.1)
        return self

    def __exit__(self, *exc):
        if self.proc:
            self.proc.terminate()
            self.proc.wait()
            del os.environ["DISPLAY"]


def pinned(cmd, cpus):
    return (["taskset", "-c", cpus] if cpus else []) + cmd


def median_ms(cmd, env):
    res = subprocess.run(cmd, capture_output=True, text=True, env=env)
    m = re.search(r"median_ms=([0-9.]+)", res.stdout)
    if res.returncode != 0 or not m:
        fail(f"{' '.join(cmd)} failed ({res.returncode}): {res.stdout.strip()} {res.stderr.strip()[-300:]}")
    return float(m.group(1))


def sprites(args):
    if not os.path.exists(OURS):
        fail(f"{OURS} is missing: run make build first")
    programs = {w: {"ours": OURS, **build_peers(w)} for w in WORKLOADS}
    times = {(w, p, n): [] for w, (_, counts) in WORKLOADS.items() for p in programs[w] for n in counts}
    with Display():
        # Ours and raw SDL draw on SDL's off-screen (EGL) driver; SFML needs X.
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        for run in range(args.runs):
            for w, (_, counts) in WORKLOADS.items():
                for n in counts:
                    for name, binary in programs[w].items():
                        cmd = [binary, str(n), str(args.frames)] + ([w] if name == "ours" else [])
                        times[(w, name, n)].append(median_ms(pinned(cmd, args.cpus), env))
            print(f"run {run + 1} of {args.runs} done", file=sys.stderr, flush=True)
    med = {k: statistics.median(v) for k, v in times.items()}
    where = f"pinned to CPUs {args.cpus}" if args.cpus else f"all {os.cpu_count()} CPUs"
    r_sdl, r_sfml = [], []
    for w, (title, counts) in WORKLOADS.items():
        print(f"\nsprite frames, {title}; ms (median of {args.runs} interleaved runs of {args.frames} frames; {where})")
        print(f"{'N':>6} {'ours':>9} {'sdl':>9} {'sfml':>9} {'ours/sdl':>9} {'ours/sfml':>10}")
        for n in counts:
            o, s, f = med[(w, "ours", n)], med[(w, "sdl", n)], med[(w, "sfml", n)]
            r_sdl.append(o / s)
            r_sfml.append(o / f)
            print(f"{n:>6} {o:>9.2f} {s:>9.2f} {f:>9.2f} {o / s:>9.2f} {o / f:>10.2f}")
        for name in programs[w]:
            fits = [n for n in counts if med[(w, name, n)] < FRAME_BUDGET_MS]
            print(f"largest N under {FRAME_BUDGET_MS} ms: {name} {max(fits) if fits else 'none'}")
    geo = lambda xs: math.exp(sum(map(math.log, xs)) / len(xs))
    print(f"geomean ours/sdl={geo(r_sdl):.3f} ours/sfml={geo(r_sfml):.3f}")


# Each screen: the flags that bring it up and the script that brings it up and keeps
# it showing. `measure` starts the report once the screen is up, so the home screen
# and the list on the way (and their cross-fades, reported on their own) are left out.
TO_LIST = "wait 3\ntap 378 130\nwait 6.2\n"
SCREENS = [
    ("home", [], "wait 0.5\nmeasure\nwait {seconds}\n"),
    # The splash goes to the home screen after 3 s: its own frames only.
    ("splash", ["--splash"], "measure\nwait 2.9\n"),
    # The play button (taps count from 3 s on), then the list once its cross-fade and
    # entrance are over.
    ("selection", [], TO_LIST + "measure\nwait {seconds}\n"),
    ("demo", ["--demo"], "wait 0.5\nmeasure\nwait {seconds}\n"),
    # The four activities from the list (choices 1 to 4), once their set-up is done.
    ("face spa", [], TO_LIST + "tap 280 555\nwait 2.5\nmeasure\nwait {seconds}\n"),
    ("body spa", [], TO_LIST + "tap 505 555\nwait 2.5\nmeasure\nwait {seconds}\n"),
    ("makeup", [], TO_LIST + "tap 280 325\nwait 2.5\nmeasure\nwait {seconds}\n"),
    ("dress-up", [], TO_LIST + "tap 505 325\nwait 2.5\nmeasure\nwait {seconds}\n"),
    # The cross-fade from home to the list: both scenes drawn and blended every frame.
    ("crossfade", [], "wait 3\ntap 378 130\nwait 0.8\nmeasure\nwait 1\n"),
]


def screens(args):
    if not os.path.exists(GAME):
        fail(f"{GAME} is missing: run make build first")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    work = os.path.join(BUILD, "bench", "screens")
    os.makedirs(work, exist_ok=True)
    where = f"pinned to CPUs {args.cpus}" if args.cpus else f"all {os.cpu_count()} CPUs"
    print(f"\nframe report per screen, ms ({args.frames} frames headless, off-screen GL; {where})")
    print(f"{'screen':<10} {'logic med':>10} {'logic p99':>10} {'draw med':>10} {'draw p99':>10}")
    for name, flags, script in SCREENS:
        cmd = [GAME, "--headless", "--frame-report", "--data", os.path.join(work, name), *flags]
        path = os.path.join(work, name.replace(" ", "_") + ".zs")
        with open(path, "w") as f:
            f.write(script.format(seconds=args.frames / 60))
        cmd += ["--script", path]
        res = subprocess.run(pinned(cmd, args.cpus), capture_output=True, text=True, env=env)
        logic = re.search(r"logic\s+median ([0-9.]+) ms\s+p99 ([0-9.]+)", res.stderr)
        draw = re.search(r"drawing median ([0-9.]+) ms\s+p99 ([0-9.]+)", res.stderr)
        if res.returncode != 0 or not logic or not draw:
            fail(f"{name}: {' '.join(cmd)} failed ({res.returncode}): {res.stderr.strip()[-300:]}")
        print(f"{name:<10} {logic[1]:>10} {logic[2]:>10} {draw[1]:>10} {draw[2]:>10}")


FIRST_FRAME = re.compile(r"first frame at ([0-9.]+) s")


def launch_ms(cmd, env):
    """(to the first frame, to exit) in ms from the program's start. The first frame's
    moment is read on the monotonic clock, which the program prints."""
    start = time.monotonic()
    res = subprocess.run(cmd, capture_output=True, text=True, env=env)
    end = time.monotonic()
    first = FIRST_FRAME.search(res.stdout + res.stderr)
    if res.returncode != 0 or not first:
        fail(f"{' '.join(cmd)} failed ({res.returncode}) or gave no first frame: {res.stderr.strip()[-300:]}")
    return (float(first[1]) - start) * 1000, (end - start) * 1000


def first_present_shim():
    """The library that makes the raw SDL program say when it presented its first frame."""
    source = os.path.join(ROOT, "bench", "first_present.c")
    shim = os.path.join(BUILD, "bench", "first_present.so")
    return built(source, shim, ["cc", "-O2", "-shared", "-fPIC", source, "-o", shim, "-ldl"])


def startup(args):
    """Process start to the first frame, the game against the raw SDL program, and to
    exit after it, for information: the raw program tears nothing down, the game
    saves, closes its sound device and takes its renderer down.

    A normal launch finds the settings an earlier run left; a first launch starts
    from an empty data folder and writes them. Both are timed, interleaved with
    the raw SDL program."""
    if not os.path.exists(GAME):
        fail(f"{GAME} is missing: run make build first")
    sdl = build_peers("square")["sdl"]
    shim = first_present_shim()
    work = os.path.join(BUILD, "bench", "startup")
    with Display():
        cases = [
            ("headless", dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"), ["--headless"]),
            ("window", dict(os.environ, SDL_AUDIODRIVER="dummy"), []),
        ]
        print(f"\nstart-up, ms from process start (median of {args.runs} interleaved runs, one frame each)")
        print(f"{'run':<10} {'launch':<7} {'first frame: ours':>18} {'sdl':>7} {'ours/sdl':>9}"
              f" {'exit: ours':>11} {'sdl':>7} {'ours/sdl':>9}")
        for name, env, flags in cases:
            def game(data):
                return launch_ms(pinned([GAME, *flags, "--frame-report", "--frames", "1", "--data", data], args.cpus), env)
            raw_env = dict(env, LD_PRELOAD=shim)
            kept, fresh = os.path.join(work, name), os.path.join(work, name + "-first")
            shutil.rmtree(kept, ignore_errors=True)
            game(kept)  # the earlier run that leaves the settings
            normal, first, raw = [], [], []

            def first_launch():
                shutil.rmtree(fresh, ignore_errors=True)
                return game(fresh)
            runs = [(normal, lambda: game(kept)), (first, first_launch),
                    (raw, lambda: launch_ms(pinned([sdl, "1", "1"], args.cpus), raw_env))]
            for k in range(args.runs):
                # Each takes its turn first, and each starts after a pause: a launch
                # measured slower just after another's exit.
                for times, run in runs[k % 3:] + runs[:k % 3]:
                    time.sleep(0.25)
                    times.append(run())
            r_first, r_exit = (statistics.median(t[k] for t in raw) for k in (0, 1))
            for launch, times in (("normal", normal), ("first", first)):
                o_first, o_exit = (statistics.median(t[k] for t in times) for k in (0, 1))
                print(f"{name:<10} {launch:<7} {o_first:>18.1f} {r_first:>7.1f} {o_first / r_first:>9.2f}"
                      f" {o_exit:>11.1f} {r_exit:>7.1f} {o_exit / r_exit:>9.2f}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("what", choices=["sprites", "screens", "startup"])
    ap.add_argument("--cpus", help="taskset CPU list, e.g. 0,1")
    ap.add_argument("--frames", type=int, default=None)
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    if args.what == "sprites":
        args.frames = args.frames or 120
        sprites(args)
    elif args.what == "screens":
        args.frames = args.frames or 600
        screens(args)
    else:
        args.runs = max(args.runs, 9)
        startup(args)


if __name__ == "__main__":
    main()
