"""The generator: repeatable bytes, only changed outputs remade, clear errors."""
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.environ.get("ZEN_SOURCE_DIR", os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "assetgen"))
from zenart import build, manifest  # noqa: E402

MANIFEST = os.path.join(SOURCE, "assets", "manifest.txt")
# One of each kind; the shower sound uses random noise, so it shows the noise is repeatable.
SAMPLE = ["particle_star.png", "setting_1.png", "pimple.plist", "Shower.mp3", "tap button.mp3"]


def quiet(_):
    pass


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def pack(self, name):
        return os.path.join(self.tmp.name, name)

    def read_all(self, pack):
        out = {}
        for name in SAMPLE:
            with open(os.path.join(pack, name), "rb") as f:
                out[name] = f.read()
        return out

    def test_same_sources_give_the_same_bytes(self):
        for p in ("a", "b"):
            build.build(MANIFEST, self.pack(p), only=SAMPLE, log=quiet)
        first, second = self.read_all(self.pack("a")), self.read_all(self.pack("b"))
        for name in SAMPLE:
            with self.subTest(name):
                self.assertGreater(len(first[name]), 0)
                self.assertEqual(first[name], second[name])

    def test_only_missing_or_changed_outputs_are_made_again(self):
        pack = self.pack("p")
        made, _ = build.build(MANIFEST, pack, only=SAMPLE, log=quiet)
        self.assertEqual(sorted(made), sorted(SAMPLE))
        made, kept = build.build(MANIFEST, pack, only=SAMPLE, log=quiet)
        self.assertEqual(made, [])
        self.assertEqual(sorted(kept), sorted(SAMPLE))

        os.remove(os.path.join(pack, "setting_1.png"))
        stamps_path = os.path.join(pack, build.STAMPS)
        with open(stamps_path) as f:
            stamps = json.load(f)
        stamps["pimple.plist"] = "0" * 64  # as if its description had changed since
        with open(stamps_path, "w") as f:
            json.dump(stamps, f)
        made, _ = build.build(MANIFEST, pack, only=SAMPLE, log=quiet)
        self.assertEqual(sorted(made), ["pimple.plist", "setting_1.png"])

    def test_pack_manifest_gives_each_file_and_a_file_changed_on_disk_is_made_again(self):
        import zlib
        pack = self.pack("p")
        build.build(MANIFEST, pack, only=SAMPLE, log=quiet)
        sizes = {e.name: e.size for e in manifest.load(MANIFEST)}

        def lines():
            return build.load_pack_manifest(pack)
        for name, data in self.read_all(pack).items():
            with self.subTest(name):
                size = "x".join(map(str, sizes[name])) if sizes[name] else "-"
                self.assertEqual(lines()[name], f"{name}\t{len(data)}\t{zlib.crc32(data):08x}\t{size}")
        target = os.path.join(pack, "pimple.plist")
        with open(target, "rb") as f:
            good = f.read()
        with open(target, "wb") as f:
            f.write(good[:-1] + bytes([good[-1] ^ 1]))
        made, _ = build.build(MANIFEST, pack, only=SAMPLE, log=quiet)
        self.assertEqual(made, ["pimple.plist"])
        with open(target, "rb") as f:
            self.assertEqual(f.read(), good)

    def test_manifest_and_recipes_must_agree(self):
        extra = self.pack("manifest.txt")
        with open(MANIFEST) as f:
            text = f.read()
        cases = [
            ("entry without a recipe", text + "image 10x10 nowhere.png\n", "nowhere.png: listed as image but no recipe"),
            ("recipe without an entry", text.replace("image 96x96 close_btn.png\n", ""),
             "close_btn.png: has a image recipe but no manifest line"),
        ]
        for label, body, expected in cases:
            with self.subTest(label):
                with open(extra, "w") as f:
                    f.write(body)
                with self.assertRaises(build.BuildError) as caught:
                    build.build(extra, self.pack("never"), log=quiet)
                self.assertIn(expected, str(caught.exception))

    def test_broken_manifest_lines_name_their_line(self):
        cases = [
            ("image 10 a.png", "m.txt:2: image size must look like 768x1024"),
            ("sound 10x10 a.mp3", "m.txt:2: only images have a size"),
            ("picture 10x10 a.png", "m.txt:2: unknown kind 'picture'"),
            ("image 10x10", "m.txt:2: expected 'kind size name'"),
            ("image 10x10 a.png\nimage 10x10 a.png", "m.txt:3: 'a.png' is listed twice (first on line 2)"),
        ]
        for text, expected in cases:
            with self.subTest(text):
                with self.assertRaises(manifest.ManifestError) as caught:
                    manifest.parse("# header\n" + text, "m.txt")
                self.assertIn(expected, str(caught.exception))

    def test_levelling_meets_the_loudness_without_clipping(self):
        from zenart import sounds
        for rms, peak in [(-30.0, -12.0), (-20.0, -2.0), (-8.0, -0.5), (-25.0, -20.0)]:
            with self.subTest(rms=rms, peak=peak):
                gain = build.level_gain(rms, peak)
                self.assertLessEqual(peak + gain, sounds.PEAK_CEILING_DB + 1e-9)
                self.assertLessEqual(rms + gain, sounds.TARGET_RMS_DB + 1e-9)
                self.assertTrue(abs(peak + gain - sounds.PEAK_CEILING_DB) < 1e-9
                                or abs(rms + gain - sounds.TARGET_RMS_DB) < 1e-9)


if __name__ == "__main__":
    unittest.main()
