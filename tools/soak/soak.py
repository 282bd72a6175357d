#!/usr/bin/env python3
"""Seeded random play of every screen, headless, under the sanitizers.

Each run starts the game, walks to one screen (its prelude) and then plays a
random script there: taps, drags, several fingers at once (also fingers lifted
that were never down), the back key, host callbacks with sane and hostile values,
trips to the background and back, and waits. Runs go in parallel. At the end it
prints runs, simulated minutes, scene changes, crashes, sanitizer reports and
hangs; for every failure the seed and the smallest script that still fails.

    tools/soak/soak.py --binary build-asan/zenthora --minutes 30

A screen is one line of SCREENS below.
"""
import argparse
import concurrent.futures
import dataclasses
import os
import random
import re
import subprocess
import sys
import tempfile
import time

# The walk from the home screen to the activity list: the play button, then the
# cross-fade; and the thumbnails of the list (choice 1 to 4).
TO_SELECTION = ["wait 3", "tap 378 130", "wait 6"]
THUMBNAILS = {1: (280, 555), 2: (505, 555), 3: (280, 325), 4: (505, 325)}
# The settings panel every activity carries: its opener, then level, sound and share.
PANEL = ((64, 962), (172, 962), (280, 962), (388, 962))


@dataclasses.dataclass(frozen=True)
class Screen:
    flags: tuple = ()
    prelude: tuple = ()
    comeback: tuple = ()  # after a back key: the way to this screen again, so the run stays on it
    hotspots: tuple = ()  # points a share of the taps goes to (small buttons random taps rarely hit)


def activity(choice):
    x, y = THUMBNAILS[choice]
    return Screen(prelude=tuple(TO_SELECTION) + (f"tap {x} {y}", "wait 3"),
                  comeback=("wait 5", f"tap {x} {y}", "wait 3"), hotspots=PANEL)


# Every screen the soak plays. An activity is one more line: "face_spa": activity(1),
SCREENS = {
    "home": Screen(prelude=("wait 3",)),
    "selection": Screen(prelude=tuple(TO_SELECTION), comeback=("wait 1.5", "tap 378 130", "wait 3")),
    "splash": Screen(flags=("--splash",), prelude=("wait 1",)),
    "makeup": activity(3),
}

SANE_RATIOS = ["1", "0.9", "0.75", "0.5", "0.123", "1.0"]
# Values a hostile or broken host may send: each must be refused or survived.
HOSTILE_RATIOS = ["0", "-0", "-1", "2", "1e9", "1e39", "-1e39", "1.4e-45", "1e-300", "1.0000001", "3.4e38"]

SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                       r"SUMMARY: UndefinedBehaviorSanitizer|WARNING: ThreadSanitizer")


def point(rng):
    # Mostly on the design area, sometimes just off it (a finger at the edge).
    if rng.random() < 0.9:
        return rng.randint(0, 768), rng.randint(0, 1024)
    return rng.randint(-100, 868), rng.randint(-100, 1124)


def fingers(rng, lines):
    """Two to four fingers down together, moving, lifted in any order."""
    count = rng.randint(2, 4)
    ids = rng.sample(range(10), count)
    spots = {}
    for f in ids:
        spots[f] = point(rng)
        lines.append("down %d %d %d" % (*spots[f], f))
    seconds = 0.0
    for _ in range(rng.randint(1, 20)):
        f = rng.choice(ids)
        x, y = spots[f]
        spots[f] = (x + rng.randint(-40, 40), y + rng.randint(-40, 40))
        lines.append("move %d %d %d" % (*spots[f], f))
        if rng.random() < 0.3:
            lines.append("wait 0.05")
            seconds += 0.05
    rng.shuffle(ids)
    for f in ids:
        if rng.random() < 0.95:  # now and then a finger stays down
            lines.append("up %d %d %d" % (*spots[f], f))
    return seconds


def seconds_of(lines):
    return sum(float(line.split()[1]) for line in lines if line.startswith("wait "))


