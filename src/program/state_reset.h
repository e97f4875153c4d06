// Every piece of the game's state back where a fresh start finds it.
#pragma once

// The tables emptied, no hero, no floor, no battle, no running script, and the
// loose pieces the scenes keep between frames: the shops' stock, the yes/no
// cursor, the name being typed, the monster drawn for the next battle, the
// inheritance spell and the last save slot. Loading the game data begins from
// it, so a second start in one process (the benchmark's runs) is the first
// one again; each unit test begins from it too.
void resetAllState();
