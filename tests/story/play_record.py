"""What the story test measures, floor by floor, and the goals it holds the game to.

The play time is what a player would take: the frames at 60 a second, and a
reading margin for what the bot turns at once and a player reads first (the
story text at a slow reader's 8 characters a second, half a second for each
battle message). Grinding is the time and the battles of the route's `level N`
steps: fights sought only for experience, not met on the way through a floor.
"""

READING_CHARS_PER_SECOND = 8
BATTLE_MESSAGE_SECONDS = 0.5

PLAY_MINUTES = (60, 120)      # the whole story
GRIND_SHARE = 0.25            # of the play time, at most
GRIND_BATTLES = 10            # on any floor, at most
GOALS_ENFORCED = False        # until the content meets them: printed, not failed


class FloorRecord:
    def __init__(self, floor, title):
        self.floor, self.title = floor, title
        self.frames = self.battles = self.fled = self.deaths = 0
        self.fixed_lost = 0                         # of the deaths, those in fixed battles
        self.story_chars = self.battle_pages = 0   # what a player stops to read (the reading margin)
        self.grind_frames = self.grind_battles = self.grind_pages = 0
        self.arrival = None
        self.at_boss = {}             # step of the route: the hero when the fight starts

    def minutes(self):
        reading = self.story_chars / READING_CHARS_PER_SECOND + self.battle_pages * BATTLE_MESSAGE_SECONDS
        return self.frames / 3600 + reading / 60

    def grind_minutes(self):
        return self.grind_frames / 3600 + self.grind_pages * BATTLE_MESSAGE_SECONDS / 60


def goal_failures(records):
    """The goals the play missed, as sentences; none when every goal holds."""
    missed = []
    played = sum(r.minutes() for r in records)
    grind = sum(r.grind_minutes() for r in records)
    if not PLAY_MINUTES[0] <= played <= PLAY_MINUTES[1]:
        missed.append(f"the story took {played:.1f} minutes of play, not {PLAY_MINUTES[0]}-{PLAY_MINUTES[1]}")
    if played and grind > GRIND_SHARE * played:
        missed.append(f"grinding took {grind:.1f} of {played:.1f} minutes, more than {GRIND_SHARE:.0%}")
    for r in records:
        if r.grind_battles > GRIND_BATTLES:
            missed.append(f"floor {r.floor}: {r.grind_battles} grind battles, more than {GRIND_BATTLES}")
    return missed


def report(records, out):
    out.write("floor  battles  grind   minutes  grind min  fled  deaths (fixed)  on arrival"
              "                          at the boss\n")
    for r in records:
        boss = "; ".join(r.at_boss.values()) or "-"
        out.write(f"{r.floor:>5} {r.battles:>8} {r.grind_battles:>6} {r.minutes():>9.1f} {r.grind_minutes():>10.1f} "
                  f"{r.fled:>5} {r.deaths:>7} {f'({r.fixed_lost})':>7}  {(r.arrival or '-'):<35} {boss}\n")
    frames = sum(r.frames for r in records)
    chars = sum(r.story_chars for r in records)
    pages = sum(r.battle_pages for r in records)
    reading = chars / READING_CHARS_PER_SECOND + pages * BATTLE_MESSAGE_SECONDS
    played = sum(r.minutes() for r in records)
    grind = sum(r.grind_minutes() for r in records)
    battles = sum(r.battles for r in records)
    grind_battles = sum(r.grind_battles for r in records)
    out.write(f"total {frames} frames = {frames / 3600:.1f} minutes of play at 60 frames a second\n")
    out.write(f"reading margin {reading / 60:.1f} minutes: {chars} characters of story text at "
              f"{READING_CHARS_PER_SECOND} a second, {pages} battle messages at {BATTLE_MESSAGE_SECONDS} s\n")
    out.write(f"a player's time {played:.1f} minutes (goal {PLAY_MINUTES[0]}-{PLAY_MINUTES[1]}); grinding "
              f"{grind:.1f} minutes = {grind / played if played else 0:.0%} (goal at most {GRIND_SHARE:.0%}) and "
              f"{grind_battles} of {battles} battles (goal at most {GRIND_BATTLES} a floor)\n")
