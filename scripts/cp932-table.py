#!/usr/bin/env python3
"""Writes the Shift-JIS (CP932) to Unicode table of the browser build.

The browser's C library converts no CP932, so the kit carries the table that
Python's cp932 codec (Microsoft's mapping, as glibc's iconv uses) gives:

    cp932-table.py OUT.inc

OUT.inc holds kSingleByte[128] (bytes 0x80..0xFF; 0 where a byte is a lead
byte or unused) and kDoubleByte[(0xFC - 0x81 + 1) * 256] (lead byte 0x81..0xFC,
trail byte 0x00..0xFF; 0 where the pair means nothing), and kEncode: every
character above U+007F with its Shift-JIS bytes (as a 16-bit number, one byte
below 0x100), sorted by character, as the codec encodes it where two byte pairs
mean the same character.
"""
import sys


def code(data):
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError:
        return 0
    return ord(text) if len(text) == 1 else 0


def rows(values, per_line=16):
    for i in range(0, len(values), per_line):
        yield "    " + ", ".join(f"0x{v:04X}" for v in values[i:i + per_line]) + ","


single = [code(bytes([b])) for b in range(0x80, 0x100)]
double = [code(bytes([lead, trail])) for lead in range(0x81, 0xFD) for trail in range(0x100)]
characters = sorted({v for v in single + double if v >= 0x80})
encode = []
for c in characters:
    data = chr(c).encode("cp932")
    encode.append((c, int.from_bytes(data, "big")))
with open(sys.argv[1], "w", encoding="ascii") as out:
    out.write("// Made by scripts/cp932-table.py; do not edit.\n")
    out.write("constexpr std::uint16_t kSingleByte[128] = {\n" + "\n".join(rows(single)) + "\n};\n")
    out.write(f"constexpr std::uint16_t kDoubleByte[{len(double)}] = {{\n" + "\n".join(rows(double)) + "\n};\n")
    out.write(f"constexpr std::uint16_t kEncode[{len(encode)}][2] = {{\n")
    for i in range(0, len(encode), 8):
        out.write("    " + ", ".join(f"{{0x{c:04X}, 0x{b:04X}}}" for c, b in encode[i:i + 8]) + ",\n")
    out.write("};\n")