def one_action(rng, lines, screen):
    """Appends one random action; returns the simulated seconds it takes."""
    r = rng.random()
    if r < 0.30:
        if screen.hotspots and rng.random() < 0.25:
            x, y = rng.choice(screen.hotspots)
            lines.append("tap %d %d" % (x + rng.randint(-10, 10), y + rng.randint(-10, 10)))
        else:
            lines.append("tap %d %d" % point(rng))
        return 1 / 60
    if r < 0.45:
        s = round(rng.uniform(0, 1.5), 2)
        lines.append("drag %d %d %d %d %s" % (*point(rng), *point(rng), s))
        return s
    if r < 0.55:
        return fingers(rng, lines)
    if r < 0.60:
        kind = rng.choice(["down", "move", "up"])  # a lone finger event, maybe out of order
        lines.append("%s %d %d %d" % (kind, *point(rng), rng.randint(0, 9)))
        return 0
    if r < 0.66:
        lines.append("back")
        lines += screen.comeback
        return seconds_of(screen.comeback)
    if r < 0.72:
        ratios = SANE_RATIOS if rng.random() < 0.5 else HOSTILE_RATIOS
        lines.append("host resetViewScale " + rng.choice(ratios))
        return 0
    if r < 0.76:
        lines.append("host saveShareCallback")
        return 0
    if r < 0.80:
        s = round(rng.uniform(0, 2), 2)
        if rng.random() < 0.8:
            lines += ["background", "wait %s" % s, "foreground"]
        else:  # unpaired: a second background, or a foreground out of nowhere
            lines.append(rng.choice(["background", "foreground"]))
            lines.append("wait %s" % s)
        return s
    if r < 0.81:
        lines.append("dump")
        return 0
    s = round(rng.expovariate(1 / 0.8), 2)
    s = min(s, 5.0)
    lines.append("wait %s" % s)
    return s


def random_script(rng, seconds, screen):
    lines, played = [], 0.0
    while played < seconds:
        played += one_action(rng, lines, screen)
    lines.append("foreground")  # whatever state it left, end awake
    lines.append("wait 1")
    return lines, played + 1


@dataclasses.dataclass
class Outcome:
    kind: str  # "ok", "crash", "report", "hang", "refused"
    detail: str = ""
    scenes: int = 0


# Settings writes sync the disk; in memory they cost nothing and test the same code.
SCRATCH = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None


def play(binary, screen, lines, seed, timeout):
    with tempfile.TemporaryDirectory(prefix="zen-soak-", dir=SCRATCH) as work:
        script = os.path.join(work, "soak.zs")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        data = os.path.join(work, "data")
        os.mkdir(data)
        cmd = [binary, "--headless", "--script", script, "--data", data, "--seed", str(seed), *screen.flags]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        # The player loads no GL driver, so leaks are checked too.
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        try:
            done = subprocess.run(cmd, cwd=work, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return Outcome("hang", f"no end after {timeout} s")
        out = done.stdout.decode(errors="replace")
        err = done.stderr.decode(errors="replace")
        scenes = sum(1 for line in out.splitlines() if line.split(" ", 2)[1:2] == ["scene"])
        report = SANITIZER.search(err)
        if report:
            start = max(0, report.start() - 200)
            return Outcome("report", err[start:start + 3000], scenes)
        if done.returncode < 0:
            return Outcome("crash", f"killed by signal {-done.returncode}\n{err[-2000:]}", scenes)
        if done.returncode == 2:
            return Outcome("refused", err.strip()[:500], scenes)
        if done.returncode != 0:
            return Outcome("crash", f"exit status {done.returncode}\n{err[-2000:]}", scenes)
        return Outcome("ok", "", scenes)


def minimise(binary, screen, body, seed, timeout, kind, budget):
    """Drops chunks of the random part while the run still fails the same way."""
    prelude = list(screen.prelude)
    attempts = 0
    chunk = max(1, len(body) // 2)
    while chunk >= 1 and attempts < budget:
        i, shrunk = 0, False
        while i < len(body) and attempts < budget:
            candidate = body[:i] + body[i + chunk:]
            attempts += 1
            if play(binary, screen, prelude + candidate, seed, timeout).kind == kind:
                body, shrunk = candidate, True
            else:
                i += chunk
        if not shrunk:
            chunk //= 2
    return prelude + body


@dataclasses.dataclass
class Run:
    screen: str
    index: int
    seed: int
    body: list
    seconds: float


def plan(minutes, base_seed, names):
    runs = []
    for name in names:
        left, index = minutes * 60.0, 0
        while left > 0:
            seconds = min(60.0, left)
            seed = base_seed * 1000 + index * 17 + sorted(SCREENS).index(name)
            rng = random.Random(f"{seed}-{name}")
            body, played = random_script(rng, seconds, SCREENS[name])
            runs.append(Run(name, index, seed, body, played))
            left -= seconds
            index += 1
    return runs


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", required=True, help="the game built with ASan and UBSan")
    ap.add_argument("--minutes", type=float, default=1, help="simulated minutes per screen")
    ap.add_argument("--seed", type=int, default=None, help="base seed (default: from the clock)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--screens", default=",".join(SCREENS), help="comma-separated names")
    ap.add_argument("--timeout", type=float, default=600, help="wall seconds before a run counts as hung")
    ap.add_argument("--keep", default=None, help="folder for the scripts of failed runs")
    args = ap.parse_args()

    names = [n for n in args.screens.split(",") if n]
    unknown = [n for n in names if n not in SCREENS]
    if unknown:
        sys.exit(f"soak: unknown screen {', '.join(unknown)} (known: {', '.join(SCREENS)})")
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"soak: {args.binary} is not an executable; build it with `make soak`")
    args.binary = os.path.abspath(args.binary)
    base = args.seed if args.seed is not None else int(time.time()) % 100000
    runs = plan(args.minutes, base, names)
    print(f"soak: seed {base}, {len(runs)} runs over {len(names)} screens ({', '.join(names)}), "
          f"{args.jobs} at a time", flush=True)

    started = time.time()
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, args.binary, SCREENS[r.screen], list(SCREENS[r.screen].prelude) + r.body,
                               r.seed, args.timeout): r for r in runs}
        for future in concurrent.futures.as_completed(futures):
            results.append((futures[future], future.result()))
    failures = [(r, o) for r, o in results if o.kind != "ok"]
    for run, outcome in sorted(failures, key=lambda f: (f[0].screen, f[0].index)):
        report_failure(args, run, outcome)
    summarise(results, names, time.time() - started, base)
    return 1 if failures else 0


