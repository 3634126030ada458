/*
 * Collects the failed checks of one soak day as finished text lines: the Expect overloads compare
 * exactly and, only on a difference, turn both sides into text for Add, which puts the day in
 * front.
 */
#include "tests/soak/DayFailures.h"

#include <fmt/format.h>

namespace soak {

void DayFailures::Add(const std::string& invariant, const std::string& expected, const std::string& actual) {
    failures.push_back(fmt::format("day {}: {}: expected {}, got {}", day, invariant, expected, actual));
}

void DayFailures::Expect(const std::string& invariant, const engine::Decimal& expected, const engine::Decimal& actual) {
    if (expected != actual)
        Add(invariant, expected.ToString(), actual.ToString());
}

void DayFailures::Expect(const std::string& invariant, int64_t expected, int64_t actual) {
    if (expected != actual)
        Add(invariant, std::to_string(expected), std::to_string(actual));
}

} // namespace soak
