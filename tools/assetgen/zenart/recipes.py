"""Which recipe makes which file of the pack."""
from . import album, body_spa, buttons, dressup, face_spa, host, makeup, particles, reactions, scenes, sounds, thumbs


def images():
    table = {}
    for group in (scenes.RECIPES, buttons.RECIPES, host.RECIPES, thumbs.RECIPES, makeup.RECIPES,
                  particles.TEXTURES, face_spa.RECIPES, body_spa.RECIPES, dressup.RECIPES, album.RECIPES,
                  reactions.RECIPES):
        overlap = table.keys() & group.keys()
        assert not overlap, f"two recipes for {sorted(overlap)}"
        table.update(group)
    return table


def plists():
    return particles.DEFINITIONS


def all_sounds():
    return sounds.recipes()
