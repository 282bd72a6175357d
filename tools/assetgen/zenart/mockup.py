"""Screen mock-ups: pictures of the pack placed where the screens show them
(design points, y up from the bottom, images centred), to judge the layout."""
import base64
import os
import subprocess

from .manifest import load

W, H = 768, 1024

# (file, x, y, scale) in design points.
SCREENS = {
    "home": [("main_eye_bg.png", 384, 512, 1), ("play.png", 378, 130, 1), ("moreapp.png", 597, 91, 1),
             ("sounodn.png", 133, 91, 1), ("main_title.png", 382, 883, 1)],
    "selection": [("main_b.png", 384, 512, 1), ("popup.png", 387, 477, 1), ("close_btn.png", 656, 757, 1),
                  ("levle_1.png", 280, 555, 1), ("levle_2.png", 505, 555, 1), ("levle_3.png", 280, 325, 1),
                  ("levle_4.png", 505, 325, 1), ("next.png", 70, 945, 1)],
    "panel": [("main_b.png", 384, 512, 1), ("setting_2.png", 64 + 108, 962, 1), ("setting_3.png", 64 + 216, 962, 1),
              ("setting_4.png", 64 + 324, 962, 1), ("setting_1.png", 64, 962, 1),
              ("LevelDone_next.png", 708, 60, 1), ("indicator.png", 312, 595, 0.5), ("indicator.png", 476, 596, 0.5),
              ("host_exit_board.png", 384, 540, 1), ("host_stay.png", 300, 410, 1), ("host_leave.png", 522, 410, 1)],
    # The grown-ups' gate with the tens of "seven plus five" typed.
    "gate": [("main_eye_bg.png", 384, 512, 1), ("host_gate_q1.png", 384, 440, 1), ("host_gate_slot.png", 329, 320, 1),
             ("host_gate_slot.png", 439, 320, 1), ("host_gate_key_1.png", 329, 320, 0.8)]
            + [(f"host_gate_key_{d}.png", 384 + ((d - 1) % 10 % 5 - 2) * 120, 200 if 1 <= d <= 5 else 80, 1)
               for d in range(10)],
}


def write(manifest_path, pack_dir, out_dir):
    sizes = {e.name: e.size for e in load(manifest_path) if e.kind == "image"}
    os.makedirs(out_dir, exist_ok=True)
    for screen, items in SCREENS.items():
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">']
        for name, x, y, scale in items:
            w, h = (v * scale for v in sizes[name])
            with open(os.path.join(pack_dir, name), "rb") as f:
                href = "data:image/png;base64," + base64.b64encode(f.read()).decode()
            parts.append(f'<image href="{href}" x="{x - w / 2:.1f}" y="{H - y - h / 2:.1f}" width="{w:.1f}" '
                         f'height="{h:.1f}"/>')
        parts.append("</svg>")
        subprocess.run(["rsvg-convert", "-o", os.path.join(out_dir, f"{screen}.png")],
                       input="".join(parts).encode(), check=True)
