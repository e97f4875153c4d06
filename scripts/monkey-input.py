#!/usr/bin/env python3
"""Writes a replay input file of random but seeded presses for a soak run.

    monkey-input.py FRAMES SEED > keys.txt

The presses are biased to keep the game moving: mostly decision and walking
forward, turns, some cancel (the camp menu, backing out of lists), now and
then a joypad button (the pad settings screens wait for one) or a long hold.
After each press a pause of 8 to 14 frames lets the 160 ms input lock open.
"""
import random
import sys

# (weight, keys, frames held)
PRESSES = [
    (30, "return", (1, 2)),
    (22, "up", (1, 3)),
    (6, "down", (1, 2)),
    (7, "left", (1, 1)),
    (7, "right", (1, 1)),
    (8, "escape", (1, 1)),
    (3, "space", (1, 1)),
    (3, "rshift", (1, 1)),
    (3, "kp8", (1, 2)),
    (2, "kp4", (1, 1)),
    (2, "kp6", (1, 1)),
    (1, "kp2", (1, 1)),
    (2, "pad1", (1, 1)),
    (1, "pad2", (1, 1)),
    (1, "pad3", (1, 1)),
    (1, "padup", (1, 2)),
    (1, "hatright", (1, 1)),
    (2, "up", (20, 60)),        # a long walk: the held key repeats every 160 ms
    (2, "return", (20, 60)),    # a held decision: pages and lists race by
    (1, "up+return", (2, 6)),   # two at once
]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    frames = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]))
    weights = [p[0] for p in PRESSES]
    out = [f"# monkey input: {frames} frames, seed {sys.argv[2]}", "30 -"]
    written = 30
    while written < frames:
        _, keys, (shortest, longest) = rng.choices(PRESSES, weights)[0]
        held = rng.randint(shortest, longest)
        pause = rng.randint(8, 14)
        out.append(f"{held} {keys}")
        out.append(f"{pause} -")
        written += held + pause
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
