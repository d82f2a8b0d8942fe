"""The pages of docs/ that tests follow: their sentences and blocks, and where a sentence says that its block goes.

A sentence before a block says "In a new file, `NAME`", "At the end of `NAME`", "In `NAME`, after the line `LINE`" or
"In `NAME`, the line `LINE` becomes"; a sentence may also say "add `TEXT` at the end of `NAME`"."""

import re

ADD_LINE = re.compile(r"[Aa]dd `([^`]+)` at the end of `([^`]+)`")
PLACES = {
    "new": re.compile(r"In a new file, `([^`]+)`"),
    "end": re.compile(r"At the end of `([^`]+)`"),
    "after": re.compile(r"In `([^`]+)`, after the line `([^`]+)`"),
    "becomes": re.compile(r"In `([^`]+)`, the line `([^`]+)` becomes"),
}


class PageError(Exception):
    """A page that cannot be followed as written."""


def paragraphs_and_blocks(text):
    """(line, "text", paragraph) and (line, language, code), in order."""
    lines = text.split("\n")
    index = 0
    while index < len(lines):
        start = index
        if lines[index].startswith("```"):
            end = lines.index("```", index + 1)
            yield start + 1, lines[index][3:], "\n".join(lines[index + 1 : end]) + "\n"
            index = end + 1
        elif lines[index].strip():
            while index < len(lines) and lines[index].strip() and not lines[index].startswith("```"):
                index += 1
            yield start + 1, "text", " ".join(lines[start:index])
        else:
            index += 1


def place_of(paragraph):
    """The last place that the paragraph names for the block after it: (kind, file, line or None)."""
    found = []
    for kind, pattern in PLACES.items():
        for match in pattern.finditer(ADD_LINE.sub("", paragraph)):
            found.append((match.start(), kind, match.group(1), match.group(2) if pattern.groups > 1 else None))
    if not found:
        raise PageError("the sentence before this block does not say where it goes")
    return max(found)[1:]


def indented(code, indentation):
    return "".join(indentation + line if line.strip() else line for line in code.splitlines(keepends=True))


def put(tree, kind, name, anchor, code):
    path = tree / name
    if kind == "new":
        if path.exists():
            raise PageError(f"{name} is there already")
        path.write_text(code)
        return
    text = path.read_text()
    if kind == "end":
        path.write_text(text + ("" if text.endswith("\n") else "\n") + code)
        return
    lines = text.splitlines(keepends=True)
    at = [i for i, line in enumerate(lines) if line.strip() == anchor]
    if len(at) != 1:
        raise PageError(f"{name} has {len(at)} lines `{anchor}`, not one")
    line = lines[at[0]]
    indentation = line[: len(line) - len(line.lstrip())]
    lines[at[0] : at[0] + 1] = [line, indented(code, indentation)] if kind == "after" else [indented(code, indentation)]
    path.write_text("".join(lines))
