#!/usr/bin/python3
"""Cuts the shipped Japanese face down to the characters the game can draw, for
the browser build: a page downloads its fonts, and the whole face is most of the
download while the game draws a few hundred of its twelve thousand glyphs.

    web-font-subset.py FONT DATA_DIR SRC_DIR OUT_FONT

Kept: every character of the data folder's texts (Shift-JIS), every non-ASCII
character of the sources (the texts compiled into the game, the name grid among
them), and whole blocks a player's name, a number or a symbol may come from:
printable ASCII, the CJK punctuation, kana and the full- and half-width forms.
Everything FreeType reads to draw a glyph stays as it was (the hinting programs
and every glyph's instructions, the .notdef outline, the names with the
licence), so each kept character comes out pixel for pixel as from the whole
face. Needs fontTools (Debian's python3-fonttools, hence Debian's python3).
"""
import pathlib
import sys

from fontTools import subset

TEXT_SUFFIXES = (".txt", ".csv")
SOURCE_SUFFIXES = (".cpp", ".h")
# Blocks kept whole, as [first, last] code points.
BLOCKS = [
    (0x20, 0x7E),      # ASCII: numbers, names typed on a keyboard
    (0x3000, 0x30FF),  # CJK punctuation, hiragana, katakana
    (0xFF01, 0xFF9F),  # full-width ASCII, half-width katakana
]


def data_characters(data_dir):
    chars = set()
    for path in sorted(data_dir.rglob("*")):
        if path.suffix.lower() not in TEXT_SUFFIXES or path.parent.name == "font":
            continue
        try:
            chars |= set(path.read_bytes().decode("cp932"))
        except UnicodeDecodeError as e:
            sys.exit(f"web-font-subset: {path} is not Shift-JIS: {e}")
    return chars


def source_characters(src_dir):
    chars = set()
    for path in sorted(src_dir.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES:
            chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x80}
    return chars


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    font, data_dir, src_dir, out = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), sys.argv[4]
    chars = data_characters(data_dir) | source_characters(src_dir)
    for first, last in BLOCKS:
        chars |= {chr(c) for c in range(first, last + 1)}
    codes = sorted(ord(c) for c in chars if c.isprintable() or c == "\u3000")
    options = subset.Options()
    options.hinting = True
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.legacy_cmap = True
    options.prune_unicode_ranges = False
    options.drop_tables = []
    options.glyph_names = False
    face = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(face)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(face, out, options)
    print(f"web-font-subset: {len(codes)} characters, {face['maxp'].numGlyphs} glyphs kept")


if __name__ == "__main__":
    main()
