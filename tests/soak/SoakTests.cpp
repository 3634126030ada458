// The short soak: the player bot plays three business days of the real store and every end-of-day check holds;
// the same seed plays the same days, another seed other days.
#include "engine/core/Random.h"
#include "tests/soak/SoakBot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using soak::DayReport;
using soak::SoakBot;

std::vector<DayReport> Play(uint32_t seed, int days) {
    SoakBot bot(seed);
    std::vector<DayReport> reports;
    for (int day = 0; day < days; ++day)
        reports.push_back(bot.PlayDay());
    return reports;
}

TEST(Soak, ThreeDaysKeepTheBooksTheStockAndTheSave) {
    const uint32_t seed = engine::Random::SeedFromEnvironment(SoakBot::FallbackSeed);
    const std::vector<DayReport> days = Play(seed, 3);
    int served = 0;
    for (const DayReport& day : days) {
        for (const std::string& failure : day.failures)
            ADD_FAILURE() << failure << " (seed " << seed << ")";
        served += day.served;
    }
    // A soak that served nobody would have checked nothing of the checkout.
    EXPECT_GT(served, 0);
    EXPECT_GT(days.back().onShelves, 0);
}

TEST(Soak, TheSameSeedPlaysTheSameDaysAndAnotherSeedOthers) {
    const std::vector<DayReport> first = Play(7, 2), again = Play(7, 2), other = Play(8, 2);
    ASSERT_EQ(first.size(), again.size());
    for (size_t day = 0; day < first.size(); ++day)
        EXPECT_EQ(first[day].stateHash, again[day].stateHash) << "day " << day + 1;
    EXPECT_NE(first.back().stateHash, other.back().stateHash);
}

} // namespace
