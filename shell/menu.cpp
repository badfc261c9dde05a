#include "shell/menu.h"

#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text_out.h"
#include "shell/colours.h"
#include "shell/control_flow.h"

namespace tarnivel {

// A first page until the menu is built: the title bar, then a key ends the program.
void runMenuLoop() {
    clearPage();
    setColours(inkWhite, colBackground);
    fillBox(0, 0, 639, 16, colTitleBar);
    TextOut(0, 70, colTitleText, 34, 1, ">>>>>         Tarnivel         <<<<<");
    waitForKey();
    throw EndProgram{0};
}

}  // namespace tarnivel
