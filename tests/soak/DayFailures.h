#pragma once
#include "engine/base/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

/// The failures of one day, each naming the day, the invariant and both sides.
class DayFailures {
public:
    explicit DayFailures(int day) : day(day) {}
    void Add(const std::string& invariant, const std::string& expected, const std::string& actual);
    void Expect(const std::string& invariant, const engine::Decimal& expected, const engine::Decimal& actual);
    void Expect(const std::string& invariant, int64_t expected, int64_t actual);
    const std::vector<std::string>& All() const { return failures; }
    bool Empty() const { return failures.empty(); }

private:
    int day;
    std::vector<std::string> failures;
};

} // namespace soak
