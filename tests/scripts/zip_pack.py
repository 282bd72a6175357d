#!/usr/bin/env python3
"""Packs the built asset folder into one zip archive, as an Android package holds it.

    zip_pack.py PACK_DIR OUT.zip

Entries are the files' paths below PACK_DIR, in sorted order, deflated, with one
fixed time, so the same pack always gives the same archive.
"""
import os
import sys
import zipfile


def main():
    pack, out = sys.argv[1], sys.argv[2]
    names = []
    for folder, _, files in os.walk(pack):
        names += [os.path.relpath(os.path.join(folder, f), pack) for f in files]
    with zipfile.ZipFile(out + ".part", "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(names):
            entry = zipfile.ZipInfo(name.replace(os.sep, "/"), date_time=(2020, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(pack, name), "rb") as f:
                archive.writestr(entry, f.read())
    os.replace(out + ".part", out)
    print(f"{len(names)} files into {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
