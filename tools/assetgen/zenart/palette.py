"""The one palette every picture of the game draws from."""

OUTLINE = "#5a3450"  # warm plum: every shape's outline
OUTLINE_SOFT = "#8a5a7a"
WHITE = "#ffffff"
CREAM = "#fff7ee"
SHADOW = "#4a2040"

SKIN = "#ffe3d3"
SKIN_SHADE = "#f7c6b0"
BLUSH = "#ff94ad"
LIPS = "#f0607f"
LIPS_DARK = "#c73d62"

HAIR = "#8e4a2e"
HAIR_LIGHT = "#bf7446"
HAIR_DARK = "#63301d"

IRIS = "#3aa6a0"
IRIS_DARK = "#1f6f73"

PINK = "#ff7eb9"
PINK_LIGHT = "#ffc4df"
PINK_DARK = "#e0508f"
LILAC = "#b79cff"
LILAC_LIGHT = "#e2d6ff"
LILAC_DARK = "#8a6ae0"
MINT = "#6fdcc0"
MINT_LIGHT = "#c6f5e8"
MINT_DARK = "#33b08f"
SKY = "#7cc9ff"
SKY_LIGHT = "#cdeaff"
SKY_DARK = "#3f95e0"
SUN = "#ffd45e"
SUN_LIGHT = "#fff0b3"
SUN_DARK = "#f2a83a"
PEACH = "#ffb38a"
CORAL = "#ff7a7a"
CORAL_DARK = "#e04a55"
GREEN = "#6fd36a"
GREEN_DARK = "#3ea34a"
CUCUMBER = "#5cbf55"
WOOD = "#f2b880"
WOOD_DARK = "#c9824f"

# Button colour families: (light, main, dark).
BUTTON = {
    "pink": (PINK_LIGHT, PINK, PINK_DARK),
    "lilac": (LILAC_LIGHT, LILAC, LILAC_DARK),
    "mint": (MINT_LIGHT, MINT, MINT_DARK),
    "sky": (SKY_LIGHT, SKY, SKY_DARK),
    "sun": (SUN_LIGHT, SUN, SUN_DARK),
    "green": ("#c9f5b8", GREEN, GREEN_DARK),
    "coral": ("#ffc9c4", CORAL, CORAL_DARK),
    "grey": ("#eeeaf0", "#c3bac8", "#8f8496"),
}
