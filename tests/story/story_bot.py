#!/usr/bin/env python3
"""The story test: a bot plays the shipped game from the title to the
inheritance spell through the real binary, with a player's keys only.

    story_bot.py BINARY DATA_DIR ROUTE [--seed S] [--save-dir DIR] [--balance TOOL] [--verbose]

It follows the route written for it (route.txt), fights with a plain policy,
goes back to the hideout to heal and shop when its rules say so, and grinds
where the route asks for a level. It sees what a player sees: the hero's own
numbers, the monster's name and the battle messages (never the monster's HP,
armour or magic defence; what its blows did it remembers, battle_memory.py).
It fails (exit code 1) on an error box, a soft lock, a cell it cannot reach,
a story flag never set, a fixed battle it cannot win at the level the route
reaches, or a spell that does not read back (morvaine --read-spell) to the
hero's name, gold and experience. Either way it prints, per floor, the
battles and the grind battles (those of the route's `level N` steps), the
minutes of play and of grinding, escapes and deaths, and the hero on arrival
and at each boss; with --balance, the balance tool plays each boss again from
the save made at its door. The goals (play_record.py: the play time, the
share of grinding, the grind battles a floor, the last fights won from the
hero's state) fail the test once GOALS_ENFORCED holds.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
from collections import deque
import heapq

from battle_memory import BattleMemory
from game_port import GameEnded, GamePort
from final_checks import check_spell, kept_boss_saves, replay_bosses
from play_record import GOALS_ENFORCED, FloorRecord, goal_failures, report
from game_tables import DOOR, EXIT, STAIRS_DOWN, STAIRS_UP, WALL, GameTables
from route import Route, RouteError

# Scenes of the game.
TITLE, OPENING, TITLE_MENU, NAME_ENTRY, CONTINUE_LIST = 1, 2, 3, 4, 5
HIDEOUT, SHOP_MENU, SHOP_BUY, SHOP_SELL = 9, 10, 11, 12
DUNGEON, CAMP, EVENT, FULL_MAP, GOING_HOME, PASS, ENCOUNTER, BATTLE = 13, 14, 15, 16, 17, 18, 19, 20
ENDING_TEXT, ENDING_SCRIPT, SPELL = 21, 22, 23

# Facing: 0 north, 1 east, 2 south, 3 west.
STEPS = [(0, -1), (1, 0), (0, 1), (-1, 0)]
WEAPON, ARMOR, SHIELD, TOOL = 1, 2, 3, 4
PACK_KEPT_FREE = 8            # tools are bought up to 8 items carried: chests need room

SOFT_LOCK_FRAMES = 40000      # no step of the route done, no experience, no flag, no item
STEP_FRAMES = 200000          # one step of the route (grinding included)
TOTAL_FRAMES = 3000000
MAX_DEATHS = 25

class StoryFailure(Exception):
    pass


class Stopped(Exception):
    """The run stops early, as asked (--last-floor), to look at the first floors."""


class Finished(Exception):
    def __init__(self, spell):
        super().__init__(spell)
        self.spell = spell


class StoryBot:
    def __init__(self, port, tables, route, verbose=False):
        self.port, self.tables, self.route, self.verbose = port, tables, route, verbose
        self.steps = route.steps()
        self.step_index = 0
        self.saved_step = 0
        self.records = {plan.number: FloorRecord(plan.number, plan.title) for plan in route.floors}
        self.record = self.records[route.floors[0].number]
        self.counted_frame = 0
        self.answers = []               # answers for the questions of the event being played
        self.wanted_stairs = None       # (floor, x, y): the stairs or exit the bot means to take
        self.events_seen = []           # (floor, x, y) of every event started
        self.event_open = False
        self.going_home = False
        self.hideout_visits = 0
        self.in_battle = None           # what the current battle is
        self.reloaded = False           # a defeat read the last save back
        self.blocked_doors = set()      # (floor, x, y) of doors whose event did not let the hero through
        self.blocked_flags = None
        self.progress_mark = None
        self.progress_frame = 0
        self.step_started = 0
        self.boss_deaths = {}
        self.scrolls_read = set()
        self.memory = BattleMemory()
        self.grinding = False           # in a `level N` step of the route
        self.boss_states = []           # the hero as each boss fight starts
        self.boss_events = {}           # step of the route -> (floor, event) of its first fixed battle
        self.last_floor = None          # --last-floor: stop after this floor
        self.save_dir = None            # the game's save folder
        self.boss_save_dir = None       # where the save made at each boss's door is kept

    # ---- looking ---------------------------------------------------------------

    @property
    def s(self):
        return self.port.state

    @property
    def hero(self):
        return self.port.state["hero"]

    def where(self):
        return self.s["floor"], self.s["posX"], self.s["posY"]

    def log(self, text):
        if self.verbose:
            print(f"[{self.s['frame']:>7}] F{self.s['floor']} ({self.s['posX']},{self.s['posY']}) "
                  f"Lv{self.hero['level']} HP{self.hero['hp']}/{self.hero['maxHp']}: {text}", flush=True)

    def check(self):
        """Every look: the failures that end the test at once, and the frame count."""
        s = self.s
        boxes = self.port.error_boxes()
        if boxes or s["messageBoxes"]:
            raise StoryFailure(f"an error box: {boxes or s['messageBoxes']}")
        frame = s["frame"]
        self.record.frames += frame - self.counted_frame
        if self.grinding:
            self.record.grind_frames += frame - self.counted_frame
        self.counted_frame = frame
        if frame > TOTAL_FRAMES:
            raise StoryFailure(f"the story took more than {TOTAL_FRAMES} frames")
        hero = s["hero"]
        mark = (self.step_index, hero["exp"], tuple(hero["flags"]), tuple(hero["valuables"]),
                tuple(hero["items"]), s["floor"])
        if mark != self.progress_mark:
            self.progress_mark, self.progress_frame = mark, frame
        elif frame - self.progress_frame > SOFT_LOCK_FRAMES:
            raise StoryFailure(f"soft lock: nothing changed for {SOFT_LOCK_FRAMES} frames "
                               f"(scene {s['scene']}, phase {s['scenePhase']}, {self.where()})")
        if frame - self.step_started > STEP_FRAMES:
            raise StoryFailure(f"{self.steps[self.step_index]}: not done after {STEP_FRAMES} frames")

    def press(self, key):
        self.port.press(key)
        self.check()

    def idle(self, frames):
        self.port.play(frames)
        self.check()

    def set_cursor(self, target, rows, field="cursor"):
        for _ in range(rows * 2 + 2):
            now = self.s[field]
            if now == target:
                return
            if field == "cursor":
                self.press("down" if (target - now) % rows <= rows // 2 else "up")
            else:
                self.press("right")
        raise StoryFailure(f"the cursor does not reach row {target} (scene {self.s['scene']})")

    # ---- playing every scene but the dungeon -------------------------------------

    def settle(self):
        """Plays whatever is on screen until the hero stands in the dungeon, ready to move."""
        while True:
            s = self.s
            scene = s["scene"]
            if scene != EVENT:
                self.event_open = False
            if s["sceneEntered"]:
                self.idle(1)          # the scene's first update ignores the buttons
                continue
            if scene == DUNGEON:
                wait = 0 if s["activeScene"] == DUNGEON and not s["sceneEntered"] else 1
                wait = wait or self.port.frames_until_unlocked()
                if wait == 0:
                    return
                self.idle(wait)
                continue
            handler = self.SCENES.get(scene)
            if handler is None:
                raise StoryFailure(f"the bot does not know scene {scene}")
            handler(self)

    def play_front(self):
        if self.s["scene"] == OPENING:
            self.read_scroll("opening.txt")
        self.press("return")

    def read_scroll(self, name):
        """A scrolling text the bot cuts short and a player reads once."""
        if name not in self.scrolls_read:
            self.scrolls_read.add(name)
            self.record.story_chars += self.tables.scroll_chars[name]

    def play_title_menu(self):
        # A fresh save folder starts a new game; after a defeat with nothing to read
        # back, the game is continued from the first slot.
        want = 1 if self.events_seen else 0
        self.set_cursor(want, 3)
        self.press("return")

    def play_name_entry(self):
        # The cursor starts on "あ"; up wraps to the last row and left to "決定".
        self.press("up")
        self.press("left")
        self.press("return")

    def play_continue_list(self):
        self.set_cursor(0, 4)
        self.press("return")

    def play_hideout(self):
        if self.s["scene"] != HIDEOUT:
            self.press("escape")
            return
        self.hideout_visits += 1
        self.shop()
        self.set_cursor(3, 4)
        self.wanted_stairs = None
        self.log("leaves the hideout for the castle")
        self.press("return")

    def play_camp(self):
        self.press("escape")

    def play_event(self):
        s = self.s
        phase = s["scenePhase"]
        if phase == 4 and not self.event_open:
            self.events_seen.append((s["floor"], s["eventCellX"], s["eventCellY"]))
            self.event_open = True
            self.log(f"the event at ({s['eventCellX']},{s['eventCellY']})")
        if s["yesNoPrompt"] == 1:
            if phase == 4:
                answer = self.answers.pop(0) if self.answers else "no"
            else:
                answer = "yes" if self.wanted_stairs == self.where() else "no"
            self.log(f"answers {answer}: {' '.join(l for l in s['messageLines'] if l)}")
            self.press("return" if answer == "yes" else "escape")
        elif s["keyWait"]:
            self.read_page()
            self.press("return")
        else:
            self.idle(2)

    def read_page(self):
        """A page of story text the bot turns at once and a player reads first."""
        self.record.story_chars += sum(len(line.replace("\u3000", "").strip()) for line in self.s["messageLines"])

    def play_map(self):
        self.press("return")

    def play_waiting(self):
        self.idle(1 if self.s["scene"] == PASS else 6)

    def play_ending_text(self):
        self.read_scroll("ending.txt")
        self.idle(30)
        self.press("return")

    def play_ending_script(self):
        if self.s["keyWait"]:
            self.read_page()
            self.press("return")
        else:
            self.idle(1)

    def play_spell(self):
        self.idle(2)
        raise Finished(self.s["inheritanceSpell"])

    # ---- battle --------------------------------------------------------------------

    def play_battle(self):
        s = self.s
        phase = s["scenePhase"]
        if self.in_battle is None:
            scripted = s["previousScene"] == EVENT
            self.in_battle = {"enemy": s["currentEnemy"]["name"], "scripted": scripted, "won": False}
            self.memory.start(s["currentEnemy"]["name"])
            step = self.steps[self.step_index]
            if scripted and step.kind == "boss" and self.step_index not in self.boss_events:
                cell = (s["eventCellX"], s["eventCellY"])
                self.boss_events[self.step_index] = (s["floor"], self.tables.floors[s["floor"]].event(*cell))
            self.record.battles += 1
            self.record.grind_battles += 1 if self.grinding else 0
        if phase == 1:
            self.choose_battle_action()
        elif phase == 7:
            if not self.in_battle["won"]:
                self.memory.won()
            self.in_battle["won"] = True
            self.press("return")
        elif phase == 9:
            self.defeated()
        elif phase == 11:
            self.press("escape")      # a full pack gives the found item up
        else:
            self.record.battle_pages += 1
            self.record.grind_pages += 1 if self.grinding else 0
            self.memory.read([line for line in s["messageLines"]], self.hero["name"])
            self.press("return")
        if self.s["scene"] != BATTLE:
            if not self.in_battle["won"] and self.s["scene"] == DUNGEON:
                self.record.fled += 1
            self.in_battle = None

    def defeated(self):
        battle = self.in_battle
        self.record.deaths += 1
        self.record.fixed_lost += 1 if battle["scripted"] else 0
        step = self.steps[self.step_index]
        self.log(f"falls to {battle['enemy']} during {step}")
        if battle["scripted"] and step.kind == "boss":
            count = self.boss_deaths.get(self.step_index, 0) + 1
            self.boss_deaths[self.step_index] = count
            if count >= self.route.boss_tries:
                raise StoryFailure(
                    f"{step}: the hero cannot win against {battle['enemy']} at level {self.hero['level']} "
                    f"(lost {count} times; {self.gear_text()})")
        if sum(r.deaths for r in self.records.values()) > MAX_DEATHS:
            raise StoryFailure(f"the hero died more than {MAX_DEATHS} times")
        self.press("return")
        self.reloaded = True
        self.in_battle = {"enemy": battle["enemy"], "scripted": battle["scripted"], "won": True}

    def expected_hit(self, action):
        """What one use of `action` takes off the monster's HP on average: what it did
        to this kind before, else the action's own numbers against no armour at all
        (a player tries a spell on a monster new to him)."""
        seen = self.memory.hit(action.number)
        if seen is not None:
            return seen
        level = self.hero["level"]
        dice = level * (action.dice + 1) / 2
        if action.formula == 1:
            return (action.power + self.hero["ap"]) * (1 + action.spread / 200) + dice
        if action.formula == 2:
            return action.power * (1 + action.spread / 200) + dice
        return action.power * (1 + action.spread / 200)

    def usable_heals(self):
        """Spells the hero can cast to heal in this battle, strongest first."""
        hero = self.hero
        spells = self.tables.spells_usable(hero["spells"], 2)
        heals = [(self.tables.actions[n].power, i, n) for i, n in enumerate(spells)
                 if self.tables.actions[n].heals_hp() and self.affordable(self.tables.actions[n])]
        return sorted(heals, reverse=True)

    def affordable(self, action):
        hero = self.hero
        if action.cost_kind == 2:
            return hero["mp"] >= action.cost and not hero["magicSealed"]
        if action.cost_kind == 1:
            return hero["hp"] > action.cost
        return True

    def healing_items(self):
        items = []
        for slot, number in enumerate(self.hero["items"]):
            item = self.tables.items.get(number)
            if item and item.kind == TOOL and item.action in self.tables.actions:
                if self.tables.actions[item.action].heals_hp():
                    items.append((self.tables.actions[item.action].power, slot, number))
        return sorted(items)

    def choose_battle_action(self):
        hero = self.hero
        low_num, low_den = self.route.heal_below
        if hero["hp"] * low_den < hero["maxHp"] * low_num:
            heals = self.usable_heals()
            if heals:
                spells = self.tables.spells_usable(hero["spells"], 2)
                return self.battle_command(1, spells.index(heals[0][2]), len(spells))
            items = self.healing_items()
            if items:
                missing = hero["maxHp"] - hero["hp"]
                enough = [i for i in items if i[0] >= missing // 2] or items
                return self.battle_command(2, enough[0][1], 10)
            flee_num, flee_den = self.route.flee_below
            if not self.in_battle["scripted"] and hero["hp"] * flee_den < hero["maxHp"] * flee_num:
                return self.battle_command(3)
        attack = self.expected_hit(self.tables.actions[1])
        left = self.memory.left()
        if left is None or left > attack:
            best = self.paying_spell(attack)
            if best is not None:
                return self.battle_command(1, best[0], best[1])
        return self.battle_command(0)

    def paying_spell(self, attack):
        """A harming spell that plainly pays: half again the damage of an attack,
        leaving enough MP for the strongest heal the hero knows."""
        spells = self.tables.spells_usable(self.hero["spells"], 2)
        heal_cost = max([self.tables.actions[n].cost for n in spells if self.tables.actions[n].heals_hp()],
                        default=0)
        best = None
        for index, number in enumerate(spells):
            action = self.tables.actions[number]
            if not action.harms_hp() or not self.affordable(action):
                continue
            if action.cost_kind == 2 and self.hero["mp"] - action.cost < heal_cost:
                continue
            hit = self.expected_hit(action)
            if hit >= 1.5 * attack and (best is None or hit > best[2]):
                best = (index, len(spells), hit)
        return best

    def battle_command(self, command, position=0, count=0):
        """Command 0 attack, 1 magic (spell at `position` of `count`), 2 item (slot), 3 flee."""
        if command == 1:
            action = self.tables.spells_usable(self.hero["spells"], 2)[position]
        elif command == 2:
            action = self.tables.items[self.hero["items"][position]].action
        else:
            action = 1 if command == 0 else 2
        self.memory.chose(action)
        self.set_cursor(command, 4)
        self.press("return")
        if command in (1, 2) and self.s["scenePhase"] in (2, 3):
            if position >= 5:
                self.press("right")
            page_rows = 5 if command == 2 or count > 5 and position < 5 else max(1, count - (5 if count > 5 else 0))
            self.set_cursor(position % 5, page_rows)
            self.press("return")
            if self.s["scenePhase"] in (2, 3):
                self.press("escape")

    # ---- the hideout and the shops ---------------------------------------------------

    def pack(self):
        return [n for n in self.hero["items"] if n]

    def strength(self, number):
        item = self.tables.items.get(number)
        if item is None:
            return -1
        return item.attack if item.kind == WEAPON else item.armor_class

    def worn(self, kind):
        return {WEAPON: self.hero["weapon"], ARMOR: self.hero["armor"], SHIELD: self.hero["shield"]}[kind]

    def best_upgrade(self, kind):
        """The strongest item the shop of `kind` sells that beats what is worn and carried and that the gold buys."""
        have = max([self.strength(self.worn(kind))] +
                   [self.strength(n) for n in self.pack() if self.tables.items[n].kind == kind])
        offers = [i for i in self.tables.shop_stock(kind, self.hero["deepestFloor"])
                  if i.price <= self.hero["gold"] and self.strength(i.number) > have]
        return max(offers, key=lambda i: (self.strength(i.number), -i.price), default=None)

    def shop(self):
        # Sell the gear that is worse than what is worn, then buy by the route's rules.
        for slot in reversed(range(len(self.pack()))):
            number = self.pack()[slot]
            item = self.tables.items[number]
            if item.kind in (WEAPON, ARMOR, SHIELD) and item.price > 0 and \
                    self.strength(number) <= self.strength(self.worn(item.kind)):
                self.sell(slot)
        for kind, word in ((WEAPON, "weapon"), (ARMOR, "armor")):
            if word in self.route.buy_best and len(self.pack()) < 10:
                offer = self.best_upgrade(kind)
                if offer:
                    self.buy(kind, offer)
        for number, count in self.route.keep:
            item = self.tables.items.get(number)
            stock = self.tables.shop_stock(TOOL, self.hero["deepestFloor"])
            while item in stock and self.pack().count(number) < count and len(self.pack()) < PACK_KEPT_FREE \
                    and self.hero["gold"] >= item.price:
                if not self.buy(TOOL, item):
                    break

    def open_shop(self, kind):
        shop_row = {WEAPON: 0, ARMOR: 1, TOOL: 2}[kind]
        self.set_cursor(shop_row, 4)
        self.press("return")
        self.expect_scene(SHOP_MENU)

    def expect_scene(self, scene):
        for _ in range(30):
            if self.s["scene"] == scene and self.s["activeScene"] == scene and not self.s["sceneEntered"]:
                return
            self.idle(1)
        raise StoryFailure(f"expected scene {scene}, the game shows {self.s['scene']}")

    def deal(self, kind, menu_row, scene, row, rows):
        """Picks `row` of `rows` on a shop's buy or sell list, answers yes when the
        price is asked (no when it is not), and walks back out to the hideout."""
        self.open_shop(kind)
        self.set_cursor(menu_row, 3)
        self.press("return")
        self.expect_scene(scene)
        self.set_cursor(row, rows)
        self.press("return")
        if self.s["yesNoPrompt"] == 1:
            self.press("return")
        else:
            self.press("escape")
        self.expect_scene(SHOP_MENU)
        self.press("escape")
        self.expect_scene(HIDEOUT)

    def buy(self, kind, item):
        gold = self.hero["gold"]
        stock = self.tables.shop_stock(kind, self.hero["deepestFloor"])
        self.deal(kind, 0, SHOP_BUY, stock.index(item), len(stock))
        bought = self.hero["gold"] < gold
        self.log(f"buys {item.name} for {item.price}" if bought else f"could not buy {item.name}")
        return bought

    def sell(self, slot):
        name = self.tables.item_name(self.pack()[slot])
        self.deal(WEAPON, 1, SHOP_SELL, slot, len(self.pack()))
        self.log(f"sells {name}")

    # ---- the camp menu -------------------------------------------------------------------

    def open_camp(self, row):
        self.settle()
        self.press("escape")
        self.expect_scene(CAMP)
        self.set_cursor(row, 5)
        self.press("return")

    def close_camp(self):
        while self.s["scene"] == CAMP:
            self.press("escape")
        self.settle()

    def use_item(self, slot):
        self.log(f"uses {self.tables.item_name(self.hero['items'][slot])}")
        self.open_camp(0)
        if slot >= 5:
            self.press("right")
        self.set_cursor(slot % 5, 5)
        self.press("return")
        self.close_camp()

    def cast_in_camp(self, number):
        spells = self.tables.spells_usable(self.hero["spells"], 1)
        position = spells.index(number)
        self.log(f"casts {self.tables.actions[number].name}")
        self.open_camp(1)
        if position >= 5:
            self.press("right")
        rows = len(spells) if len(spells) <= 5 else (5 if position < 5 else len(spells) - 5)
        self.set_cursor(position % 5, max(rows, 1))
        self.press("return")
        self.close_camp()

    def save(self):
        self.open_camp(2)
        self.set_cursor(0, 4)
        self.press("return")
        if not any("セーブしました" in line for line in self.s["messageLines"]):
            raise StoryFailure(f"saving failed: {self.s['messageLines']}")
        self.close_camp()
        self.saved_step = self.step_index

    # ---- looking after the hero between battles ---------------------------------------------

    def camp_heals(self):
        spells = self.tables.spells_usable(self.hero["spells"], 1)
        return sorted((self.tables.actions[n].power, n) for n in spells
                      if self.tables.actions[n].heals_hp() and self.affordable(self.tables.actions[n]))

    def look_after_hero(self):
        """Equips better gear, heals, and goes home when nothing heals or an upgrade is in the shops."""
        self.equip_better_gear()
        for _ in range(12):
            hero = self.hero
            missing = hero["maxHp"] - hero["hp"]
            if hero["hp"] * 2 >= hero["maxHp"]:
                break
            heals = self.camp_heals()
            if heals:
                enough = [h for h in heals if h[0] >= missing // 2] or heals
                self.cast_in_camp(enough[-1][1] if enough is heals else enough[0][1])
                continue
            low_num, low_den = self.route.heal_below
            if hero["hp"] * low_den >= hero["maxHp"] * low_num:
                break
            items = self.healing_items()
            if items:
                enough = [i for i in items if i[0] >= missing // 2] or items
                self.use_item(enough[0][1] if enough is not items else items[-1][1])
                continue
            self.go_home("nothing heals")
            return
        # (Only with room in the pack: the shop cannot hand over a purchase to a full one.)
        if self.route.return_for_upgrades and self.s["floor"] >= 1 and len(self.pack()) < 10:
            for kind in (WEAPON, ARMOR):
                word = "weapon" if kind == WEAPON else "armor"
                offer = self.best_upgrade(kind) if word in self.route.buy_best else None
                if offer and self.can_get_home():
                    self.go_home(f"{offer.name} is for sale")
                    return

    def equip_better_gear(self):
        for _ in range(4):
            for slot, number in enumerate(self.hero["items"]):
                item = self.tables.items.get(number)
                if item and item.kind in (WEAPON, ARMOR, SHIELD) and \
                        self.strength(number) > self.strength(self.worn(item.kind)):
                    self.use_item(slot)
                    break
            else:
                return

    def go_home(self, why):
        if self.going_home:
            return
        self.going_home = True
        try:
            self.walk_home(why)
        finally:
            self.going_home = False

    def walk_home(self, why):
        self.log(f"goes back to the hideout: {why}")
        for slot, number in enumerate(self.hero["items"]):
            item = self.tables.items.get(number)
            if item and item.kind == TOOL and self.tables.actions.get(item.action) and \
                    self.tables.actions[item.action].effect == 6:
                self.use_item(slot)
                return
        for number in self.tables.spells_usable(self.hero["spells"], 1):
            action = self.tables.actions[number]
            if action.effect == 6 and self.affordable(action):
                self.cast_in_camp(number)
                return
        # On foot: down every floor, then out of the castle gate.
        start_floor = self.s["floor"]
        visits = self.hideout_visits
        while self.hideout_visits == visits and not self.reloaded:   # a defeat on the way reads the save back
            floor = self.tables.floors[self.s["floor"]]
            kind = EXIT if floor.number == 1 else STAIRS_DOWN
            cell = floor.cells_of_kind(kind)[0]
            self.wanted_stairs = (floor.number, cell[0], cell[1])
            number = floor.number
            self.walk_to(cell, stop=lambda: self.s["floor"] != number or self.hideout_visits != visits)
            if self.s["floor"] > start_floor:
                raise StoryFailure("going home led upwards")
        self.settle()

    # ---- walking ---------------------------------------------------------------------

    def path(self, goal, into_door=False):
        """The first move of the cheapest way to `goal` on this floor, as a facing; None if there is none."""
        floor_no, x0, y0 = self.where()
        floor = self.tables.floors[floor_no]
        plan = self.route.plan(floor_no)
        avoid = plan.avoid if plan else set()
        start = (x0, y0)
        costs = {start: 0}
        queue = [(0, start, None)]
        while queue:
            cost, cell, first = heapq.heappop(queue)
            if cost > costs.get(cell, 1 << 30):
                continue
            if cell == goal and not into_door:
                return first
            for facing, (dx, dy) in enumerate(STEPS):
                nx, ny = cell[0] + dx, cell[1] + dy
                kind = floor.kind(nx, ny)
                move = first if first is not None else facing
                if kind == WALL:
                    continue
                if kind == DOOR:
                    if (nx, ny) == goal:
                        return move
                    if floor.event(nx, ny) and (floor_no, nx, ny) in self.blocked_doors:
                        continue
                    extra = 20 if floor.event(nx, ny) else 0
                    nx, ny = nx + dx, ny + dy
                    if floor.kind(nx, ny) in (WALL, DOOR):
                        continue
                else:
                    extra = 0
                target = (nx, ny)
                if target in avoid and target != goal:
                    continue
                if target != goal:
                    if floor.event(nx, ny):
                        extra += 20
                    if floor.kind(nx, ny) in (STAIRS_UP, STAIRS_DOWN, EXIT):
                        extra += 10
                new = cost + 1 + extra
                if new < costs.get(target, 1 << 30):
                    costs[target] = new
                    heapq.heappush(queue, (new, target, move))
        return None

    def step(self, facing):
        turn = (facing - self.s["facing"]) % 4
        if turn:
            self.press({1: "right", 2: "down", 3: "left"}[turn])
        self.press("up")

    def walk_to(self, goal, stop, into_door=False, on_threshold=None):
        """Walks towards `goal` on this floor until `stop()` holds, playing whatever
        happens on the way; returns early when the hero leaves the floor. Just before
        the step that enters the goal, `on_threshold()` runs (once)."""
        floor = self.s["floor"]
        tried = set()
        while True:
            self.settle()
            if self.reloaded or stop() or self.s["floor"] != floor:
                return
            self.look_after_hero()
            if self.reloaded or stop() or self.s["floor"] != floor:
                return
            if (self.s["posX"], self.s["posY"]) == goal and not into_door:
                self.step_off_and_back()
                continue
            facing = self.path(goal, into_door)
            if facing is None and self.take_shortcut(tried):
                continue
            if facing is None:
                raise StoryFailure(f"floor {floor}: no way from ({self.s['posX']},{self.s['posY']}) "
                                   f"to ({goal[0]},{goal[1]})")
            if on_threshold and self.enters(facing, goal):
                on_threshold()
                on_threshold = None
                continue
            before = self.where()
            self.step(facing)
            self.settle()
            self.note_blocked_door(before, facing, goal)

    def enters(self, facing, goal):
        """Whether one step in `facing` reaches `goal`: the cell ahead, or the cell beyond the door ahead."""
        floor = self.tables.floors[self.s["floor"]]
        dx, dy = STEPS[facing]
        ahead = (self.s["posX"] + dx, self.s["posY"] + dy)
        return ahead == goal or floor.kind(*ahead) == DOOR and (ahead[0] + dx, ahead[1] + dy) == goal

    def take_shortcut(self, tried):
        """A goal cut off on foot (the east wing behind its mirror) may lie past one of
        this floor's shortcuts; takes the first open one that is reachable and not yet in `tried`."""
        floor_no = self.s["floor"]
        plan = self.route.plan(floor_no)
        for x, y, flag in (plan.shortcuts if plan else []):
            if self.hero["flags"][flag] != 1 or (x, y) in tried:
                continue
            if self.path((x, y), self.tables.floors[floor_no].kind(x, y) == DOOR) is None:
                continue
            tried.add((x, y))
            self.play_event_at(x, y, ["yes"], floor_no)
            return True
        return False

    def note_blocked_door(self, before, facing, goal):
        """A door whose event left the hero where he was stays shut until a flag changes."""
        floor_no, x, y = before
        door = (x + STEPS[facing][0], y + STEPS[facing][1])
        floor = self.tables.floors[floor_no]
        flags = tuple(self.hero["flags"]) + tuple(self.hero["valuables"])
        if self.blocked_flags != flags:
            self.blocked_doors.clear()
            self.blocked_flags = flags
        if floor.kind(*door) == DOOR and floor.event(*door) and door != goal and self.where() == before:
            self.blocked_doors.add((floor_no, door[0], door[1]))

    def step_off_and_back(self):
        """Off the cell and back onto it, for its prompt; a plain neighbour first, else
        one with an event (the stairs onto floor 6 have no other), played on the way."""
        floor = self.tables.floors[self.s["floor"]]
        x, y = self.s["posX"], self.s["posY"]
        open_ways = [(facing, (dx, dy)) for facing, (dx, dy) in enumerate(STEPS)
                     if floor.kind(x + dx, y + dy) not in (WALL, DOOR)]
        open_ways.sort(key=lambda way: bool(floor.event(x + way[1][0], y + way[1][1])))
        for facing, (dx, dy) in open_ways[:1]:
            self.step(facing)
            self.settle()
            if self.where()[1:] == (x + dx, y + dy):
                self.step((facing + 2) % 4)
            return
        raise StoryFailure(f"floor {floor.number}: cannot step off ({x},{y})")

    def climb_to(self, floor_no):
        """From the hideout or a lower floor, up to `floor_no` (taking the route's shortcuts)."""
        while True:
            self.settle()
            if self.reloaded:
                return
            here = self.s["floor"]
            if here == floor_no:
                return
            if here > floor_no:
                raise StoryFailure(f"the hero is on floor {here}, above the route's floor {floor_no}")
            plan = self.route.plan(here)
            floor = self.tables.floors[here]
            for x, y, flag in (plan.shortcuts if plan else []):
                if self.hero["flags"][flag] == 1 and \
                        self.path((x, y), floor.kind(x, y) == DOOR) is not None:
                    self.play_event_at(x, y, ["yes"])
                    break
            floor = self.tables.floors[here]
            stairs = floor.cells_of_kind(STAIRS_UP)[0]
            self.wanted_stairs = (here, stairs[0], stairs[1])
            self.walk_to(stairs, stop=lambda: self.s["floor"] != here)

    def reach(self, floor, goal, stop, into_door=False, take_stairs=False, on_threshold=None):
        """Climbs to `floor` and walks to `goal` there, as often as it takes, until `stop()` holds."""
        while not self.reloaded and not stop():
            self.climb_to(floor)
            if self.reloaded or stop():
                return
            if take_stairs:
                self.wanted_stairs = (floor, goal[0], goal[1])
            self.walk_to(goal, stop, into_door, on_threshold)

    def play_event_at(self, x, y, answers, floor=None, on_threshold=None):
        floor = floor or self.s["floor"]
        seen = len(self.events_seen)
        self.answers = list(answers)
        into_door = self.tables.floors[floor].kind(x, y) == DOOR
        self.reach(floor, (x, y), into_door=into_door, on_threshold=on_threshold,
                   stop=lambda: (floor, x, y) in [e[:3] for e in self.events_seen[seen:]])
        self.answers = []

    # ---- the route ---------------------------------------------------------------------

    def gear_text(self):
        names = [self.tables.item_name(self.worn(k)) for k in (WEAPON, ARMOR, SHIELD)]
        return "/".join(names)

    def snapshot(self):
        return f"Lv{self.hero['level']} {self.gear_text()}"

    def run(self):
        self.port.look()
        self.check()
        self.settle()
        self.save()
        while self.step_index < len(self.steps):
            step = self.steps[self.step_index]
            if self.last_floor and step.floor > self.last_floor:
                raise Stopped(f"stopped before floor {step.floor}, as asked")
            self.record = self.records[step.floor]
            if self.record.arrival is None:
                self.record.arrival = self.snapshot()
            self.step_started = self.s["frame"]
            self.log(f"{step}")
            self.do_step(step)
            if self.reloaded:
                self.reloaded = False
                self.settle()
                self.step_index = self.saved_step
                self.log(f"the last save is read back: on with {self.steps[self.step_index]}")
                continue
            self.step_index += 1
            if step.kind != "expect" and self.step_index < len(self.steps):
                self.save()
        raise StoryFailure("the route ended before the inheritance spell")

    def do_step(self, step):
        if step.kind in ("event", "boss", "go", "level", "up"):
            self.climb_to(step.floor)
            if self.reloaded:
                return
        if step.kind == "boss":
            self.get_ready_for_boss(step)
            if self.reloaded:
                return
        if step.kind in ("event", "boss"):
            if step.kind == "event":
                self.make_room(step)
            x, y = step.cell()
            at_door = (lambda: self.at_boss_door(step)) if step.kind == "boss" else None
            self.play_event_at(x, y, step.answers(), step.floor, on_threshold=at_door)
        elif step.kind == "go":
            x, y = step.cell()
            self.reach(step.floor, (x, y), stop=lambda: self.where() == (step.floor, x, y))
        elif step.kind == "level":
            self.grind(int(step.args[0]))
        elif step.kind == "up":
            floor = self.tables.floors[step.floor]
            stairs = floor.cells_of_kind(STAIRS_UP)
            if not stairs:
                raise StoryFailure(f"{step}: floor {step.floor} has no stairs up")
            self.reach(step.floor, stairs[0], stop=lambda: self.s["floor"] > step.floor, take_stairs=True)
            if not self.reloaded and self.s["floor"] != step.floor + 1:
                raise StoryFailure(f"{step}: the stairs led to floor {self.s['floor']}")
        elif step.kind == "expect":
            what, number = step.args[0], int(step.args[1])
            hero = self.hero
            held = {"flag": hero["flags"][number] == 1, "treasure": number in hero["valuables"],
                    "item": number in hero["items"]}[what]
            if not held:
                raise StoryFailure(f"{step}: {what} {number} was never given")

    def make_room(self, step):
        """A chest cannot give to a full pack: a player uses up a herb, or goes home to sell, first."""
        if len(self.pack()) < 10:
            return
        items = self.healing_items()
        if items:
            before = len(self.pack())
            self.use_item(items[0][1])
            self.settle()
            if len(self.pack()) < before:
                return
        if self.can_fly_home():
            self.go_home(f"the pack is full before {step}")
            self.climb_to(step.floor)

    def get_ready_for_boss(self, step, may_go_home=True):
        """A player gets fit before a fixed battle: HP by spells, MP by tools, and the
        hideout (where both come back) when that does not do."""
        for _ in range(12):
            self.settle()
            hero = self.hero
            hp_low = hero["hp"] * 10 < hero["maxHp"] * 9
            mp_low = hero["mp"] * 2 < hero["maxMp"]
            if self.reloaded or not hp_low and not mp_low:
                return
            heals = self.camp_heals()
            if hp_low and heals:
                self.cast_in_camp(heals[-1][1])
                continue
            mp_tools = self.mp_items()
            if mp_low and mp_tools:
                self.use_item(mp_tools[0][1])
                continue
            if hp_low and may_go_home and self.can_get_home():
                self.go_home(f"to be fit for {step}")
                self.climb_to(step.floor)
                may_go_home = False
                continue
            return

    def mp_items(self):
        """Tools in the pack that give MP back, weakest first."""
        tools = []
        for slot, number in enumerate(self.hero["items"]):
            item = self.tables.items.get(number)
            action = self.tables.actions.get(item.action) if item and item.kind == TOOL else None
            if action and action.effect == 2 and action.target == 2:
                tools.append((action.power, slot, number))
        return sorted(tools)

    def at_boss_door(self, step):
        """One step from the boss: the last healing, a save a player keeps, and a note of the hero."""
        self.get_ready_for_boss(step, may_go_home=False)
        if self.reloaded:
            return
        self.save()
        hero = self.hero
        self.record.at_boss[self.step_index] = self.snapshot()
        tools = {}
        for number in self.pack():
            tools[self.tables.item_name(number)] = tools.get(self.tables.item_name(number), 0) + 1
        self.boss_states.append(
            f"floor {step.floor} {step}: Lv{hero['level']} HP {hero['hp']}/{hero['maxHp']} "
            f"MP {hero['mp']}/{hero['maxMp']} {self.gear_text()} "
            f"{' '.join(f'{name}x{count}' for name, count in tools.items()) or 'no tools'}")
        if self.boss_save_dir:
            shutil.copy(os.path.join(self.save_dir, "mv_save_1.dat"),
                        os.path.join(self.boss_save_dir, f"boss_{step.floor}_{self.step_index}.dat"))

    def can_get_home(self):
        """A way home: flying, or on foot from here to this floor's way down."""
        if self.can_fly_home():
            return True
        floor = self.tables.floors[self.s["floor"]]
        cells = floor.cells_of_kind(EXIT if floor.number == 1 else STAIRS_DOWN)
        return bool(cells) and (cells[0] == (self.s["posX"], self.s["posY"]) or self.path(cells[0]) is not None)

    def can_fly_home(self):
        """A feather in the pack or the return spell with the MP for it."""
        for number in self.pack():
            item = self.tables.items.get(number)
            action = self.tables.actions.get(item.action) if item else None
            if item and item.kind == TOOL and action and action.effect == 6:
                return True
        return any(self.tables.actions[n].effect == 6 and self.affordable(self.tables.actions[n])
                   for n in self.tables.spells_usable(self.hero["spells"], 1))

    def grind(self, level):
        self.grinding = True
        try:
            self.grind_to(level)
        finally:
            self.grinding = False

    def grind_to(self, level):
        floor_no = self.s["floor"]
        saved_level = self.hero["level"]
        while self.hero["level"] < level:
            self.settle()
            if self.reloaded:
                return
            if self.hero["level"] > saved_level:
                self.save()           # a player keeps each level won while grinding
                saved_level = self.hero["level"]
            self.look_after_hero()
            self.climb_to(floor_no)
            if self.reloaded:
                return
            floor = self.tables.floors[self.s["floor"]]
            x, y = self.s["posX"], self.s["posY"]
            moved = False
            for facing, (dx, dy) in enumerate(STEPS):
                if floor.kind(x + dx, y + dy) in (0, 6, 7) and not floor.event(x + dx, y + dy):
                    self.step(facing)
                    moved = True
                    break
            if not moved:
                spot = self.grinding_spot(floor, x, y)
                self.walk_to(spot, stop=lambda: (self.s["posX"], self.s["posY"]) == spot)

    @staticmethod
    def grinding_spot(floor, x0, y0):
        """The nearest plain cell with a plain neighbour, to walk to and fro on."""
        plain = lambda x, y: floor.kind(x, y) in (0, 6, 7) and not floor.event(x, y)
        seen, queue = {(x0, y0)}, deque([(x0, y0)])
        while queue:
            x, y = queue.popleft()
            if plain(x, y) and any(plain(x + dx, y + dy) for dx, dy in STEPS):
                return x, y
            for dx, dy in STEPS:
                if floor.kind(x + dx, y + dy) != WALL and (x + dx, y + dy) not in seen:
                    seen.add((x + dx, y + dy))
                    queue.append((x + dx, y + dy))
        raise StoryFailure(f"floor {floor.number}: nowhere to grind")

    # ---- the report ------------------------------------------------------------------

    def report(self, out):
        report([self.records[plan.number] for plan in self.route.floors], out)
        out.write("the hero at each boss:\n")
        for line in self.boss_states:
            out.write(f"  {line}\n")


