// Stand-ins until the front-end scenes land; their owner removes each entry.
#include "frame/scenes.h"

namespace title { bool update() { return true; } bool draw() { return true; } }
namespace opening { bool update() { return true; } bool draw() { return true; } }
namespace titleMenu { bool update() { return true; } bool draw() { return true; } }
namespace nameEntry { bool update() { return true; } bool draw() { return true; } }
namespace continueList { bool update() { return true; } bool draw() { return true; } }
