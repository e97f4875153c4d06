// The ending script: the event-script language cut down to text, pauses,
// pictures, music and sound.
#pragma once

// Runs the ending script from eventLinePos until it pauses or ends; at its end
// the inheritance spell (scene 23) follows.
void runEndingScript();
