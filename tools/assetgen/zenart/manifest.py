"""The manifest: every file the game loads, its kind and, for pictures, its size.
One entry a line: "kind size name"; the name is the rest of the line and may
hold spaces; size is WIDTHxHEIGHT for images and "-" otherwise; # starts a comment."""
from dataclasses import dataclass

KINDS = ("image", "plist", "sound")


@dataclass(frozen=True)
class Entry:
    kind: str
    name: str
    size: tuple | None  # (width, height) for images
    line: int


class ManifestError(Exception):
    pass


def parse(text, source="manifest"):
    entries, seen = [], {}
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split(None, 2)
        if len(fields) != 3:
            raise ManifestError(f"{source}:{number}: expected 'kind size name', got '{raw.strip()}'")
        kind, size_text, name = fields
        if kind not in KINDS:
            raise ManifestError(f"{source}:{number}: unknown kind '{kind}' (use one of {', '.join(KINDS)})")
        size = None
        if kind == "image":
            try:
                w, h = (int(v) for v in size_text.lower().split("x"))
                size = (w, h)
            except ValueError:
                raise ManifestError(f"{source}:{number}: image size must look like 768x1024, got '{size_text}'")
            if w <= 0 or h <= 0:
                raise ManifestError(f"{source}:{number}: image size must be positive, got '{size_text}'")
        elif size_text != "-":
            raise ManifestError(f"{source}:{number}: only images have a size; write '-' for {kind}s")
        if name in seen:
            raise ManifestError(f"{source}:{number}: '{name}' is listed twice (first on line {seen[name]})")
        seen[name] = number
        entries.append(Entry(kind, name, size, number))
    return entries


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)
