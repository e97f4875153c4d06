#!/usr/bin/env python3
"""Copies C++ sources with every non-ASCII character inside a string or
character literal rewritten as octal escapes of its Shift-JIS (CP932) bytes.

g++ turns the game's UTF-8 literals into Shift-JIS with -fexec-charset=CP932;
clang knows no execution character set but UTF-8, so the fuzzing build (clang
and libFuzzer) compiles these copies instead. Octal escapes stop after three
digits, so a following digit or letter never joins them, and a second byte that
happens to be a backslash (as in ソ or 表) stays a plain byte.

    cp932-literals.py OUT_DIR SRC...   (each folder or file SRC is copied to OUT_DIR/<its name>)
"""
import os
import sys


def escape_literal_text(text, where):
    out = []
    for ch in text:
        if ord(ch) < 0x80:
            out.append(ch)
            continue
        try:
            encoded = ch.encode("cp932")
        except UnicodeEncodeError:
            sys.exit(f"{where}: {ch!r} has no Shift-JIS form")
        out.extend(f"\\{b:03o}" for b in encoded)
    return "".join(out)


def is_ident(ch):
    return ch.isalnum() or ch == "_"


def is_digit_separator(source, i):
    """A ' right after a word is a digit separator (1'000), unless the word is
    a character literal's prefix (u8'a', L'a')."""
    start = i
    while start > 0 and is_ident(source[start - 1]):
        start -= 1
    return start < i and source[start:i] not in ("u8", "u", "U", "L")


def transcode(source, where):
    out = []
    i = 0
    n = len(source)
    while i < n:
        ch = source[i]
        if source.startswith("//", i):
            end = source.find("\n", i)
            end = n if end < 0 else end
            out.append(source[i:end])
            i = end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(source[i:end])
            i = end
        elif ch == '"' and i > 0 and source[i - 1] == "R" and (i < 2 or not is_ident(source[i - 2]) or source[i - 3:i - 1] == "u8"):
            # A raw string: copied as it stands; it must hold no non-ASCII text.
            open_paren = source.find("(", i)
            delimiter = source[i + 1:open_paren]
            end = source.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            body = source[i:end]
            if any(ord(c) >= 0x80 for c in body):
                sys.exit(f"{where}: a raw string with non-ASCII text cannot be escaped")
            out.append(body)
            i = end
        elif ch == '"' or (ch == "'" and not is_digit_separator(source, i)):
            # A string or character literal (a ' after a digit is a digit separator).
            j = i + 1
            while j < n and source[j] != ch:
                j += 2 if source[j] == "\\" else 1
            out.append(ch + escape_literal_text(source[i + 1:j], where) + ch)
            i = j + 1
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out_root = sys.argv[1]
    for src_root in sys.argv[2:]:
        src_root = os.path.normpath(src_root)
        target_root = os.path.join(out_root, os.path.basename(src_root))
        if os.path.isfile(src_root):
            walk = [(os.path.dirname(src_root), [], [os.path.basename(src_root)])]
            target_root, src_root = out_root, os.path.dirname(src_root)
        else:
            walk = os.walk(src_root)
        for folder, _, files in walk:
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                target = os.path.join(target_root, os.path.relpath(path, src_root))
                with open(path, encoding="utf-8") as f:
                    text = transcode(f.read(), path)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                # Unchanged files keep their time stamp, so rebuilds stay small.
                if os.path.exists(target):
                    with open(target, encoding="utf-8") as f:
                        if f.read() == text:
                            continue
                with open(target, "w", encoding="utf-8") as f:
                    f.write(text)


if __name__ == "__main__":
    main()
