// The battle's screen: the view with the monster, the message lines and the
// window of the phase.
#pragma once

// The command window, the item list or the spell list, by phase.
void drawBattleCommands();
// The whole battle screen, the draw of scene 20.
void drawBattleScreen();
