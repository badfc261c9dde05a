#include "shell/key_echo.h"

#include "platform/cp437.h"
#include "platform/text_cells.h"

namespace tarnivel {

namespace {
constexpr unsigned char kFirstPrintable = 32;  // below: control codes
constexpr unsigned char kDelete = 127;

bool showable(const Key& key) {
    if (key.size() != 1) return false;
    const auto code = static_cast<unsigned char>(key[0]);
    return code >= kFirstPrintable && code != kDelete;
}
}  // namespace

void echoKey(int row, int column, const Key& key) {
    setTextCursor(row, column);
    printText(showable(key) ? cp437ToUtf8(key) : " ");
}

}  // namespace tarnivel
