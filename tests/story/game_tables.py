"""What the bot knows of the game, as a player with a walkthrough would: the
tables and floor maps of the data folder the game itself reads."""

import os

WALL, DOOR, STAIRS_UP, STAIRS_DOWN, EXIT = 1, 2, 3, 4, 5


def _rows(data_dir, name):
    path = os.path.join(data_dir, "common_data", name)
    with open(path, "rb") as file:
        text = file.read().decode("cp932")
    for line in text.splitlines():
        if line.strip():
            yield [field.strip() for field in line.split(",")]


def _text_chars(data_dir, name):
    """The characters of a scrolling story text (the opening, the ending), spaces left out."""
    path = os.path.join(data_dir, "shinario", name)
    try:
        with open(path, "rb") as file:
            text = file.read().decode("cp932", "replace")
    except OSError:
        return 0
    return sum(len(line.replace("\u3000", "").strip()) for line in text.splitlines())


def _number(field):
    try:
        return int(field)
    except ValueError:
        return 0


class Item:
    def __init__(self, f):
        self.number, self.name, self.kind, self.action = _number(f[0]), f[1], _number(f[2]), _number(f[3])
        self.attack, self.armor_class = _number(f[4]), _number(f[5])
        self.price, self.shop_floor = _number(f[9]), _number(f[10])


class Action:
    def __init__(self, f):
        self.number, self.name = _number(f[0]), f[1]
        self.formula, self.cost_kind, self.cost, self.usable_in = (_number(x) for x in f[2:6])
        self.power, self.spread, self.dice, self.critical = (_number(x) for x in f[6:10])
        self.effect, self.target = _number(f[10]), _number(f[11])

    def heals_hp(self):
        return self.effect == 2 and self.target == 1

    def harms_hp(self):
        return self.effect == 1 and self.target == 1


class Enemy:
    def __init__(self, f):
        self.number, self.name = _number(f[0]), f[1]


class Floor:
    """One floor map: cell kinds and event numbers, [y][x]."""

    def __init__(self, number, kinds, events):
        self.number, self.kinds, self.events = number, kinds, events

    def kind(self, x, y):
        if 0 <= x < 16 and 0 <= y < 16:
            return self.kinds[y][x]
        return WALL

    def event(self, x, y):
        if 0 <= x < 16 and 0 <= y < 16:
            return self.events[y][x]
        return 0

    def cells_of_kind(self, kind):
        return [(x, y) for y in range(16) for x in range(16) if self.kinds[y][x] == kind]


class GameTables:
    def __init__(self, data_dir):
        self.items = {i.number: i for i in map(Item, _rows(data_dir, "item.csv"))}
        self.actions = {a.number: a for a in map(Action, _rows(data_dir, "action.csv"))}
        self.enemies = {e.number: e for e in map(Enemy, _rows(data_dir, "enemy_data.csv"))}
        self.scroll_chars = {name: _text_chars(data_dir, name) for name in ("opening.txt", "ending.txt")}
        self.floors = {}
        folder = os.path.join(data_dir, "dungeon_map")
        for name in sorted(os.listdir(folder)):
            if name.startswith("floor") and name.endswith(".csv"):
                number = int(name[5:-4])
                self.floors[number] = self._read_floor(os.path.join(folder, name), number)

    @staticmethod
    def _read_floor(path, number):
        with open(path, "rb") as file:
            lines = file.read().decode("cp932").split("\r\n")
        blocks, current = [], []
        for line in lines[1:]:
            if line.strip() == "":
                if current:
                    blocks.append(current)
                    current = []
                continue
            current.append([_number(f) for f in line.split(",")[:16]])
        if current:
            blocks.append(current)
        return Floor(number, blocks[0], blocks[1])

    def item_name(self, number):
        return self.items[number].name if number in self.items else "-"

    def shop_stock(self, kind, deepest_floor):
        """What the shop of `kind` offers: the first ten items it sells, in table order."""
        stock = [i for n, i in sorted(self.items.items())
                 if i.kind == kind and 0 < i.shop_floor <= deepest_floor]
        return stock[:10]

    def spells_usable(self, spells, where):
        """The hero's spells listed in camp (where 1) or in battle (where 2), in slot order."""
        return [s for s in spells if s and s in self.actions and self.actions[s].usable_in in (where, 3)]
