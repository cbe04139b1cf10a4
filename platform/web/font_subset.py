#!/usr/bin/python3
"""Makes the browser build's fonts: a face cut down to the characters the game can draw (every
character of its tables and of the texts in its code, and printable ASCII), renamed as a derived
font. For the label font (the Japanese gothic), fails when a table uses a character the font
cannot draw, since the subset would then lack it too and that text would show gaps. A lead face
(--lead, the Latin face of English) keeps only what it has: the label font draws the rest.

    font_subset.py SOURCE_FONT OUTPUT_FONT ROOT [--family NAME] [--lead]
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Where the game's texts live: the tables, and the string literals of its code (every source
# folder but those of the build's tools and the tests, and the build folders).
TABLE_GLOB = "resources/**/*.plist"
NOT_GAME_CODE = {"tests", "tools", "bench", "fuzz", "soak", "autoplay", "drive", "docs", "scripts", ".git"}
FAMILY = "Yugemi Gothic"


def table_characters(root):
    chars = {}
    for path in sorted(root.glob(TABLE_GLOB)):
        text = path.read_text(encoding="utf-8")
        # Only the texts of the tables, not the markup around them.
        for value in re.findall(r"<string>(.*?)</string>", text, flags=re.S):
            for ch in value:
                chars.setdefault(ch, path.relative_to(root))
    return chars


def code_characters(root):
    chars = set()
    folders = [p for p in root.iterdir()
               if p.is_dir() and p.name not in NOT_GAME_CODE and not p.name.startswith("build")]
    for folder in folders:
        for path in folder.rglob("*"):
            if path.suffix in (".cpp", ".h") and "node_modules" not in path.parts:
                chars.update(ch for ch in path.read_text(encoding="utf-8") if ord(ch) > 0x7E)
    return chars


def main():
    args = sys.argv[1:]
    lead = "--lead" in args
    family = FAMILY
    if "--family" in args:
        family = args[args.index("--family") + 1]
        args = [a for i, a in enumerate(args) if a != "--family" and (i == 0 or args[i - 1] != "--family")]
    args = [a for a in args if a != "--lead"]
    source, output, root = pathlib.Path(args[0]), pathlib.Path(args[1]), pathlib.Path(args[2])
    tables = table_characters(root)
    wanted = set(tables) | code_characters(root) | {chr(c) for c in range(0x20, 0x7F)}
    # Text drawing turns line breaks and tabs into layout; they need no glyph.
    wanted -= {"\n", "\r", "\t"}
    # A collection's first face (the face the desktop game draws with).
    cmap = TTFont(source, fontNumber=0).getBestCmap()
    missing = [] if lead else sorted((ch for ch in tables if ord(ch) not in cmap and ch not in "\n\r\t"), key=ord)
    if missing:
        for ch in missing:
            print(f"font_subset: {tables[ch]} uses U+{ord(ch):04X} {ch!r}, which {source.name} cannot draw",
                  file=sys.stderr)
        return 1
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(source, fontNumber=0)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(ch for ch in wanted if ord(ch) in cmap)))
    subsetter.subset(font)
    # A font changed from the original carries a name of its own; its licence travels with it.
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (3, 4):
            record.string = family + " Regular"
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-Regular"
    output.parent.mkdir(parents=True, exist_ok=True)
    font.save(output)
    kept = TTFont(output).getBestCmap()
    lost = [ch for ch in tables if ord(ch) not in kept and ch not in "\n\r\t" and (not lead or ord(ch) in cmap)]
    if lost:
        print(f"font_subset: the subset lost {''.join(lost)!r}", file=sys.stderr)
        return 1
    print(f"font_subset: {len(kept)} characters, {output.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
