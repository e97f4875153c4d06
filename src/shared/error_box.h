// The failure box every scene and reader shows when the data lets it down.
#pragma once

// Shows the failure box with the caption "エラー!".
void showError(const char* textSjis);
