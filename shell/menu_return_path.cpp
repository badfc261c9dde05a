#include "shell/menu_return_path.h"

#include "platform/keyboard.h"
#include "shell/colour_selection.h"

namespace tarnivel {

namespace {

// Menu "6" and Enter at once: the series circuits page traps F3 and F4 and goes back.
constexpr char kCircuitPageVisit[] = "6 <Enter>";

}  // namespace

std::string MenuReturnPath::now() {
    const std::string schemeKeys = keysChoosingSchemeInForce();
    const std::string trapKeys = keyTrapEnabled(KeyF3) ? kCircuitPageVisit : "";
    if (trapKeys != trapKeys_) schemeLast_ = false;
    if (schemeKeys != schemeKeys_) schemeLast_ = true;
    schemeKeys_ = schemeKeys;
    trapKeys_ = trapKeys;
    const std::string& first = schemeLast_ ? trapKeys_ : schemeKeys_;
    const std::string& last = schemeLast_ ? schemeKeys_ : trapKeys_;
    return first.empty() || last.empty() ? first + last : first + " " + last;
}

}  // namespace tarnivel
