"""The soak must tell crashes and sanitizer reports apart, cut a failing script
down to the lines that matter, and plan the same runs for the same seed."""
import io
import os
import stat
import sys
import tempfile
import textwrap
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.environ.get("ZEN_SOURCE_DIR", "../.."), "tools", "soak"))
import soak  # noqa: E402

# A stand-in for the game: fails on one kind of line of its script, as told.
FAKE_PLAYER = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys
    lines = open(sys.argv[sys.argv.index("--script") + 1]).read().splitlines()
    if any(line == os.environ["FAKE_FAIL_ON"] for line in lines):
        if os.environ["FAKE_HOW"] == "signal":
            os.kill(os.getpid(), 11)
        sys.stderr.write("==1==ERROR: AddressSanitizer: heap-use-after-free\\n")
        sys.exit(1)
    print("0.000 scene Main_Screen")
""")


class Soak(unittest.TestCase):
    def soak(self, fail_on, how):
        with tempfile.TemporaryDirectory() as work:
            player = os.path.join(work, "player")
            with open(player, "w") as f:
                f.write(FAKE_PLAYER)
            os.chmod(player, os.stat(player).st_mode | stat.S_IXUSR)
            os.environ.update(FAKE_FAIL_ON=fail_on, FAKE_HOW=how)
            sys.argv = ["soak.py", "--binary", player, "--minutes", "1", "--seed", "7", "--screens", "home",
                        "--jobs", "2"]
            out = io.StringIO()
            with redirect_stdout(out):
                status = soak.main()
            return status, out.getvalue()

    def smallest_script(self, output):
        lines = output.splitlines()
        start = next(i for i, line in enumerate(lines) if line.startswith("smallest script found")) + 1
        return [line.strip() for line in lines[start:] if line.startswith("    ")]

    def test_a_crash_is_cut_down_to_the_line_that_causes_it(self):
        status, out = self.soak("back", "signal")
        self.assertEqual(status, 1)
        self.assertIn("FAIL crash on home", out)
        self.assertIn("killed by signal 11", out)
        self.assertEqual(self.smallest_script(out), list(soak.SCREENS["home"].prelude) + ["back"])
        self.assertIn(" 1 crashes, 0 sanitizer reports, 0 hangs", out)

    def test_a_sanitizer_report_counts_as_a_report(self):
        status, out = self.soak("host saveShareCallback", "report")
        self.assertEqual(status, 1)
        self.assertIn("FAIL report on home", out)
        self.assertIn("heap-use-after-free", out)
        self.assertEqual(self.smallest_script(out)[-1], "host saveShareCallback")
        self.assertIn(" 0 crashes, 1 sanitizer reports", out)

    def test_a_clean_soak_passes_and_counts_scene_changes(self):
        status, out = self.soak("no such line", "signal")
        self.assertEqual(status, 0)
        self.assertIn("soak: 1 runs, 1.0 simulated minutes, 1 scene changes, 0 crashes", out)

    def test_the_same_seed_plans_the_same_runs(self):
        first = soak.plan(2, 42, ["home", "splash"])
        again = soak.plan(2, 42, ["home", "splash"])
        self.assertEqual([r.body for r in first], [r.body for r in again])
        self.assertNotEqual(first[0].body, soak.plan(2, 43, ["home"])[0].body)
        self.assertTrue(all(r.seconds >= 60 for r in first))


if __name__ == "__main__":
    unittest.main()
