#pragma once
// The player bot's own books: every amount it saw go in or out and every product unit it saw arrive or leave,
// kept apart from the game's figures so that the end-of-day checks compare two independent accounts.
#include "engine/base/Decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

/// Money booked by the bot for one business day.
struct MoneyBook {
    engine::Decimal opening;
    engine::Decimal customersPaid;
    engine::Decimal missionRewards;
    engine::Decimal refundsOnLoad;
    engine::Decimal orders;
    engine::Decimal purchases;
    engine::Decimal wages;

    engine::Decimal Revenues() const { return customersPaid + missionRewards + refundsOnLoad; }
    engine::Decimal Spending() const { return orders + purchases + wages; }
    engine::Decimal Expected() const { return opening + Revenues() - Spending(); }
};

/// Product units since the store opened for the first time; the same count every day of the run.
struct ProductBook {
    /// On shelves and in boxes when the new game started.
    int64_t atStart = 0;
    /// Units in boxes that arrived from orders.
    int64_t delivered = 0;
    /// Units carried out by paying customers.
    int64_t sold = 0;
    /// Units inside boxes the trash can took.
    int64_t thrownAway = 0;

    int64_t ExpectedInStore() const { return atStart + delivered - sold - thrownAway; }
};

/// Where the units are now, as the bot counts them in the scene.
struct ProductCount {
    int64_t onShelves = 0;
    int64_t inLooseBoxes = 0;
    int64_t inRackBoxes = 0;
    int64_t inCustomersHands = 0;
    int64_t onCounter = 0;
    /// Boxes that left the site (fallen through the floor or thrown out of the world), each with its position;
    /// their units are lost stock and counted nowhere.
    std::vector<std::string> boxesOffSite;

    int64_t Total() const { return onShelves + inLooseBoxes + inRackBoxes + inCustomersHands + onCounter; }
};

} // namespace soak
