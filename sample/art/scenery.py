"""The backgrounds, all tall enough for a 16:9 screen, and the logo."""
import math
import random

from canvas import CORAL, CREAM, DUSK, GOLD, INK, MIST, NIGHT, TEAL, Canvas, mix

WIDTH, HEIGHT = 640, 1136


def landscape(horizon, height=HEIGHT, moon=False):
    chance = random.Random(7)
    glow = mix(DUSK, CORAL, 0.55)
    canvas = Canvas(WIDTH, height, 2).gradient(0, horizon // 2, INK, DUSK).gradient(horizon // 2, horizon, DUSK, glow)
    for _ in range(70):
        canvas.disc(chance.uniform(0, WIDTH), chance.uniform(0, horizon * 0.7), chance.uniform(0.6, 1.4), MIST)
    if moon:
        canvas.disc(480, horizon - 120, 56, mix(CREAM, GOLD, 0.4))
    for rise, share in ((170, 0.45), (95, 0.8)):
        peaks = [n for x in range(-40, WIDTH + 80, 80) for n in (x, horizon - rise * chance.uniform(0.35, 1))]
        canvas.shape([-40, horizon, *peaks, WIDTH + 80, horizon], mix(glow, NIGHT, share))
    for x in range(0, WIDTH + 1, 20):
        canvas.shape([x - 15, horizon, x, horizon - chance.uniform(28, 62), x + 15, horizon], mix(INK, TEAL, 0.12))
    canvas.gradient(horizon, height, mix(NIGHT, TEAL, 0.34), mix(INK, TEAL, 0.1))
    for _ in range(45):
        x, y = chance.uniform(0, WIDTH), chance.uniform(horizon + 20, height)
        canvas.line([x - 6, y - 8, x - 2, y, x, y - 11, x + 2, y, x + 6, y - 8], mix(NIGHT, TEAL, 0.42), 1)
    return canvas


def title(canvas, y):
    return canvas.text(WIDTH / 2, y + 6, "TAVIMOR", 104, INK, INK, 6).text(WIDTH / 2, y, "TAVIMOR", 104, GOLD, GOLD, 3)


def trail():
    """Winds through the places of the nodes in Dungeon.xml."""
    canvas = Canvas(WIDTH, 600, 2)
    for step in range(43):
        share = step / 14
        canvas.disc(320 - 150 * math.cos(math.pi * share), 510 - 140 * share, 5, CREAM)
    return canvas


def write(files, assets):
    landscape(640).save(files / "valley.jpg")
    landscape(430, moon=True).save(files / "battlefield.jpg")
    title(Canvas(WIDTH, 160), 80).save(files / "title.png")
    trail().save(files / "trail.png")
    # The library shows one of these two, by these names, while it starts.
    title(landscape(464, 960), 170).save(assets / "logo.jpg")
    title(landscape(640), 258).save(assets / "Default-568h@2x.png")
