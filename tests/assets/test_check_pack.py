"""The pack checker must notice each kind of broken file, and pass a good pack."""
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pack  # noqa: E402


def png_bytes(width, height):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\x00" + b"\xff\x80\x40\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def plist_bytes(overrides=None, drop=()):
    values = {k: "<real>0.5</real>" for k in check_pack.PLIST_NUMBERS}
    values.update({"maxParticles": "<integer>10</integer>", "duration": "<real>-1</real>",
                   "blendFuncSource": "<integer>770</integer>", "blendFuncDestination": "<integer>771</integer>",
                   "emitterType": "<integer>0</integer>", "textureFileName": "<string>dot.png</string>"})
    values.update(overrides or {})
    body = "".join(f"<key>{k}</key>{v}" for k, v in values.items() if k not in drop)
    return f'<?xml version="1.0"?><plist version="1.0"><dict>{body}</dict></plist>'.encode()


MP3 = b"\xff\xfb\x90\x64" + bytes(1500)
MANIFEST = "image 3x2 dot.png\nplist - glow.plist\nsound - tap button.mp3\n"
GOOD = {"dot.png": png_bytes(3, 2), "glow.plist": plist_bytes(), "tap button.mp3": MP3}


SIZES = {"dot.png": "3x2", "glow.plist": "-", "tap button.mp3": "-"}


def pack_manifest(files, sizes=SIZES):
    """The generator's pack manifest for these files, as they are."""
    return "# pack\n" + "".join(f"{name}\t{len(data)}\t{zlib.crc32(data):08x}\t{sizes[name]}\n"
                                for name, data in files.items())


class CheckPackTest(unittest.TestCase):
    def check(self, files, pack_text=None):
        """Checks a pack of these files; its pack manifest describes them as written unless given."""
        with tempfile.TemporaryDirectory() as pack:
            manifest = os.path.join(pack, "manifest.txt")
            with open(manifest, "w") as f:
                f.write(MANIFEST)
            for name, data in files.items():
                with open(os.path.join(pack, name), "wb") as f:
                    f.write(data)
            if pack_text is not False:
                with open(os.path.join(pack, check_pack.PACK_MANIFEST), "w") as f:
                    f.write(pack_manifest(files) if pack_text is None else pack_text)
            return check_pack.check(manifest, pack)

    def test_good_pack_passes(self):
        self.assertEqual(self.check(GOOD), [])

    def test_each_fault_is_reported_against_its_file(self):
        good_png = GOOD["dot.png"]
        cases = [
            ("missing file", "tap button.mp3", None, "missing"),
            ("wrong size", "dot.png", png_bytes(2, 3), "is 2x3, the manifest says 3x2"),
            ("cut short", "dot.png", good_png[:-20], "broken"),
            ("not a png", "dot.png", b"GIF89a" + bytes(40), "not a PNG"),
            ("broken xml", "glow.plist", b"<plist><dict><key>speed</key>", "not well-formed"),
            ("missing key", "glow.plist", plist_bytes(drop=("angleVariance",)), "angleVariance missing"),
            ("text for a number", "glow.plist", plist_bytes({"speed": "<string>fast</string>"}), "speed is <string>"),
            ("colour out of range", "glow.plist", plist_bytes({"startColorRed": "<real>2</real>"}), "outside 0..1"),
            ("unknown blend", "glow.plist", plist_bytes({"blendFuncSource": "<integer>5</integer>"}), "blend factor"),
            ("zero duration", "glow.plist", plist_bytes({"duration": "<real>0</real>"}), "duration"),
            ("foreign texture", "glow.plist", plist_bytes({"textureFileName": "<string>x.png</string>"}),
             "not an image of the manifest"),
            ("empty sound", "tap button.mp3", b"", "empty"),
            ("not mpeg", "tap button.mp3", b"RIFF" + bytes(2000), "MPEG audio frame"),
        ]
        for label, name, data, expected in cases:
            with self.subTest(label):
                files = dict(GOOD)
                if data is None:
                    del files[name]
                else:
                    files[name] = data
                problems = self.check(files)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(name + ":"), problems)
                self.assertIn(expected, problems[0])

    def test_files_that_differ_from_the_pack_manifest_are_caught(self):
        changed = dict(GOOD, **{"glow.plist": plist_bytes({"speed": "<real>0.6</real>"})})
        cases = [
            ("no pack manifest", GOOD, False, "pack-manifest.txt", "missing from the pack"),
            ("a file changed since", GOOD, pack_manifest(changed), "glow.plist", "gives checksum"),
            ("a file cut short", dict(GOOD, **{"tap button.mp3": MP3[:-1]}), pack_manifest(GOOD), "tap button.mp3",
             "gives length 1504, the file holds 1503 bytes"),
            ("another size", GOOD, pack_manifest(GOOD, dict(SIZES, **{"dot.png": "2x3"})), "dot.png",
             "gives size 2x3, the manifest says 3x2"),
            ("a file left out", GOOD, pack_manifest({"dot.png": GOOD["dot.png"]}), "glow.plist", "not listed"),
        ]
        for label, files, pack_text, name, expected in cases:
            with self.subTest(label):
                problems = self.check(files, pack_text)
                self.assertTrue(problems, problems)
                self.assertTrue(problems[0].startswith(name + ":"), problems)
                self.assertIn(expected, problems[0])

    def test_pixel_data_of_the_wrong_length_is_caught(self):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        short = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 3, 2, 8, 6, 0, 0, 0))
                 + chunk(b"IDAT", zlib.compress(b"\x00" * 5)) + chunk(b"IEND", b""))
        problems = self.check(dict(GOOD, **{"dot.png": short}))
        self.assertEqual(len(problems), 1)
        self.assertIn("a 3x2 image needs 26", problems[0])


if __name__ == "__main__":
    unittest.main()
