#!/usr/bin/env python3
"""Makes Zenthora's picture and sound pack from the recipes in zenart/.

  assetgen.py build --manifest assets/manifest.txt --out DIR [--only NAME ...]
  assetgen.py svg --manifest assets/manifest.txt NAME     (the SVG of one picture)
  assetgen.py sheet --manifest assets/manifest.txt --pack DIR --out sheet.png
  assetgen.py mockups --manifest assets/manifest.txt --pack DIR --out FOLDER
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zenart import build, contact_sheet, mockup  # noqa: E402
from zenart.manifest import ManifestError, load  # noqa: E402


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("build")
    b.add_argument("--manifest", required=True)
    b.add_argument("--out", required=True)
    b.add_argument("--only", nargs="*")
    b.add_argument("-j", "--jobs", type=int)
    s = sub.add_parser("svg")
    s.add_argument("--manifest", required=True)
    s.add_argument("name")
    c = sub.add_parser("sheet")
    c.add_argument("--manifest", required=True)
    c.add_argument("--pack", required=True)
    c.add_argument("--out", required=True)
    m = sub.add_parser("mockups")
    m.add_argument("--manifest", required=True)
    m.add_argument("--pack", required=True)
    m.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    try:
        if args.command == "build":
            build.build(args.manifest, args.out, only=args.only, jobs=args.jobs)
        elif args.command == "svg":
            entry = next((e for e in load(args.manifest) if e.name == args.name and e.kind == "image"), None)
            if entry is None:
                raise build.BuildError(f"{args.name} is not an image of the manifest")
            sys.stdout.write(build.svg_for(entry))
        elif args.command == "mockups":
            mockup.write(args.manifest, args.pack, args.out)
        else:
            contact_sheet.write(load(args.manifest), args.pack, args.out)
    except (build.BuildError, ManifestError, OSError) as err:
        for line in str(err).splitlines():
            print(f"assetgen: {line}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
