#include "shell/menu_dispatch.h"

#include <map>

#include "shell/colour_selection.h"
#include "shell/control_flow.h"
#include "shell/program_end.h"
#include "topics/topics.h"

namespace tarnivel {

namespace {

// A topic that is not part of the program yet: straight back to the menu.
void topicNotBuiltYet() { throw BackToMenu{}; }

}  // namespace

MenuAction menuActionFor(const Key& key) {
    static const std::map<Key, MenuAction> actions = {
        {"f", runColourSelection},
        {"1", runSinglePhaseGenerator},
        {"2", runThreePhaseGenerator},
        {"3", runCharacteristicQuantities},
        {"4", runCurrentAndVoltageAtRLC},
        {"5", topicNotBuiltYet},  // reactances XL and XC
        {"6", topicNotBuiltYet},  // series RL/RC circuits
        {"7", topicNotBuiltYet},  // parallel RL/RC circuits
        {"8", runAcPower},
        {"9", runCalculationExercises},
        {keys::kEnter, runProgramEnd},
    };
    const auto it = actions.find(key);
    return it == actions.end() ? nullptr : it->second;
}

}  // namespace tarnivel
