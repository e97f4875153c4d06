// Stand-ins until the hideout and shop scenes land; their owner removes each entry.
#include "frame/scenes.h"

namespace hideout { bool update() { return true; } bool draw() { return true; } }
namespace shopCounter { bool update() { return true; } bool draw() { return true; } }
namespace shopBuy { bool update() { return true; } bool draw() { return true; } }
namespace shopSell { bool update() { return true; } bool draw() { return true; } }
