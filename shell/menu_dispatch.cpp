#include "shell/menu_dispatch.h"

#include <map>

#include "shell/colour_selection.h"
#include "shell/program_end.h"
#include "topics/topics.h"

namespace tarnivel {

MenuAction menuActionFor(const Key& key) {
    static const std::map<Key, MenuAction> actions = {
        {"f", runColourSelection},
        {"1", runSinglePhaseGenerator},
        {"2", runThreePhaseGenerator},
        {"3", runCharacteristicQuantities},
        {"4", runCurrentAndVoltageAtRLC},
        {"5", runReactances},
        {"6", runSeriesCircuits},
        {"7", runParallelCircuits},
        {"8", runAcPower},
        {"9", runCalculationExercises},
        {keys::kEnter, runProgramEnd},
    };
    const auto it = actions.find(key);
    return it == actions.end() ? nullptr : it->second;
}

}  // namespace tarnivel
