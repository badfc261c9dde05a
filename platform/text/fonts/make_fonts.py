#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the BDF fonts of Tarnivel from the pixel drawings in art/.

    python3 platform/text/fonts/make_fonts.py                 # the four proportional fonts
    python3 platform/text/fonts/make_fonts.py --cell TER.bdf  # also the 8 x 16 cell font

The BDF files are committed; the build embeds them and never runs this script. Run
it after changing a drawing and commit the drawing and the BDF together.

Drawing files (art/*.txt), one directive a line:

    # TEXT                    a comment (pixel rows follow their directive directly)
    font NAME                 the font's name in the BDF header
    cell N / ascent N         cell height; rows above the baseline
    smear                     every glyph drawn here is a 1-pixel skeleton made bold
                              by smearing it one pixel to the right (width + 1)
    base FILE                 the coded glyphs of FILE, smeared, stand in for every
                              code this file does not draw itself
    box CX CY WIDTH [thick]   box-drawing glyphs 179-218, centre column/row CX, CY;
                              thick: single lines two pixels wide
    shades WIDTH              shades 176-178 and blocks 219-223 across the cell
    accent NAME ROW           an accent drawn from row ROW (its pixel rows follow)
    glyph CODE LABEL [flags]  a glyph; its pixel rows follow ("#" ink, "." blank), from
                              the top line of the cell; the row length is the advance
                              width. LABEL is the character of the code in code page
                              437 and is checked. Flags:
        short                 a symbol only as tall as its rows; any other glyph has
                              exactly one row for each row of the cell
        empty                 no rows: a zero-width glyph that draws nothing
        hidden                a skeleton for other fonts (base), not in this one
        raw                   in a smear file: taken as drawn
        smear                 in other files: a skeleton, smeared
        compose BASE ACC...   no rows: the glyph BASE (a label or helper name) with
                              accents centred over its ink
        width N               with compose: another advance width (ink kept left)
    glyph NAME [flags]        a helper glyph (no code) for compose
"""

import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ART = HERE / "art"

# The standard table of code page 437.
CP437 = (
    "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~⌂"
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0"
)
assert len(CP437) == 256

# Box-drawing glyphs: the 3 x 3 pixels around the centre (rows CY-1..CY+1, columns
# CX-1..CX+1) and the arms that run from there to the cell's edges: for up, down,
# left, right 0 none, 1 single line, 2 double line.
BOX = {
    179: ("│", (1, 1, 0, 0), [".#.", ".#.", ".#."]),
    180: ("┤", (1, 1, 1, 0), [".#.", "##.", ".#."]),
    181: ("╡", (1, 1, 2, 0), ["##.", ".#.", "##."]),
    182: ("╢", (2, 2, 1, 0), ["#.#", "#.#", "#.#"]),
    183: ("╖", (0, 2, 1, 0), ["...", "###", "#.#"]),
    184: ("╕", (0, 1, 2, 0), ["##.", ".#.", "##."]),
    185: ("╣", (2, 2, 2, 0), ["#.#", "..#", "#.#"]),
    186: ("║", (2, 2, 0, 0), ["#.#", "#.#", "#.#"]),
    187: ("╗", (0, 2, 2, 0), ["###", "..#", "#.#"]),
    188: ("╝", (2, 0, 2, 0), ["#.#", "..#", "###"]),
    189: ("╜", (2, 0, 1, 0), ["#.#", "###", "..."]),
    190: ("╛", (1, 0, 2, 0), ["##.", ".#.", "##."]),
    191: ("┐", (0, 1, 1, 0), ["...", "##.", ".#."]),
    192: ("└", (1, 0, 0, 1), [".#.", ".##", "..."]),
    193: ("┴", (1, 0, 1, 1), [".#.", "###", "..."]),
    194: ("┬", (0, 1, 1, 1), ["...", "###", ".#."]),
    195: ("├", (1, 1, 0, 1), [".#.", ".##", ".#."]),
    196: ("─", (0, 0, 1, 1), ["...", "###", "..."]),
    197: ("┼", (1, 1, 1, 1), [".#.", "###", ".#."]),
    198: ("╞", (1, 1, 0, 2), [".##", ".#.", ".##"]),
    199: ("╟", (2, 2, 0, 1), ["#.#", "#.#", "#.#"]),
    200: ("╚", (2, 0, 0, 2), ["#.#", "#..", "###"]),
    201: ("╔", (0, 2, 0, 2), ["###", "#..", "#.#"]),
    202: ("╩", (2, 0, 2, 2), ["#.#", "...", "###"]),
    203: ("╦", (0, 2, 2, 2), ["###", "...", "#.#"]),
    204: ("╠", (2, 2, 0, 2), ["#.#", "#..", "#.#"]),
    205: ("═", (0, 0, 2, 2), ["###", "...", "###"]),
    206: ("╬", (2, 2, 2, 2), ["#.#", "...", "#.#"]),
    207: ("╧", (1, 0, 2, 2), ["###", "...", "###"]),
    208: ("╨", (2, 0, 1, 1), ["#.#", "###", "..."]),
    209: ("╤", (0, 1, 2, 2), ["###", "...", "###"]),
    210: ("╥", (0, 2, 1, 1), ["...", "###", "#.#"]),
    211: ("╙", (2, 0, 0, 1), ["#.#", "###", "..."]),
    212: ("╘", (1, 0, 0, 2), [".##", ".#.", ".##"]),
    213: ("╒", (0, 1, 0, 2), [".##", ".#.", ".##"]),
    214: ("╓", (0, 2, 0, 1), ["...", "###", "#.#"]),
    215: ("╫", (2, 2, 1, 1), ["#.#", "###", "#.#"]),
    216: ("╪", (1, 1, 2, 2), ["###", ".#.", "###"]),
    217: ("┘", (1, 0, 1, 0), [".#.", "##.", "..."]),
    218: ("┌", (0, 1, 0, 1), ["...", ".##", ".#."]),
}


class Glyph:
    def __init__(self, code, label, rows, width, flags):
        self.code = code          # None for a helper
        self.label = label
        self.rows = rows          # list of strings of "#" and "."
        self.width = width
        self.flags = flags

    def ink_columns(self):
        cols = [x for row in self.rows for x, c in enumerate(row) if c == "#"]
        return (min(cols), max(cols)) if cols else (0, self.width - 1)


def smeared(glyph):
    """The bold form: every pixel also sets its right neighbour; one column wider."""
    rows = []
    for row in glyph.rows:
        bits = [c == "#" for c in row] + [False]
        rows.append("".join("#" if bits[x] or (x > 0 and bits[x - 1]) else "." for x in range(len(bits))))
    return Glyph(glyph.code, glyph.label, rows, glyph.width + 1, glyph.flags)


class FontArt:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.cell = None
        self.ascent = None
        self.smear_all = False
        self.base = None
        self.glyphs = {}     # code -> Glyph, in drawing order
        self.helpers = {}    # name -> Glyph
        self.accents = {}    # name -> (row, rows)
        self.generated = []  # (kind, args)
        self.parse()

    def fail(self, lineno, message):
        sys.exit(f"{self.path.name}:{lineno}: {message}")

    def parse(self):
        lines = self.path.read_text(encoding="utf-8").split("\n")
        i = 0

        def pixel_rows(start):
            rows, j = [], start
            while j < len(lines) and re.fullmatch(r"[#.]+", lines[j].strip()):
                rows.append(lines[j].strip())
                j += 1
            return rows, j

        while i < len(lines):
            line = lines[i]
            lineno = i + 1
            stripped = line.strip()
            i += 1
            if not stripped or stripped.startswith("#"):
                continue
            words = stripped.split()
            key = words[0]
            if key == "font":
                self.font_name = " ".join(words[1:])
            elif key == "cell":
                self.cell = int(words[1])
            elif key == "ascent":
                self.ascent = int(words[1])
            elif key == "smear":
                self.smear_all = True
            elif key == "base":
                self.base = FontArt(self.path.parent / words[1])
            elif key == "box":
                self.generated.append(("box", words[1:]))
            elif key == "shades":
                self.generated.append(("shades", words[1:]))
            elif key == "accent":
                rows, i = pixel_rows(i)
                self.accents[words[1]] = (int(words[2]), rows)
            elif key == "glyph":
                self.parse_glyph(words[1:], lineno, lines, i)
                rows, i = pixel_rows(i)
                self.finish_glyph(rows, lineno)
            else:
                self.fail(lineno, f"unknown directive {key!r}")

    def parse_glyph(self, args, lineno, lines, i):
        code = None
        if args[0].isdigit():
            code = int(args[0])
            label = args[1]
            rest = args[2:]
            if len(label) == 1 and CP437[code] != label:
                self.fail(lineno, f"code {code} is {CP437[code]!r} in code page 437, not {label!r}")
        else:
            label = args[0]
            rest = args[1:]
        flags = {}
        k = 0
        while k < len(rest):
            word = rest[k]
            if word == "compose":
                flags["compose"] = rest[k + 1:]
                break
            if word == "width":
                flags["width"] = int(rest[k + 1])
                k += 2
                continue
            flags[word] = True
            k += 1
        self.pending = (code, label, flags, lineno)

    def finish_glyph(self, rows, lineno):
        code, label, flags, lineno = self.pending
        if "compose" in flags:
            if rows:
                self.fail(lineno, "a composed glyph has no rows")
            glyph = self.compose(flags["compose"], lineno)
            glyph = Glyph(code, label, glyph.rows, glyph.width, flags)
            if "width" in flags:
                glyph.width = flags["width"]
                glyph.rows = [r[: glyph.width].ljust(glyph.width, ".") for r in glyph.rows]
        elif "empty" in flags:
            glyph = Glyph(code, label, [], 0, flags)
        else:
            if not rows:
                self.fail(lineno, f"glyph {label} has no rows")
            if len({len(r) for r in rows}) != 1:
                self.fail(lineno, f"glyph {label}: rows of different lengths")
            if len(rows) > self.cell or (len(rows) < self.cell and "short" not in flags):
                self.fail(lineno, f"glyph {label}: {len(rows)} rows, the cell has {self.cell}")
            glyph = Glyph(code, label, rows, len(rows[0]), flags)
        if code is None:
            self.helpers[label] = glyph
        else:
            if code in self.glyphs:
                self.fail(lineno, f"code {code} drawn twice")
            self.glyphs[code] = glyph

    def find(self, name, lineno):
        if name in self.helpers:
            return self.helpers[name]
        if len(name) == 1 and name in CP437:
            code = CP437.index(name)
            if code in self.glyphs:
                return self.glyphs[code]
        if self.base:
            return self.base.find(name, lineno)
        self.fail(lineno, f"no glyph {name!r} to compose from")

    def find_accent(self, name, lineno):
        if name in self.accents:
            return self.accents[name]
        if self.base and name in self.base.accents:
            return self.base.accents[name]
        self.fail(lineno, f"no accent {name!r}")

    def compose(self, parts, lineno):
        base = self.find(parts[0], lineno)
        rows = [list(r) for r in base.rows] + [list("." * base.width) for _ in range(self.cell - len(base.rows))]
        left, right = base.ink_columns()
        for name in parts[1:]:
            top, accent = self.find_accent(name, lineno)
            x0 = left + (right - left + 1 - len(accent[0])) // 2
            if x0 < 0 or x0 + len(accent[0]) > base.width:
                self.fail(lineno, f"accent {name} does not fit over {parts[0]}")
            for dy, arow in enumerate(accent):
                for dx, c in enumerate(arow):
                    if c == "#":
                        rows[top + dy][x0 + dx] = "#"
        while rows and "#" not in rows[-1] and len(rows) > len(base.rows):
            rows.pop()
        return Glyph(None, base.label, ["".join(r) for r in rows], base.width, {})

    def final_glyphs(self):
        """Code -> glyph of this font as it is shipped."""
        out = {}
        if self.base:
            for code, g in self.base.final_skeletons().items():
                out[code] = smeared(g)
        for kind, args in self.generated:
            if kind == "box":
                for code, g in make_box(self.cell, *args).items():
                    out[code] = g
            elif kind == "shades":
                for code, g in make_shades(self.cell, int(args[0])).items():
                    out[code] = g
        for code, g in self.glyphs.items():
            if "hidden" in g.flags and not self.base:
                continue
            bold = (self.smear_all and "raw" not in g.flags and "empty" not in g.flags) or "smear" in g.flags
            out[code] = smeared(g) if bold else g
        return dict(sorted(out.items()))

    def final_skeletons(self):
        """Code -> skeleton glyph, for a font that takes this one as its base."""
        return {c: g for c, g in self.glyphs.items() if "empty" not in g.flags}


def make_box(cell, cx, cy, width, *options):
    cx, cy, width = int(cx), int(cy), int(width)
    thick = "thick" in options
    glyphs = {}
    for code, (label, (up, down, left, right), core) in BOX.items():
        grid = [["."] * width for _ in range(cell)]

        def put(x, y):
            if 0 <= x < width and 0 <= y < cell:
                grid[y][x] = "#"

        for dy in range(3):
            for dx in range(3):
                if core[dy][dx] == "#":
                    put(cx - 1 + dx, cy - 1 + dy)
        offsets = {1: [0], 2: [-1, 1]}
        for off in offsets.get(up, []):
            for y in range(0, cy - 1):
                put(cx + off, y)
        for off in offsets.get(down, []):
            for y in range(cy + 2, cell):
                put(cx + off, y)
        for off in offsets.get(left, []):
            for x in range(0, cx - 1):
                put(x, cy + off)
        for off in offsets.get(right, []):
            for x in range(cx + 2, width):
                put(x, cy + off)
        if thick and 2 not in (up, down, left, right):
            # Single lines two pixels wide: a vertical stroke grows to the right, a
            # horizontal one downwards.
            old = [row[:] for row in grid]
            ink = lambda x, y: 0 <= x < width and 0 <= y < cell and old[y][x] == "#"
            for y in range(cell):
                for x in range(width):
                    if not ink(x, y):
                        continue
                    vertical = ink(x, y - 1) or ink(x, y + 1)
                    horizontal = ink(x - 1, y) or ink(x + 1, y)
                    if vertical:
                        put(x + 1, y)
                    if horizontal:
                        put(x, y + 1)
                    if vertical and horizontal:
                        put(x + 1, y + 1)
        glyphs[code] = Glyph(code, label, ["".join(r) for r in grid], width, {})
    return glyphs


def make_shades(cell, width):
    def glyph(code, ink):
        rows = ["".join("#" if ink(x, y) else "." for x in range(width)) for y in range(cell)]
        return Glyph(code, CP437[code], rows, width, {})

    half_w, half_h = width // 2, cell // 2
    return {
        176: glyph(176, lambda x, y: (x + 2 * (y % 2)) % 4 == 0),
        177: glyph(177, lambda x, y: (x + y) % 2 == 0),
        178: glyph(178, lambda x, y: (x + 2 * (y % 2)) % 4 != 0),
        219: glyph(219, lambda x, y: True),
        220: glyph(220, lambda x, y: y >= half_h),
        221: glyph(221, lambda x, y: x < half_w),
        222: glyph(222, lambda x, y: x >= half_w),
        223: glyph(223, lambda x, y: y < half_h),
    }


def hex_row(row, width):
    nbytes = (width + 7) // 8
    value = 0
    for c in row.ljust(nbytes * 8, "."):
        value = value * 2 + (1 if c == "#" else 0)
    return f"{value:0{nbytes * 2}X}"


def glyph_name(code):
    ch = CP437[code]
    return f"U+{ord(ch):04X}" if code else "cp437-0"


def write_bdf(path, source, name, cell, ascent, glyphs, notice, weight="medium"):
    descent = cell - ascent
    max_width = max(g.width for g in glyphs.values())
    out = [
        "STARTFONT 2.1",
        f"COMMENT {name}: generated by make_fonts.py from {source}; edit that, not this.",
    ]
    out += [f"COMMENT {line}" for line in notice]
    out += [
        f"FONT -tarnivel-{path.stem}-{weight}-r-normal--{cell}-{cell * 10}-72-72-p-0-ibm-cp437",
        f"SIZE {cell} 72 72",
        f"FONTBOUNDINGBOX {max_width} {cell} 0 {-descent}",
        "STARTPROPERTIES 5",
        f"FAMILY_NAME \"{name}\"",
        f"FONT_ASCENT {ascent}",
        f"FONT_DESCENT {descent}",
        "CHARSET_REGISTRY \"IBM\"",
        "CHARSET_ENCODING \"CP437\"",
        "ENDPROPERTIES",
        f"CHARS {len(glyphs)}",
    ]
    for code, g in glyphs.items():
        height = len(g.rows)
        out += [
            f"STARTCHAR {glyph_name(code)}",
            f"ENCODING {code}",
            f"SWIDTH {round(g.width * 1000 / cell)} 0",
            f"DWIDTH {g.width} 0",
            f"BBX {g.width} {height} 0 {ascent - height if height else 0}",
            "BITMAP",
        ]
        out += [hex_row(r, g.width) for r in g.rows]
        out.append("ENDCHAR")
    out.append("ENDFONT")
    path.write_text("\n".join(out) + "\n", encoding="ascii")


OWN_NOTICE = ["Drawn for Tarnivel, pixel by pixel."]


def build_proportional():
    for stem in ["bold12", "small8", "title16", "normal12"]:
        art = FontArt(ART / f"{stem}.txt")
        glyphs = art.final_glyphs()
        weight = "bold" if stem in ("bold12", "title16") else "medium"
        write_bdf(HERE / f"tarnivel-{stem}.bdf", f"art/{stem}.txt", art.font_name, art.cell, art.ascent,
                  glyphs, OWN_NOTICE, weight)
        print(f"tarnivel-{stem}.bdf: {len(glyphs)} glyphs")


def read_bdf_glyphs(path):
    """Code -> (width, rows as strings) of a character-cell BDF font with full-cell boxes."""
    glyphs, code, rows, in_bitmap, width = {}, None, [], False, 0
    for line in pathlib.Path(path).read_text(encoding="latin-1").split("\n"):
        words = line.split()
        if not words:
            continue
        if words[0] == "ENCODING":
            code = int(words[1])
        elif words[0] == "BBX":
            width = int(words[1])
        elif words[0] == "BITMAP":
            in_bitmap, rows = True, []
        elif words[0] == "ENDCHAR":
            in_bitmap = False
            glyphs[code] = rows
        elif in_bitmap:
            value = int(words[0], 16)
            bits = len(words[0]) * 4
            rows.append("".join("#" if value >> (bits - 1 - x) & 1 else "." for x in range(width)))
    return glyphs


def build_cell(terminus_bdf):
    """The 8 x 16 cell font: Terminus Font's code page 437 glyphs (medium, 16 pixels),
    with the codes of art/cell-additions.txt drawn over them."""
    source = read_bdf_glyphs(terminus_bdf)
    additions = FontArt(ART / "cell-additions.txt")
    glyphs = {}
    for code in range(256):
        if code in additions.glyphs:
            g = additions.glyphs[code]
        elif code in source:
            g = Glyph(code, CP437[code], source[code], 8, {})
        else:
            sys.exit(f"cell font: no glyph for code {code}")
        if len(g.rows) != 16 or g.width != 8:
            sys.exit(f"cell font: code {code} is not 8 x 16")
        glyphs[code] = g
    notice = [
        "Derived from Terminus Font 8x16 (code page 437, medium), Copyright (c) 2010-2019",
        "Dimitar Toshkov Zhekov, licensed under the SIL Open Font License 1.1 (see",
        "OFL-Terminus.txt beside this file). Codes 0, 7 and 14 were drawn for Tarnivel.",
    ]
    write_bdf(HERE / "tarnivel-cell8x16.bdf", "Terminus Font and art/cell-additions.txt",
              "Tarnivel Cell 8x16", 16, 12, glyphs, notice)
    print(f"tarnivel-cell8x16.bdf: {len(glyphs)} glyphs")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cell", metavar="TERMINUS_BDF",
                        help="also rebuild the cell font from Terminus Font's ter-u16n IBM-437 BDF")
    args = parser.parse_args()
    build_proportional()
    if args.cell:
        build_cell(args.cell)


if __name__ == "__main__":
    main()
