#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runSeriesCircuits() { throw BackToMenu{}; }

}  // namespace tarnivel
