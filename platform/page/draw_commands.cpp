// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/page/draw_commands.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/page/drawing.h"

namespace tarnivel {

namespace {

// Colour and turn outlast a single runDrawCommands call: they hold until a C or TA command or
// resetDrawCommandState changes them. The pen position is not part of this state.
struct TurtleState {
    int colour = 15;
    int turnDegrees = 0;
};

TurtleState& turtle() {
    static TurtleState t;
    return t;
}

// The move by (dx, dy) turned anticlockwise on the page, whose y axis points down.
PenPosition endOfMove(PenPosition from, int turnDegrees, double dx, double dy) {
    const double theta = turnDegrees * std::numbers::pi / 180.0;
    const double rx = dx * std::cos(theta) + dy * std::sin(theta);
    // With y pointing down, these signs make a positive turn go anticlockwise: 10 to the right
    // turned by 90 degrees gives rx 0 and ry -10, straight up.
    const double ry = -dx * std::sin(theta) + dy * std::cos(theta);
    // cos and sin carry errors of about 1e-16; snapped off, a move that lands on a half
    // pixel (U5 turned by 120 degrees: 2.5 down) rounds as its exact value does.
    const auto whole = [](double v) { return static_cast<int>(std::lround(std::round(v * 1e9) / 1e9)); };
    // lround takes halves away from zero. U5 turned by 120 degrees gives -4.33 and 2.5, so a pen
    // at (100, 100) ends at (96, 103).
    return {from.x + whole(rx), from.y + whole(ry)};
}

class Interpreter {
public:
    // The text is viewed, not copied, so it must outlive the interpreter.
    explicit Interpreter(std::string_view text) : text_(text) {}

    void run() {
        while (skipSeparators()) {
            // The prefixes B and N hold for one command only and may come in either order, so both
            // start afresh here.
            bool drawing = true, returning = false;
            for (;;) {
                const char c = upper(peek());
                // A B right before M is left for command() to take, which handles BM as one
                // command.
                if (c == 'B' && upper(peekAt(1)) != 'M') {
                    drawing = false;
                } else if (c == 'N') {
                    returning = true;
                } else {
                    break;
                }
                ++pos_;
            }
            command(drawing, returning);
        }
    }

private:
    void command(bool drawing, bool returning) {
        // Kept so that an error message can show the text from the command letter on.
        const std::size_t at = pos_;
        const char c = upper(next());
        switch (c) {
            case 'U': return move(0, -1, drawing, returning);
            case 'D': return move(0, 1, drawing, returning);
            case 'L': return move(-1, 0, drawing, returning);
            case 'R': return move(1, 0, drawing, returning);
            // A diagonal moves the full count along both axes: E5 goes 5 right and 5 up.
            case 'E': return move(1, -1, drawing, returning);
            case 'F': return move(1, 1, drawing, returning);
            case 'G': return move(-1, 1, drawing, returning);
            case 'H': return move(-1, -1, drawing, returning);
            case 'B':  // BM x,y: the B is the blank prefix of M
                // run() leaves a B here only when M follows, so the skipped character is known to
                // be that M.
                ++pos_;
                return moveTo(false, returning);
            case 'M': return moveTo(drawing, returning);
            case 'T':
                if (upper(next()) != 'A') fail(at);
                turnTo(number(at));
                return;
            case 'C': turtle().colour = static_cast<int>(number(at)) & 15; return;
            case 'P': {
                const int fill = static_cast<int>(number(at));
                expect(',', at);
                const int border = static_cast<int>(number(at));
                const PenPosition pen = penPosition();
                floodFill(pen.x, pen.y, fill, border);
                return;
            }
            default: fail(at);
        }
    }

    void move(int ux, int uy, bool drawing, bool returning) {
        // A missing count means 1, and a negative one reverses the direction: U-5 moves like D5.
        const double n = optionalNumber();
        const PenPosition from = penPosition();
        const PenPosition to = endOfMove(from, turtle().turnDegrees, ux * n, uy * n);
        lineTo(from, to.x, to.y, drawing, returning);
    }

    void moveTo(bool drawing, bool returning) {
        const std::size_t at = pos_;
        const double x = number(at);
        expect(',', at);
        const double y = number(at);
        // These are page coordinates, so the turn angle is not applied to them.
        lineTo(penPosition(), static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), drawing,
               returning);
    }

    static void lineTo(PenPosition from, int x, int y, bool drawing, bool returning) {
        if (drawing) drawLine(from.x, from.y, x, y, turtle().colour);
        setPenPosition(x, y);
        // With N the next command starts where this one did: NR10 D5 from (100, 100) ends at (100,
        // 105).
        if (returning) setPenPosition(from.x, from.y);
    }

    void turnTo(double degrees) {
        // Rounded before the range test, so 360.4 passes as 360 while 360.5 becomes 361 and
        // throws. The turn replaces the earlier one and is not added to it.
        const long turn = std::lround(degrees);
        if (turn < -360 || turn > 360) {
            throw std::invalid_argument("draw command TA" + std::to_string(turn) + " outside -360..360 in \"" +
                                        std::string(text_) + "\"");
        }
        turtle().turnDegrees = static_cast<int>(turn);
    }

    double optionalNumber() {
        skipBlanks();
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == '=') return number(pos_);
        return 1;
    }

    // The digits are gathered by hand because E is also a command: in R1E5 this stops after 1 and
    // leaves E5, where std::stod on the whole rest would read 1e5.
    double number(std::size_t commandAt) {
        skipBlanks();
        if (peek() == '=') ++pos_;
        const std::size_t start = pos_;
        if (peek() == '-' || peek() == '+') ++pos_;
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.') ++pos_;
        const std::string digits(text_.substr(start, pos_ - start));
        if (digits.empty() || digits == "-" || digits == "+" || digits == ".") fail(commandAt);
        return std::stod(digits);
    }

    void expect(char c, std::size_t commandAt) {
        skipBlanks();
        if (next() != c) fail(commandAt);
    }

    // pos_ never passes the end of the text, so at is a valid start for substr even when the text
    // has run out.
    [[noreturn]] void fail(std::size_t at) const {
        throw std::invalid_argument("unknown draw command at \"" + std::string(text_.substr(at)) + "\" in \"" +
                                    std::string(text_) + "\"");
    }

    // A semicolon separates commands but does not count as a blank inside one: in U;5 the U moves
    // by 1 and the 5 then fails as an unknown command.
    bool skipSeparators() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
        return pos_ < text_.size();
    }
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    char peek() const { return peekAt(0); }
    // Past the end this gives a null character, which matches no command, digit or sign, so
    // looking ahead needs no length check.
    char peekAt(std::size_t k) const { return pos_ + k < text_.size() ? text_[pos_ + k] : '\0'; }
    char next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
    static char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Commands run as they are read: when a later one throws, the earlier ones are already drawn and
// the pen has moved.
void runDrawCommands(std::string_view commands) { Interpreter(commands).run(); }

int drawCommandColour() { return turtle().colour; }
int drawCommandTurn() { return turtle().turnDegrees; }
void resetDrawCommandState() { turtle() = TurtleState{}; }

// Uses the same turning and rounding as an R command, so the result matches where the pen would
// land, without drawing.
PenPosition endOfRightMove(PenPosition from, int turnDegrees, double length) {
    return endOfMove(from, turnDegrees, length, 0);
}

std::string drawCommand(std::string_view command, double value) {
    // Values are rounded to whole numbers, halves away from zero: R with 2.5 gives R3.
    return std::string(command) + std::to_string(std::lround(value));
}

}  // namespace tarnivel
