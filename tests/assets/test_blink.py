"""The home screen's two backgrounds must differ only at the eyes, or the blink
would make the rest of the picture jump."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ.get("ZEN_SOURCE_DIR", "../.."), "tools", "assetgen"))
from zenart import pngread  # noqa: E402

PACK = os.environ.get("ZEN_ASSET_DIR", "")
# Where the home picture puts the girl's eyes (picture pixels, y down), with room for the lashes.
EYE_BOXES = [(230, 380, 390, 540), (378, 380, 540, 540)]


class BlinkTest(unittest.TestCase):
    def test_open_and_closed_backgrounds_differ_only_at_the_eyes(self):
        paths = [os.path.join(PACK, n) for n in ("main_eye_bg.png", "main_eye_close_bg.png")]
        for p in paths:
            if not os.path.isfile(p):
                self.fail(f"{p} missing: build the assets target first")
        (w1, h1, open_rows), (w2, h2, closed_rows) = (pngread.read_rgba(p) for p in paths)
        self.assertEqual((w1, h1), (w2, h2))
        changed_inside = changed_outside = 0
        for y in range(h1):
            if open_rows[y] == closed_rows[y]:
                continue
            a, b = open_rows[y], closed_rows[y]
            for x in range(w1):
                if a[4 * x:4 * x + 4] != b[4 * x:4 * x + 4]:
                    if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in EYE_BOXES):
                        changed_inside += 1
                    else:
                        changed_outside += 1
        self.assertEqual(changed_outside, 0, "pixels away from the eyes change between the two pictures")
        self.assertGreater(changed_inside, 2000, "the eyes hardly change: the blink would not show")


if __name__ == "__main__":
    unittest.main()
