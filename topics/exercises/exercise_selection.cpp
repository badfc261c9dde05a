#include "shell/control_flow.h"
#include "topics/topics.h"

namespace tarnivel {

void runCalculationExercises() { throw BackToMenu{}; }

}  // namespace tarnivel
