"""What a player remembers of the monsters: the damage each of his actions did
to them, as the battle messages said it, and how much it took to bring each
kind down. The battle screen shows neither a monster's HP nor its armour or
magic defence, so this is all the bot may go by."""

import re

DAMAGE = re.compile(r"^(\d+)のダメージ！$")


class BattleMemory:
    def __init__(self):
        self.hits = {}          # (monster name, action number) -> [total damage, uses]
        self.kills = {}         # monster name -> [total damage of each won battle]
        self.enemy = None
        self.action = None
        self.dealt = 0

    def start(self, enemy):
        self.enemy, self.action, self.dealt = enemy, None, 0

    def chose(self, action):
        """The hero's next deed; the damage read until the next choice is its."""
        self.action = action
        self.hits.setdefault((self.enemy, action), [0, 0])[1] += 1

    def read(self, lines, hero_name):
        """A page of battle messages: the damage the monster took from the hero's deed."""
        if self.action is None or self.enemy is None:
            return
        for before, line in zip([""] + lines[:-1], lines):
            amount = None
            if line.startswith(self.enemy + "に"):
                match = DAMAGE.match(line[len(self.enemy) + 1:])
                amount = match and int(match.group(1))
            elif before == self.enemy + "に" and DAMAGE.match(line):
                amount = int(DAMAGE.match(line).group(1))
            if amount and self.enemy != hero_name:
                self.hits[(self.enemy, self.action)][0] += amount
                self.dealt += amount

    def won(self):
        if self.enemy is not None and self.dealt > 0:
            self.kills.setdefault(self.enemy, []).append(self.dealt)
        self.enemy = self.action = None

    def hit(self, action):
        """The damage `action` did to this monster on average; None before it was tried on it."""
        total, uses = self.hits.get((self.enemy, action), (0, 0))
        return total / uses if uses else None

    def left(self):
        """What the monster may still take, from the battles won against its kind; None if never beaten."""
        kills = self.kills.get(self.enemy)
        if not kills:
            return None
        return sum(kills) / len(kills) - self.dealt
