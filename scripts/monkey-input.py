#!/usr/bin/env python3
"""Writes a replay input file of random but seeded presses for a soak run.

    monkey-input.py FRAMES SEED > keys.txt

The presses come in bursts that keep the game moving wherever it is: walks
(mostly forward, some turns: long enough for the encounter countdown to run
out), menu work (decision and the arrows), fights (decision again and again:
attack, then read the reports), backing out (cancel twice: out of a list, or
the camp menu opened and closed) and now and then anything at all (joypad
buttons, which the pad settings screens wait for, keypad keys, long holds).
After each press a pause of 8 to 14 frames lets the 160 ms input lock open.
A fixed prelude first starts a new game, walks into the castle and saves.
"""
import random
import sys


def walk(rng):
    return [("up" if rng.random() < 0.75 else rng.choice(["left", "right", "kp8"]), 1)
            for _ in range(rng.randint(10, 40))]


def menu(rng):
    return [(rng.choice(["return", "return", "down", "up", "left", "right"]), 1) for _ in range(rng.randint(2, 8))]


def fight(rng):
    return [("return", 1) for _ in range(rng.randint(5, 15))]


def back_out(rng):
    return [("escape", 1), (rng.choice(["escape", "rshift", "lshift"]), 1)]


def anything(rng):
    keys = ["space", "kp2", "kp4", "kp6", "pad1", "pad2", "pad3", "pad7", "padup", "paddown",
            "hatleft", "hatright", "up+return", "down+escape"]
    presses = [(rng.choice(keys), 1) for _ in range(rng.randint(1, 4))]
    if rng.random() < 0.3:
        presses.append((rng.choice(["up", "return", "down"]), rng.randint(20, 60)))   # held: repeats every 160 ms
    return presses


def name_finisher(rng):
    """On the name entry, somewhere along the bottom row's wrap lies the
    confirm cell; elsewhere this is menu work like any other."""
    return ([("down", 1)] * rng.randint(0, 11) + [("left", 1)] * rng.randint(0, 14) + [("return", 1)])


BURSTS = [(40, walk), (22, menu), (15, fight), (12, back_out), (6, anything), (5, name_finisher)]

# A new game, named, out of the hideout and into the castle, saved at once in
# the first handbook (so that a defeat reloads it rather than starting anew):
# where the monkey starts.
PRELUDE = """30 -
1 return
30 -
1 return
30 -
1 return
14 -
1 up
14 -
1 left
14 -
1 return
40 -
1 up
14 -
1 return
30 -
1 escape
20 -
1 down
14 -
1 down
14 -
1 return
20 -
1 return
20 -
1 escape
20 -
1 escape
20 -"""


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    frames = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]))
    weights = [b[0] for b in BURSTS]
    out = [f"# monkey input: {frames} frames, seed {sys.argv[2]}", PRELUDE]
    written = sum(int(line.split()[0]) for line in PRELUDE.splitlines())
    while written < frames:
        burst = rng.choices(BURSTS, weights)[0][1]
        for keys, held in burst(rng):
            pause = rng.randint(8, 14)
            out.append(f"{held} {keys}")
            out.append(f"{pause} -")
            written += held + pause
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
