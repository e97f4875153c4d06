// Music and sound effects by number.
#pragma once

#include "kit/kit.h"

#include <cstdint>

// Fixed sound-effect numbers.
enum SoundEffect : int {
    kSoundCursor = 1,
    kSoundCancel = 2,
    kSoundDecision = 3,
    kSoundCompleted = 4,
    kSoundBump = 5,
    kSoundDoor = 6,
    kSoundTurn = 7,
    kSoundMap = 8,
    kSoundRecover = 10,
    kSoundReturn = 11,
    kSoundEncounter = 12,
    kSoundHit = 15,
    kSoundMiss = 16,
    kSoundBoost = 17,
    kSoundWeaken = 18,
    kSoundFlee = 19,
    kSoundRefuse = 20,
    kSoundFall = 21,
};

// Fixed music numbers.
enum MusicNumber : int {
    kMusicTitle = 1,
    kMusicTitleMenu = 2,
    kMusicHideout = 3,
    kMusicVictory = 4,
    kMusicLevelUp = 5,
    kMusicGameOver = 6,
    kMusicEnding = 25,
};

void playSound(int number);
bool soundPlaying(int number);
void playBgm(int number);
void playBgmOnce(int number);
// Frees what the handle refers to (if anything) and sets it to 0.
void releaseHandle(kit::Handle& handle);
// Stops and frees the music (encounter and ending event).
void stopBgm();