StoryBot.SCENES = {
    TITLE: StoryBot.play_front, OPENING: StoryBot.play_front, TITLE_MENU: StoryBot.play_title_menu,
    NAME_ENTRY: StoryBot.play_name_entry, CONTINUE_LIST: StoryBot.play_continue_list,
    HIDEOUT: StoryBot.play_hideout, SHOP_MENU: StoryBot.play_hideout, SHOP_BUY: StoryBot.play_hideout,
    SHOP_SELL: StoryBot.play_hideout, CAMP: StoryBot.play_camp, EVENT: StoryBot.play_event,
    FULL_MAP: StoryBot.play_map, GOING_HOME: StoryBot.play_waiting, PASS: StoryBot.play_waiting,
    ENCOUNTER: StoryBot.play_waiting, BATTLE: StoryBot.play_battle, ENDING_TEXT: StoryBot.play_ending_text,
    ENDING_SCRIPT: StoryBot.play_ending_script, SPELL: StoryBot.play_spell,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("data_dir")
    parser.add_argument("route")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--save-dir")
    parser.add_argument("--balance", help="the balance tool, to play the bosses again from the saves at their doors")
    parser.add_argument("--last-floor", type=int, help="stop after this floor (a partial run always fails)")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    try:
        route = Route(args.route)
    except RouteError as bad:
        print(f"FAIL: {bad}")
        return 1
    tables = GameTables(args.data_dir)
    with tempfile.TemporaryDirectory(prefix="morvaine-story-") as temp:
        save_dir = args.save_dir or os.path.join(temp, "saves")
        os.makedirs(save_dir, exist_ok=True)
        port = GamePort(args.binary, args.data_dir, save_dir, args.seed)
        bot = StoryBot(port, tables, route, args.verbose)
        bot.save_dir, bot.boss_save_dir = save_dir, temp
        bot.last_floor = args.last_floor
        started = time.time()
        failures = []
        try:
            bot.run()
        except Finished as done:
            print(f"the inheritance spell: {done.spell} (hero {bot.hero['name']}, level {bot.hero['level']}, "
                  f"{bot.hero['gold']} gold, {bot.hero['exp']} experience)")
            failures += check_spell(args.binary, done.spell, bot.hero)
        except (StoryFailure, GameEnded, Stopped) as failure:
            failures.append(str(failure))
        finally:
            port.close()
        bot.report(sys.stdout)
        finished = not failures
        missed = []
        if finished and args.balance:
            print("the bosses played again by the balance tool:")
            chain_missed, broken = replay_bosses(args.balance, args.data_dir,
                                                 kept_boss_saves(temp, bot.boss_events, bot.steps), sys.stdout)
            missed += chain_missed
            failures += broken
        if finished:
            missed += goal_failures([bot.records[plan.number] for plan in route.floors])
            failures += missed if GOALS_ENFORCED else []
            for line in missed if not GOALS_ENFORCED else []:
                print(f"goal missed (not yet enforced): {line}")
        for failure in failures:
            print(f"FAIL: {failure}")
        print(f"({time.time() - started:.0f} s)")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
