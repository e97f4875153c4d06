// The failure box every fatal data or set-up error is shown in.
#include "shared/error_box.h"

#include "kit/kit.h"

void showError(const char* textSjis) { kit::messageBox("エラー!", textSjis); }
