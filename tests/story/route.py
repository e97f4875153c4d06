"""Reads the story route (route.txt): the shopping and healing rules, and per
floor the cells to avoid, the shortcuts and the steps in order."""

import re


class RouteError(Exception):
    pass


class Step:
    def __init__(self, line, kind, args, floor):
        self.line, self.kind, self.args, self.floor = line, kind, args, floor

    def cell(self):
        return int(self.args[0]), int(self.args[1])

    def answers(self):
        return [a for a in self.args[2:] if a in ("yes", "no")]

    def __str__(self):
        return f"route.txt:{self.line}: {self.kind} {' '.join(self.args)}"


class FloorPlan:
    def __init__(self, number, title):
        self.number, self.title = number, title
        self.avoid = set()
        self.shortcuts = []       # (x, y, flag): on the way up, once the flag is set
        self.steps = []


class Route:
    STEP_KINDS = {"event": 2, "boss": 2, "go": 2, "level": 1, "expect": 2, "up": 0, "save": 0}

    def __init__(self, path):
        self.heal_below = (1, 3)
        self.flee_below = (1, 4)
        self.buy_best = set()          # "weapon", "armor"
        self.keep = []                 # (item, count), in order of priority
        self.return_for_upgrades = False
        self.boss_tries = 3
        self.floors = []
        self._read(path)

    def steps(self):
        return [step for plan in self.floors for step in plan.steps]

    def plan(self, floor):
        for plan in self.floors:
            if plan.number == floor:
                return plan
        return None

    def _read(self, path):
        plan = None
        with open(path, encoding="utf-8") as file:
            for number, raw in enumerate(file, 1):
                words = raw.split("#", 1)[0].split()
                if not words:
                    continue
                try:
                    plan = self._line(words, number, plan)
                except (ValueError, IndexError) as bad:
                    raise RouteError(f"route.txt:{number}: cannot read '{raw.strip()}' ({bad})") from bad

    def _line(self, words, number, plan):
        head, args = words[0], words[1:]
        if head == "floor":
            plan = FloorPlan(int(args[0]), " ".join(args[1:]))
            self.floors.append(plan)
        elif head == "heal-below":
            self.heal_below = tuple(int(n) for n in re.fullmatch(r"(\d+)/(\d+)", args[0]).groups())
        elif head == "flee-below":
            self.flee_below = tuple(int(n) for n in re.fullmatch(r"(\d+)/(\d+)", args[0]).groups())
        elif head == "buy-best":
            if args[0] not in ("weapon", "armor"):
                raise ValueError("buy-best takes weapon or armor")
            self.buy_best.add(args[0])
        elif head == "keep":
            self.keep.append((int(args[0]), int(args[1])))
        elif head == "return-for-upgrades":
            self.return_for_upgrades = args[0] == "yes"
        elif head == "boss-tries":
            self.boss_tries = int(args[0])
        elif plan is None:
            raise ValueError(f"'{head}' before the first floor line")
        elif head == "avoid":
            plan.avoid.add((int(args[0]), int(args[1])))
        elif head == "shortcut":
            if args[2] != "flag":
                raise ValueError("shortcut X Y flag N")
            plan.shortcuts.append((int(args[0]), int(args[1]), int(args[3])))
        elif head in self.STEP_KINDS:
            if len(args) < self.STEP_KINDS[head]:
                raise ValueError(f"{head} needs {self.STEP_KINDS[head]} arguments")
            if head in ("event", "boss", "go"):
                int(args[0]), int(args[1])
            if head == "expect" and args[0] not in ("flag", "treasure", "item"):
                raise ValueError("expect flag|treasure|item N")
            plan.steps.append(Step(number, head, args, plan.number))
        else:
            raise ValueError(f"unknown word '{head}'")
        return plan
