#!/usr/bin/env python3
"""Plays the same seeded soak scripts on two builds and compares their traces byte for byte.

The scripts are the ones `tools/soak/soak.py` makes from a base seed (same screens,
same preludes, same random play). Each is run by the host's player and by the other
architecture's player (through an emulator) in a fresh data folder with the same seed;
standard output and exit status must be the same.

    soak_compare.py --reference build/tools/soak/zen_soak_player \\
        --target build-arm64/tree/tools/soak/zen_soak_player \\
        --emulator "qemu-aarch64 -L build-arm64/sysroot" --seeds 1,2
"""
import argparse
import concurrent.futures
import difflib
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soak"))
import soak  # noqa: E402  (the soak's own script maker)


def trace(command, work, screen, lines, seed, timeout):
    """Standard output and exit status of one run in WORK, from an empty data folder."""
    script = os.path.join(work, "soak.zs")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    os.mkdir(data)
    cmd = [*command, "--headless", "--script", script, "--data", data, "--seed", str(seed), *screen.flags]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    try:
        done = subprocess.run(cmd, cwd=work, capture_output=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return b"", f"no end after {timeout} s"
    return done.stdout, done.returncode


def compare(args, run):
    # Both players run in the same folder, one after the other: the traces name its paths.
    screen = soak.SCREENS[run.screen]
    lines = list(screen.prelude) + run.body
    with tempfile.TemporaryDirectory(prefix="zen-compare-") as work:
        ref = trace([args.reference], work, screen, lines, run.seed, args.timeout)
        tgt = trace([*shlex.split(args.emulator), args.target], work, screen, lines, run.seed, args.timeout)
    return run, ref, tgt


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--reference", required=True, help="the player built for this machine")
    ap.add_argument("--target", required=True, help="the player built for the other architecture")
    ap.add_argument("--emulator", default="", help="command line that runs the target player")
    ap.add_argument("--seeds", default="1", help="comma-separated base seeds, as soak.py --seed")
    ap.add_argument("--minutes", type=float, default=1, help="simulated minutes per screen and seed")
    ap.add_argument("--screens", default=",".join(soak.SCREENS), help="comma-separated names")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--keep", default=None, help="folder for the two traces of each mismatch")
    args = ap.parse_args()
    # The players run in folders of their own.
    args.reference, args.target = os.path.abspath(args.reference), os.path.abspath(args.target)

    names = [n for n in args.screens.split(",") if n]
    unknown = [n for n in names if n not in soak.SCREENS]
    if unknown:
        ap.error(f"unknown screen {', '.join(unknown)}; the screens are {', '.join(soak.SCREENS)}")
    runs = [run for seed in args.seeds.split(",") for run in soak.plan(args.minutes, int(seed), names)]

    matched, mismatched = 0, []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for run, ref, tgt in pool.map(lambda r: compare(args, r), runs):
            # A run that ended badly on both sides is no match: the traces must be whole.
            if ref == tgt and ref[1] == 0 and ref[0]:
                matched += 1
                continue
            mismatched.append(run)
            print(f"differ: {run.screen} seed {run.seed}: status {ref[1]} here, {tgt[1]} on the target")
            diff = difflib.unified_diff(ref[0].decode(errors="replace").splitlines(),
                                        tgt[0].decode(errors="replace").splitlines(),
                                        "reference", "target", lineterm="", n=1)
            for line in list(diff)[:20]:
                print("  " + line)
            if args.keep:
                os.makedirs(args.keep, exist_ok=True)
                stem = os.path.join(args.keep, f"{run.screen}-{run.seed}")
                for suffix, out in (("reference", ref[0]), ("target", tgt[0])):
                    with open(f"{stem}.{suffix}.trace", "wb") as f:
                        f.write(out)
                with open(f"{stem}.zs", "w") as f:
                    f.write("\n".join(list(soak.SCREENS[run.screen].prelude) + run.body) + "\n")
    print(f"soak traces: {len(runs)} compared, {matched} matched")
    print(f"{matched} passed, {len(mismatched)} failed")
    return 1 if mismatched or not runs else 0


if __name__ == "__main__":
    sys.exit(main())
