"""The include check must refuse each kind of upward include and pass the real tree."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.environ.get("ZEN_SOURCE_DIR", "../.."), "tools"))
import check_layers  # noqa: E402


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        sys.argv = ["check_layers.py", root]
        out = io.StringIO()
        with redirect_stdout(out):
            status = check_layers.main()
        return status, out.getvalue()


class CheckLayers(unittest.TestCase):
    def test_refuses_each_upward_include(self):
        cases = [
            ("engine/core/a.cpp", '#include "screens/main_screen.h"\n', "core may include only itself, not screens"),
            ("engine/core/a.cpp", "#include <SDL2/SDL.h>\n", "no platform header"),
            ("engine/core/a.cpp", "#include <zip.h>\n", "no platform header"),
            ("engine/archive/a.cpp", '#include "engine/sdl/mixer_audio.h"\n', "archive may include only core, not sdl"),
            ("screens/a.cpp", '#include "activities/face_spa/face_spa.h"\n', "not activity"),
            ("screens/a.cpp", '#include "startup/game_app.h"\n', "not startup"),
            ("bridge/a.cpp", '#include "screens/main_screen.h"\n', "not screens"),
            ("bridge/a.cpp", '#include "engine/headless/host_callbacks.h"\n', "not headless"),
            ("state/state.cpp", '#include "bridge/comman_bridge.h"\n', "state may include only core, not bridge"),
            ("startup/game_app.cpp", '#include "hosts/desktop/desktop_host.h"\n', "not hosts"),
            ("startup/game_app.cpp", '#include "engine/sdl/window.h"\n', "not sdl"),
            ("activities/kit/a.cpp", '#include "activities/makeup/a.h"\n', "not activity"),
            ("activities/makeup/a.cpp", '#include "activities/dressup/b.h"\n', "never includes another activity"),
            ("engine/sdl/a.cpp", '#include "state/state.h"\n', "not state"),
        ]
        for path, line, why in cases:
            with self.subTest(path=path, line=line):
                status, out = run_on({path: "// a file\n" + line})
                self.assertEqual(status, 1)
                self.assertIn(f"{path}:2: includes", out)
                self.assertIn(why, out)

    def test_passes_downward_includes(self):
        status, out = run_on({
            "hosts/desktop/main.cpp": '#include "startup/game_app.h"\n#include "engine/sdl/desktop_runtime.h"\n',
            "startup/game_app.cpp": '#include "screens/main_screen.h"\n#include "activities/makeup/a.h"\n',
            "activities/makeup/a.cpp": '#include "activities/kit/tool.h"\n#include "activities/makeup/a.h"\n'
                                       '#include "screens/setting_panel.h"\n#include "state/state.h"\n',
            "screens/a.cpp": '#include "bridge/comman_bridge.h"\n#include "engine/core/scene/node.h"\n',
            "engine/sdl/a.cpp": "#include <SDL2/SDL.h>\n",
        })
        self.assertEqual((status, out), (0, ""))

    def test_the_real_tree_follows_the_layers(self):
        sys.argv = ["check_layers.py", os.environ.get("ZEN_SOURCE_DIR", "../..")]
        out = io.StringIO()
        with redirect_stdout(out):
            status = check_layers.main()
        self.assertEqual(status, 0, out.getvalue())


if __name__ == "__main__":
    unittest.main()
