"""Heroes and monsters: the images of their parts, their portraits and their skeleton files."""
from xml.etree.ElementTree import Element, ElementTree, SubElement, indent

from canvas import CORAL, CREAM, GOLD, INK, MIST, NIGHT, SKY, STEEL, TEAL, WOOD, Canvas, mix

FAIR, TAN, DARK = "#ffd9b8", "#e0a878", "#a86e48"

# The names are those of the "fullbody_img" column in tables/cards.tsv: skin, clothes, headgear, weapon.
LOOKS = {
    "knight": (FAIR, SKY, "helm", "sword"),
    "ranger": (TAN, "#6fbf5a", "cap", "spear"),
    "witch": (FAIR, "#a678f0", "hat", "staff"),
    "lancer": (DARK, CORAL, "helm", "spear"),
    "seer": (TAN, TEAL, "hat", "staff"),
    "queen": (DARK, "#f08fc0", "crown", "sword"),
    "rogue": (FAIR, MIST, "cap", "sword"),
    "ember": (TAN, "#f0903c", "hat", "staff"),
    "warden": (FAIR, GOLD, "helm", "club"),
    "goblin": ("#8fc860", WOOD, "ears", "club"),
    "imp": (CORAL, NIGHT, "horns", "spear"),
    "wraith": (STEEL, "#58509c", "cap", "staff"),
    "ogre": ("#7f9ce0", "#b04848", "horns", "club"),
}


def head(skin, clothes, gear):
    canvas = Canvas(96, 104)
    if gear == "ears":
        canvas.shape([2, 48, 48, 60, 94, 48, 72, 82, 24, 82], skin, INK)
    if gear == "horns":
        canvas.shape([14, 20, 42, 46, 22, 58], CREAM, INK).shape([82, 20, 54, 46, 74, 58], CREAM, INK)
    canvas.oval((16, 40, 80, 101), skin, INK).line([50, 89, 56, 91, 62, 89], INK, 2)
    for x in (45, 66):
        canvas.oval((x - 4, 70, x + 4, 83), INK).disc(x + 1, 74, 1.5, CREAM)
    if gear in ("ears", "horns"):
        canvas.line([37, 64, 51, 71], INK, 3).line([74, 64, 60, 71], INK, 3)
    if gear == "helm":
        canvas.oval((30, 16, 58, 44), clothes, INK).dome((13, 32, 83, 98), STEEL, INK)
        canvas.box((12, 59, 84, 68), GOLD, 3, INK)
    if gear == "cap":
        canvas.shape([3, 30, 48, 34, 20, 58], clothes, INK).dome((13, 32, 83, 100), clothes, INK)
    if gear == "hat":
        canvas.oval((3, 50, 93, 68), clothes, INK).shape([22, 56, 36, 3, 74, 56], clothes, INK)
        canvas.box((24, 48, 69, 55), GOLD)
    if gear == "crown":
        canvas.dome((13, 36, 83, 96), NIGHT, INK)
        canvas.shape([26, 46, 22, 20, 37, 32, 48, 14, 59, 32, 74, 20, 70, 46], GOLD, INK)
    return canvas


def body(clothes):
    canvas = Canvas(64, 52).shape([17, 2, 47, 2, 58, 49, 6, 49], clothes, INK)
    return canvas.box((12, 29, 52, 36), mix(clothes, INK, 0.6)).box((30, 27, 40, 38), GOLD, 2)


def weapon(skin, clothes, kind):
    canvas = Canvas(40, 112).box((16, 76 if kind == "sword" else 26, 24, 108), WOOD, 3, INK)
    if kind == "sword":
        canvas.shape([20, 12, 28, 24, 27, 78, 13, 78, 12, 24], STEEL, INK).box((5, 74, 35, 83), GOLD, 3, INK)
    if kind == "spear":
        canvas.shape([20, 2, 30, 26, 20, 36, 10, 26], STEEL, INK)
    if kind == "staff":
        canvas.disc(20, 22, 14, mix(clothes, CREAM, 0.4), INK).disc(16, 18, 4, CREAM)
    if kind == "club":
        canvas.box((7, 22, 33, 68), WOOD, 11, INK)
    return canvas.disc(20, 91, 9, skin, INK)


def portrait(face, clothes):
    canvas = Canvas(112, 132).box((1, 1, 111, 131), mix(clothes, NIGHT, 0.6), 14, GOLD)
    return canvas.paste(body(clothes), 24, 79).paste(face, 8, 2).box((1, 1, 111, 131), None, 14, GOLD)


# In drawing order: parent, anchor, and the key at rest. A child's position counts from its parent's lower left corner.
RIG = {
    "shadow": (None, (0.5, 0.5), {"PosY": 2}),
    "boots": (None, (0.5, 0), {}),
    "body": (None, (0.5, 0), {"PosY": 10}),
    "head": ("body", (0.5, 0.1), {"PosX": 32, "PosY": 48}),
    "weapon": ("body", (0.5, 0.19), {"PosX": 58, "PosY": 24, "Rot": 20}),
}
SHARED_PARTS = ("shadow", "boots")
NEUTRAL_KEY = {"PosX": 0, "PosY": 0, "ScaleX": 1, "ScaleY": 1, "Rot": 0}

# The length in frames, and how parts differ from their rest at some of the frames.
MOVES = {
    "idle": (36, {"body": {18: {"ScaleY": 0.94}}, "head": {18: {"Rot": 4}}, "weapon": {18: {"Rot": 28}}}),
    "attack": (18, {"body": {6: {"Rot": -12}, 9: {"Rot": 18}}, "weapon": {6: {"Rot": -50}, 9: {"Rot": 95}}}),
}


def add(parent, element, **attributes):
    return SubElement(parent, element, {name: str(value) for name, value in attributes.items()})


def skeleton(figure, length, keys):
    root = Element("SkeletonParts")
    tree, action = add(root, "SkeletonTree"), add(root, "SkeletonAction", TotalFrame=length, Rate=30)
    skin = add(root, "SkeletonSkin")
    for tag, (part, (parent, anchor, rest)) in enumerate(RIG.items()):
        add(tree, "NodeName", Tag=tag, Name=part)
        add(tree, "NodeTier", Tag=tag, ParentTag=list(RIG).index(parent) if parent else -1)
        timeline = add(action, "NodeData", Tag=tag, AnchorX=anchor[0], AnchorY=anchor[1])
        for frame, change in {0: {}, **keys.get(part, {}), length: {}}.items():
            add(timeline, "FrameData", Frame=frame, **(NEUTRAL_KEY | rest | change))
        image = part if part in SHARED_PARTS else f"{figure}_{part}"
        add(add(skin, "KeyFrameAnim", Tag=tag), "FrameData", Frame=0, Name=f"{image}.png")
    indent(root)
    return ElementTree(root)


def write(folder):
    Canvas(84, 22).oval((1, 1, 83, 21), INK + "70").save(folder / "shadow.png")
    Canvas(48, 18).box((3, 1, 22, 17), WOOD, 6, INK).box((27, 1, 46, 17), WOOD, 6, INK).save(folder / "boots.png")
    for figure, (skin, clothes, gear, arm) in LOOKS.items():
        face = head(skin, clothes, gear)
        images = {"head": face, "body": body(clothes), "weapon": weapon(skin, clothes, arm)}
        for part, canvas in images.items():
            canvas.save(folder / f"{figure}_{part}.png")
        portrait(face, clothes).save(folder / f"{figure}_card.png", zoom=2)
        for move, (length, keys) in MOVES.items():
            skeleton(figure, length, keys).write(folder / f"{figure}_{move}.sdp", "UTF-8")
