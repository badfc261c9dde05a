#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runParallelCircuits() { throw BackToMenu{}; }

}  // namespace tarnivel
