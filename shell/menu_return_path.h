// The way back to the menu as the learner finds it on a return: the menu keys that
// bring back, from the start, what outlasts a topic.
#pragma once

#include <string>

namespace tarnivel {

class MenuReturnPath {
public:
    // The key script for the menu now: the keys of the colour scheme in force, and a
    // visit to a circuit page while F3 and F4 stay trapped as those pages leave them
    // (the menu frees neither). The part that changed last comes last, so the script
    // ends with the keys the learner took last.
    std::string now();

private:
    std::string schemeKeys_;
    std::string trapKeys_;
    bool schemeLast_ = true;
};

}  // namespace tarnivel
