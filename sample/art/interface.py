"""Panels, buttons, icons and the damage digits."""
import math

from canvas import CORAL, CREAM, DUSK, GOLD, INK, MIST, NIGHT, SKY, STEEL, TEAL, WOOD, Canvas, mix


def plate(width, height, fill, radius, rim=None):
    return Canvas(width, height).box((1, 1, width - 1, height - 1), fill, radius, rim)


def button(width, height, colour):
    canvas = plate(width, height, mix(colour, INK, 0.4), 18)
    return canvas.box((1, 1, width - 1, height - 7), colour, 18, mix(colour, CREAM, 0.4))


def star(points, outer, inner):
    """Corners around the middle of an icon."""
    corners = []
    for step in range(2 * points):
        radius, angle = inner if step % 2 else outer, math.pi * step / points
        corners += [32 + radius * math.sin(angle), 32 - radius * math.cos(angle)]
    return corners


def icon():
    return Canvas(64, 64)


def flask(colour):
    canvas = icon().box((25, 8, 39, 28), STEEL, 2, INK).disc(32, 40, 20, colour, INK)
    return canvas.box((23, 3, 41, 12), WOOD, 3, INK).disc(24, 34, 4, CREAM)


def icons():
    return {
        "gold": icon().disc(32, 32, 27, GOLD, INK).shape(star(5, 17, 8), mix(GOLD, WOOD, 0.6)),
        "diamond": icon().shape([17, 10, 47, 10, 60, 26, 32, 58, 4, 26], SKY, INK)
        .shape([32, 12, 44, 26, 32, 54, 20, 26], mix(SKY, CREAM, 0.6)),
        "stamina": icon().shape([38, 3, 11, 37, 28, 37, 24, 61, 53, 25, 35, 25], TEAL, INK),
        "star": icon().shape(star(5, 30, 14), GOLD, INK),
        "home": icon().box((13, 28, 51, 58), CREAM, 2, INK).shape([32, 5, 61, 32, 3, 32], CORAL, INK)
        .box((26, 40, 38, 57), WOOD),
        "heroes": icon().shape([32, 4, 56, 12, 53, 42, 32, 61, 11, 42, 8, 12], TEAL, INK).shape(star(5, 16, 7), CREAM),
        "dungeon": icon().shape([58, 5, 55, 20, 27, 45, 18, 36, 43, 8], STEEL, INK)
        .line([22, 41, 7, 57], WOOD, 8).line([11, 31, 32, 52], GOLD, 7),
        "shop": icon().box((6, 12, 58, 56), WOOD, 9, INK).box((7, 28, 57, 34), GOLD)
        .box((26, 25, 38, 42), CREAM, 3, INK),
        "mail": icon().box((4, 13, 60, 53), CREAM, 5, INK).line([6, 16, 32, 37, 58, 16], INK, 2).disc(32, 36, 6, CORAL),
        "settings": icon().shape(star(9, 30, 21), MIST, INK).disc(32, 32, 9, NIGHT),
        "potion": flask(CORAL),
        "elixir": flask(TEAL),
    }


def spinner():
    canvas = Canvas(96, 96)
    for step in range(8):
        angle = math.pi * step / 4
        canvas.disc(48 + 34 * math.sin(angle), 48 - 34 * math.cos(angle), 3 + step, mix(DUSK, GOLD, (step + 1) / 8))
    return canvas


def switch(on):
    return plate(120, 60, TEAL if on else INK, 28, MIST).disc(90 if on else 30, 30, 22, CREAM)


def pictures():
    yield from ((f"icon_{name}", canvas) for name, canvas in icons().items())
    for name, size in {"button": (300, 84), "button_small": (150, 64)}.items():
        for state, colour in {"": GOLD, "_down": mix(GOLD, WOOD, 0.5), "_off": mix(MIST, DUSK, 0.5)}.items():
            yield name + state, button(*size, colour)
    yield from {
        "shade": Canvas(4, 4).box((0, 0, 4, 4), INK + "c8"),
        "band": Canvas(4, 4).box((0, 0, 4, 4), INK + "f0"),
        "pill": plate(190, 48, NIGHT, 22, DUSK),
        "field": plate(440, 76, INK, 18, MIST),
        "row": plate(600, 120, NIGHT, 18, DUSK),
        "row_down": plate(600, 120, DUSK, 18, GOLD),
        "tab": plate(104, 104, DUSK, 18),
        "tab_off": Canvas(4, 4),
        "dialog": plate(560, 680, NIGHT, 28, GOLD),
        "toast": plate(600, 112, INK, 24, GOLD),
        "close": icon().disc(32, 32, 29, CORAL, CREAM).line([21, 21, 43, 43], CREAM, 6)
        .line([43, 21, 21, 43], CREAM, 6),
        "node": Canvas(112, 112).disc(56, 56, 54, GOLD, INK).disc(56, 56, 46, NIGHT),
        "node_off": Canvas(112, 112).disc(56, 56, 54, DUSK, INK).disc(56, 56, 46, NIGHT),
        "track": plate(280, 20, INK, 8, DUSK),
        "track_fill": plate(280, 20, TEAL, 8),
        "knob": icon().disc(32, 32, 28, CREAM, INK),
        "health_back": plate(84, 14, INK, 5),
        "health": plate(80, 10, CREAM, 3),
        "scroll_bar": Canvas(4, 4).box((0, 0, 4, 4), MIST),
        "spark": icon().shape(star(4, 31, 9), "#ffffff"),
        "spinner": spinner(),
        "switch_on": switch(True),
        "switch_off": switch(False),
    }.items()


def write_digits(folder):
    glyphs, width, height = "-0123456789", 36, 52
    canvas = Canvas(width * len(glyphs), height)
    lines = [f"common lineHeight={height} base={height} pages=1", 'page id=0 file="digits.png"']
    for index, glyph in enumerate(glyphs):
        canvas.text(width * (index + 0.5), height / 2, glyph, 44, CREAM, INK, 4)
        lines.append(f"char id={ord(glyph)} x={width * index} y=0 width={width} height={height} "
                     "xoffset=0 yoffset=0 xadvance=27 page=0")
    canvas.save(folder / "digits.png")
    (folder / "digits.fnt").write_text("\n".join(lines) + "\n")


def write(folder):
    for name, canvas in pictures():
        canvas.save(folder / f"{name}.png")
    write_digits(folder)
