/*
 * Holds one day's customer count and money figures, and lists them for the save code, which takes
 * each member's stored kind from its C++ type.
 */
#pragma once
#include "engine/base/Decimal.h"
#include "game/save/SavedField.h"

#include <cstdint>

namespace Quillmarsh::Aislewise {

/// Today's figures.
struct SummaryData {
    /// Customers spawned today.
    int32_t TotalCustomers = 0;
    /// Money at the start of the day.
    engine::Decimal PreviousBalance;
    engine::Decimal TotalRevenues;
    engine::Decimal TotalSpending;

    SummaryData() = default;
    // Explicit, so a bare amount never turns into a summary unasked; the customer count starts at
    // 0.
    explicit SummaryData(engine::Decimal currentBalance) : PreviousBalance(currentBalance) {}

    static constexpr SavedClass Saved{"Quillmarsh.Aislewise.SummaryData"};
    static constexpr auto SavedFields() {
        // The order here is the order in the file. Property stores TotalCustomers under
        // "<TotalCustomers>k__BackingField", so the quoted names are part of the format.
        return std::tuple{Property("TotalCustomers", &SummaryData::TotalCustomers),
                          Property("PreviousBalance", &SummaryData::PreviousBalance),
                          Property("TotalRevenues", &SummaryData::TotalRevenues),
                          Property("TotalSpending", &SummaryData::TotalSpending)};
    }
};

} // namespace Quillmarsh::Aislewise
