"""The palette, and a canvas that draws smooth shapes. Boxes are (left, top, right, bottom) in pixels."""
from PIL import Image, ImageColor, ImageDraw, ImageFont

INK, NIGHT, DUSK, MIST = "#14112b", "#231e4a", "#383070", "#a79fd8"
CREAM, GOLD, TEAL, CORAL = "#fdf3dc", "#f4c152", "#3fc1b0", "#ef6a5b"
STEEL, WOOD, SKY = "#cdd6e8", "#8a5a3c", "#6cc4ff"

FONT = "wqy-microhei.ttc"


def mix(first, second, share):
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * share) for a, b in pairs)


class Canvas:
    def __init__(self, width, height, oversampling=4):
        self.size, self.scale = (width, height), oversampling
        self.image = Image.new("RGBA", self.scaled(self.size))
        self.draw = ImageDraw.Draw(self.image)

    def scaled(self, numbers):
        return [round(number * self.scale) for number in numbers]

    def box(self, box, fill, radius=0, rim=None):
        self.draw.rounded_rectangle(self.scaled(box), radius * self.scale, fill, rim, 2 * self.scale)
        return self

    def oval(self, box, fill, rim=None):
        self.draw.ellipse(self.scaled(box), fill, rim, 2 * self.scale)
        return self

    def disc(self, x, y, radius, fill, rim=None):
        return self.oval((x - radius, y - radius, x + radius, y + radius), fill, rim)

    def dome(self, box, fill, rim=None):
        """The upper half of an oval."""
        self.draw.chord(self.scaled(box), 180, 360, fill, rim, 2 * self.scale)
        return self

    def shape(self, corners, fill, rim=None):
        """The corners are x, y, x, y..."""
        self.draw.polygon(self.scaled(corners), fill)
        return self.line([*corners, *corners[:4]], rim, 2) if rim else self

    def line(self, points, fill, width):
        self.draw.line(self.scaled(points), fill, width * self.scale, "curve")
        return self

    def gradient(self, top, bottom, first, second):
        for y in range(top, bottom):
            row = self.scaled((0, y, self.size[0], y + 1))
            self.draw.rectangle(row, mix(first, second, (y - top) / (bottom - top)))
        return self

    def text(self, x, y, text, size, fill, rim, rim_width):
        font = ImageFont.truetype(FONT, size * self.scale)
        stroke = rim_width * self.scale
        self.draw.text(self.scaled((x, y)), text, fill, font, "mm", stroke_width=stroke, stroke_fill=rim)
        return self

    def paste(self, other, x, y):
        self.image.alpha_composite(other.image, tuple(self.scaled((x, y))))
        return self

    def save(self, path, zoom=1):
        image = self.image.convert("RGBa").reduce(self.scale // zoom).convert("RGBA")
        (image.convert("RGB") if path.suffix == ".jpg" else image).save(path, quality=92)
