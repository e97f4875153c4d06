// The はい/いいえ prompt under the keeper's question in the buy and sell lists.
#pragma once

// Runs one frame of the open prompt: moves its cursor, and closes it on
// "いいえ" or cancel. True when the player chose "はい"; the caller then
// completes the trade and closes the prompt.
bool shopPromptAnsweredYes();
