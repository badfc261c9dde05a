#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runCurrentAndVoltageAtRLC() { throw BackToMenu{}; }

}  // namespace tarnivel
