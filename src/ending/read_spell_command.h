// `morvaine --read-spell SPELL`: a player who wrote a spell down can check it.
#pragma once

#include <string>

// Decodes the spell (UTF-8), prints its name, gold and experience on standard
// output and returns 0; prints why it does not read back on standard error
// and returns 1.
int readSpellCommand(const std::string& spellUtf8);
