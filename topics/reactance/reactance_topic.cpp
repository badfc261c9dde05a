#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runReactances() { throw BackToMenu{}; }

}  // namespace tarnivel
