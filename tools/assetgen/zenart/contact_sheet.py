"""One PNG showing every picture of the pack on a checkerboard, for looking at the art."""
import base64
import os
import subprocess
from xml.sax.saxutils import escape, quoteattr

CELL = 220
COLUMNS = 6


def write(entries, pack_dir, out_path):
    images = [e for e in entries if e.kind == "image"]
    rows = (len(images) + COLUMNS - 1) // COLUMNS
    width, height = CELL * COLUMNS, CELL * rows
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}">',
             '<defs><pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">'
             '<rect width="20" height="20" fill="#ffffff"/><rect width="10" height="10" fill="#e4e4e4"/>'
             '<rect x="10" y="10" width="10" height="10" fill="#e4e4e4"/></pattern></defs>',
             f'<rect width="{width}" height="{height}" fill="url(#chk)"/>']
    for i, e in enumerate(images):
        x, y = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        w, h = e.size
        k = min((CELL - 30) / w, (CELL - 30) / h, 1.0)
        if e.name.startswith("particle_"):  # white textures, tinted by the emitters: show them on dark
            parts.append(f'<rect x="{x + 10}" y="{y + 4}" width="{CELL - 20}" height="{CELL - 30}" fill="#3a2a40"/>')
        with open(os.path.join(pack_dir, e.name), "rb") as f:
            href = "data:image/png;base64," + base64.b64encode(f.read()).decode()
        parts.append(f'<image xlink:href={quoteattr(href)} x="{x + (CELL - w * k) / 2:.1f}" y="{y + 4 + (CELL - 30 - h * k) / 2:.1f}" '
                     f'width="{w * k:.1f}" height="{h * k:.1f}"/>')
        parts.append(f'<text x="{x + CELL / 2}" y="{y + CELL - 8}" font-size="13" text-anchor="middle" '
                     f'font-family="sans-serif">{escape(e.name)} {w}x{h}</text>')
    parts.append("</svg>")
    subprocess.run(["rsvg-convert", "-o", out_path], input="".join(parts).encode(), check=True)
