// Stand-ins until the gamepad settings scenes land; their owner removes this file.
#include "frame/scenes.h"

namespace padSettings { bool update() { return true; } bool draw() { return true; } }
namespace assignDecision { bool update() { return true; } bool draw() { return true; } }
namespace assignCancel { bool update() { return true; } bool draw() { return true; } }
