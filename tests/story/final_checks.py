"""The checks after the last screen: the spell reads back to the hero, and the
bosses, played again by the balance tool from the saves made at their doors,
are won often enough from the state the hero really arrived in."""

import os
import re
import subprocess

CHAIN_GOAL = 0.75     # the last boss event (the tyrant and his true form in a row)
CHAIN_TRIES = 400


def check_spell(binary, spell, hero):
    """The failures of reading `spell` back with the game's --read-spell against the hero."""
    done = subprocess.run([binary, "--read-spell", spell], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        return [f"the spell {spell} does not read back: {done.stderr.strip()}"]
    fields = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    want = {"name": hero["name"], "gold": str(min(hero["gold"], 999999)), "experience": str(min(hero["exp"], 99999))}
    return [f"the spell gives {key} {fields.get(key)!r}, the hero has {value!r}"
            for key, value in want.items() if fields.get(key) != value]


def replay_bosses(balance, data_dir, bosses, out):
    """Plays each boss event again from its save: `bosses` lists (step, save file, floor,
    event, answers) in route order. Prints the rates; returns the goals missed (the
    last event below its goal) and, apart, the failures to run the tool at all."""
    missed = []
    failures = []
    for index, (step, save, floor, event, answers) in enumerate(bosses):
        command = [balance, data_dir, "--from-save", save, "--event", str(floor), str(event),
                   "--tries", str(CHAIN_TRIES)]
        if answers:
            command += ["--answers", ",".join(answers)]
        done = subprocess.run(command, capture_output=True, text=True, timeout=600)
        match = re.search(r"won (\d+) of (\d+)", done.stdout)
        if done.returncode != 0 or not match:
            failures.append(f"the balance tool could not play {step}: {done.stdout.strip()} {done.stderr.strip()}")
            continue
        won, tries = int(match.group(1)), int(match.group(2))
        last = index == len(bosses) - 1
        out.write(f"  {step} (event {floor}-{event}) from the save at its door: won {won} of {tries}"
                  f"{f' (goal {CHAIN_GOAL:.0%})' if last else ''}\n")
        if last and won < CHAIN_GOAL * tries:
            missed.append(f"{step}: the balance tool wins the last fights from the hero's state only "
                            f"{won} of {tries} times, below {CHAIN_GOAL:.0%}")
    return missed, failures


def kept_boss_saves(folder, boss_events, steps):
    """(step, save, floor, event, answers) for every boss whose door save was kept."""
    bosses = []
    for index, (floor, event) in sorted(boss_events.items()):
        save = os.path.join(folder, f"boss_{steps[index].floor}_{index}.dat")
        if os.path.exists(save):
            bosses.append((steps[index], save, floor, event, steps[index].answers()))
    return bosses
