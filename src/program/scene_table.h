// The 23 scenes by number and their life cycle: each scene's entry once on
// arrival, its update every frame after it, its draw every frame, and the
// switch at the end of a frame. An entry or update that returns false ends the
// game (a file it needs is missing).
#pragma once

// One frame's update of scene `number` without reading the input: its entry
// on the first frame after a switch, otherwise its update, then the input
// lock's release where the scene leaves that to the loop. False ends the game.
bool updateScene(int number);
// Reads the input into padBits and runs updateScene on the current scene.
bool updateCurrentScene();
// Runs the draw of `activeScene`.
void drawCurrentScene();
// End of frame: brings activeScene up to scene, with the entry flag.
void switchSceneIfRequested();
