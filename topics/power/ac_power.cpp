#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runAcPower() { throw BackToMenu{}; }

}  // namespace tarnivel