def report_failure(args, run, outcome):
    screen = SCREENS[run.screen]
    print(f"\nFAIL {outcome.kind} on {run.screen}, run {run.index}, seed {run.seed}:\n{outcome.detail}")
    if outcome.kind in ("crash", "report", "hang"):
        budget = 8 if outcome.kind == "hang" else 80
        lines = minimise(args.binary, screen, run.body, run.seed, args.timeout, outcome.kind, budget)
    else:
        lines = list(screen.prelude) + run.body
    flags = " ".join(screen.flags)
    print(f"smallest script found ({len(lines)} lines); replay with "
          f"{args.binary} --headless --script FILE --seed {run.seed} {flags}".rstrip())
    print("\n".join("    " + line for line in lines))
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        path = os.path.join(args.keep, f"{run.screen}-{run.seed}.zs")
        with open(path, "w") as f:
            f.write(f"# soak {outcome.kind}; flags: {flags} --seed {run.seed}\n" + "\n".join(lines) + "\n")
        print(f"kept as {path}")


def summarise(results, names, wall, base):
    def count(kind, rows):
        return sum(1 for _, o in rows if o.kind == kind)

    print()
    print(f"{'screen':<12}{'runs':>6}{'minutes':>9}{'scenes':>8}{'crashes':>9}{'reports':>9}{'hangs':>7}"
          f"{'refused':>9}")
    for name in names:
        rows = [(r, o) for r, o in results if r.screen == name]
        print(f"{name:<12}{len(rows):>6}{sum(r.seconds for r, _ in rows) / 60:>9.1f}"
              f"{sum(o.scenes for _, o in rows):>8}{count('crash', rows):>9}{count('report', rows):>9}"
              f"{count('hang', rows):>7}{count('refused', rows):>9}")
    minutes = sum(r.seconds for r, _ in results) / 60
    print(f"soak: {len(results)} runs, {minutes:.1f} simulated minutes, {sum(o.scenes for _, o in results)} "
          f"scene changes, {count('crash', results)} crashes, {count('report', results)} sanitizer reports, "
          f"{count('hang', results)} hangs, {count('refused', results)} refused scripts; seed {base}; "
          f"{wall:.0f} s")


if __name__ == "__main__":
    sys.exit(main())
