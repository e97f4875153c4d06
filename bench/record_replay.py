#!/usr/bin/env python3
"""Records the benchmark's replay (bench/replay.txt) on the shipped game.

    record_replay.py BINARY DATA_DIR FRAMES OUT

The story test's bot plays a new game (tests/story/route.txt, seed 1), and
every line of keys it sends is written down until the hero stands in the
castle after FRAMES frames, then left standing there for four seconds. A bot plays faster than people do, so a player's
pace is added: the title is watched for a while, shop windows and battle
reports are read, and after each fight the camp menu is opened and looked
through. Record again whenever the floors, the scripts or the tables change
what the keys do; the benchmark jumps to the ending where the keys end.
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "story"))

from game_port import GamePort  # noqa: E402
from game_tables import GameTables  # noqa: E402
from route import Route  # noqa: E402
from story_bot import BATTLE, CAMP, DUNGEON, HIDEOUT, SHOP_BUY, SHOP_MENU, SHOP_SELL, StoryBot  # noqa: E402

TITLE_WATCHED = 400       # frames on the title before the first key
CASTLE_STANDING = 240     # frames standing in the castle at the end (idle CPU is measured there)
SHOP_READING = 40         # frames after each key in the hideout and the shops
BATTLE_READING = 45       # frames after each key in a battle
SEED = 1                  # the benchmark's seed


class Enough(Exception):
    pass


class RecordingPort(GamePort):
    """The game port that writes down every line of keys it sends."""

    def __init__(self, *args):
        self.sent = []
        super().__init__(*args)

    def _send(self, text):
        self.sent += [line for line in text.splitlines() if line != "state"]
        super()._send(text)


class PacedBot(StoryBot):
    """The story bot at a player's pace, stopping once `limit` frames are played."""

    limit = 0
    after_battle = False

    def press(self, key):
        super().press(key)
        s = self.s
        scene = s["scene"]
        in_castle = scene == DUNGEON and s["activeScene"] == DUNGEON and not s["sceneEntered"]
        if s["frame"] > self.limit and in_castle:
            raise Enough()
        if scene in (HIDEOUT, SHOP_MENU, SHOP_BUY, SHOP_SELL):
            self.port.play(SHOP_READING)
        if scene == BATTLE:
            self.after_battle = True
            self.port.play(BATTLE_READING)
        if in_castle and self.after_battle:
            self.after_battle = False
            self.look_through_the_camp()

    def look_through_the_camp(self):
        """The camp menu, the pack and the menu's rows; only the cursor moves."""
        port = self.port
        port.press("escape")
        port.play(20)
        if port.state["scene"] != CAMP:
            return
        for key, reading in (("return", 30), ("down", 10), ("escape", 10), ("down", 10), ("up", 10), ("escape", 2)):
            port.press(key)
            port.play(reading)


def joined(lines):
    """Runs of frames with nothing held become one line."""
    out = []
    for line in lines:
        count, keys = line.split(" ", 1)
        if out and keys == "-" and out[-1][1] == "-":
            out[-1][0] += int(count)
        else:
            out.append([int(count), keys])
    return out


def main():
    if len(sys.argv) != 5:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    binary, data, frames, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    route = Route(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "story", "route.txt"))
    with tempfile.TemporaryDirectory(prefix="morvaine-replay-") as saves:
        port = RecordingPort(binary, data, saves, SEED)
        port.play(TITLE_WATCHED)
        bot = PacedBot(port, GameTables(data), route)
        bot.limit = frames
        try:
            bot.run()
        except Enough:
            pass
        port.play(CASTLE_STANDING)
        state = port.state
        port.close()
    lines = joined(port.sent)
    total = sum(count for count, _ in lines)
    with open(out, "w") as f:
        f.write("# The benchmark's replay on the shipped data, written by bench/record_replay.py:\n"
                "# the story bot's keys at a player's pace (title, shops, the castle's first floor,\n"
                f"# its fights and the camp menu). {total} frames; the benchmark's ending starts here.\n")
        for count, keys in lines:
            f.write(f"{count} {keys}\n")
    print(f"{total} frames; the hero stands on floor {state['floor']} at ({state['posX']}, {state['posY']})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
