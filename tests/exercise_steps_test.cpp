// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Every step of the worked solutions as a learner checks it: the values a step shows,
// typed into a calculator, give the result it shows, to its last digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/page_layout.h"
#include "platform/text/cp437.h"
#include "tests/support/trace_reading.h"
#include "tests/support/test_support.h"

namespace tarnivel::testing {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kDegree = kPi / 180;

// A calculator for the shown values: numbers with a unit prefix and a unit, π, + - ∙ /,
// ² and the functions of the pages. Angles are in degrees, as the pages write them.
class Calculator {
public:
    explicit Calculator(std::string_view text) : rest_(text) {}

    // The value of the whole text, or nothing where it is no expression of shown values.
    std::optional<double> evaluate() {
        const std::optional<double> value = sum();
        skipBlanks();
        return rest_.empty() ? value : std::nullopt;
    }

    // A single shown value ("0.47kΩ", "25.2°") and half a unit of its last digit.
    static std::optional<std::pair<double, double>> shownValue(std::string_view text) {
        Calculator c(text);
        c.skipBlanks();
        const std::size_t start = c.rest_.size();
        const std::optional<double> digits = c.number();
        if (!digits) return std::nullopt;
        const std::string_view mantissa = text.substr(text.size() - start, start - c.rest_.size());
        const std::size_t point = mantissa.find('.');
        const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        const double factor = c.unitFactor();
        c.skipBlanks();
        if (!c.rest_.empty()) return std::nullopt;
        return std::pair{*digits * factor, 0.5 * std::pow(10.0, -decimals) * factor};
    }

private:
    std::string_view rest_;

    void skipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    }
    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::optional<double> sum() {
        std::optional<double> value = product();
        while (value) {
            if (take("+")) {
                const auto right = product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (take("-")) {
                const auto right = product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> product() {
        std::optional<double> value = power();
        while (value) {
            if (take("∙")) {
                const auto right = power();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (take("/")) {
                const auto right = power();
                value = right ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> power() {
        std::optional<double> value = primary();
        if (value && take("²")) *value *= *value;
        return value;
    }
    std::optional<double> primary() {
        if (take("π")) return kPi;
        if (take("(")) return closed(sum());
        static const std::vector<std::pair<std::string_view, double (*)(double)>> functions = {
            {"arctan(", [](double x) { return std::atan(x) / kDegree; }},
            {"arccos(", [](double x) { return std::acos(x) / kDegree; }},
            {"sin(", [](double d) { return std::sin(d * kDegree); }},
            {"tan(", [](double d) { return std::tan(d * kDegree); }},
        };
        for (const auto& [name, function] : functions)
            if (take(name)) {
                const auto argument = closed(sum());
                return argument ? std::optional(function(*argument)) : std::nullopt;
            }
        const std::optional<double> digits = number();
        return digits ? std::optional(*digits * unitFactor()) : std::nullopt;
    }
    std::optional<double> closed(std::optional<double> value) { return value && take(")") ? value : std::nullopt; }

    std::optional<double> number() {
        skipBlanks();
        std::size_t length = 0;
        while (length < rest_.size() && (std::isdigit(static_cast<unsigned char>(rest_[length])) || rest_[length] == '.'))
            ++length;
        if (length == 0) return std::nullopt;
        const double value = std::stod(std::string(rest_.substr(0, length)));
        rest_.remove_prefix(length);
        return value;
    }
    // The prefix and unit after a number (none: 1); "°" stays degrees.
    double unitFactor() {
        static const std::vector<std::string_view> units = {"Vss", "var", "VA", "Hz", "Ω", "V", "A", "W", "F", "H", "°"};
        static const std::vector<std::pair<std::string_view, double>> prefixes = {
            {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}, {"", 1}};
        for (const auto& [prefix, factor] : prefixes)
            for (std::string_view unit : units) {
                const std::string token = std::string(prefix) + std::string(unit);
                if (rest_.starts_with(token)) {
                    rest_.remove_prefix(token.size());
                    return factor;
                }
            }
        return 1;
    }
};

// The solution's rows left of its sketch: the texts of one line, joined in their order.
std::vector<std::string> solutionRows(const std::string& trace) {
    std::map<int, std::vector<TracedText>> rows;
    for (const TracedText& t : tracedTexts(trace))
        if (t.font == 32 && t.x < 430) rows[t.y].push_back(t);
    std::vector<std::string> joined;
    for (auto& [y, texts] : rows) {
        std::sort(texts.begin(), texts.end(), [](const TracedText& a, const TracedText& b) { return a.x < b.x; });
        std::string row;
        for (const TracedText& t : texts) row += cp437ToUtf8(t.codes) + " ";
        joined.push_back(row);
    }
    return joined;
}

// The longest end of the text that is an expression of shown values ("20W + 17.4W" in
// "Das Netz müsste dann 20W + 17.4W"), and its value; a single value is none.
std::optional<double> workedEnd(const std::string& text) {
    for (std::size_t start = 0; start != std::string::npos; start = text.find(' ', start + 1)) {
        const std::string end = text.substr(start);
        if (Calculator::shownValue(end)) return std::nullopt;
        if (const auto value = Calculator(end).evaluate()) return value;
    }
    return std::nullopt;
}

std::vector<std::string> splitAtEquals(const std::string& row) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = row.find('='); at != std::string::npos; at = row.find('=', start = at + 1))
        parts.push_back(row.substr(start, at - start));
    parts.push_back(row.substr(start));
    return parts;
}

TEST(ExerciseSteps, EachResultFollowsFromTheValuesItsStepShows) {
    struct Page {
        const char* script;
        int steps;  // the steps with a result worked out from shown values
    };
    for (const Page& page : {Page{"9 a 1", 3}, Page{"9 a 2", 10}, Page{"9 a 3", 11}, Page{"9 a 4", 9},
                             Page{"9 b 1", 6}, Page{"9 b 2", 6}, Page{"9 c 1", 5}, Page{"9 c 2", 9}}) {
        const ProgramRun run = runTarnivelHeadless(page.script);
        int checked = 0;
        for (const std::string& row : solutionRows(traceAfterLastKey(run.trace))) {
            // a root sign stands in the wider gap after the "=" of its formula
            const bool root = row.find("=  ") != std::string::npos;
            const std::vector<std::string> parts = splitAtEquals(row);
            for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
                std::optional<double> worked = workedEnd(parts[i]);
                const std::string& next = parts[i + 1];
                const std::size_t first = next.find_first_not_of(' ');
                const auto shown = first == std::string::npos ? std::nullopt
                                                               : Calculator::shownValue(next.substr(first, next.find(' ', first) - first));
                if (!worked || !shown) continue;
                if (root) worked = std::sqrt(*worked);
                ++checked;
                EXPECT_LE(std::fabs(*worked - shown->first), shown->second * (1 + 1e-9))
                    << page.script << ": \"" << row << "\" works out to " << *worked;
            }
        }
        EXPECT_EQ(checked, page.steps) << page.script;
    }
}

}  // namespace
}  // namespace tarnivel::testing
