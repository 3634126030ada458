#pragma once
#include "engine/serial/JsonAssetReader.h"

#include <cstdint>

namespace Quillmarsh::Aislewise {

/// One step of the mission chain (a "Missions" data asset).
class Mission {
public:
    enum class Goal : int32_t {
        Checkout = 0,
        Revenue = 1,
        Sell = 2,
        Restock = 3,
        Furnish = 4,
        Dispose = 5,
        Arrange = 6,
        ChangePrice = 7,
    };

    /// A new game starts at id 1.
    int32_t missionId = 0;
    Goal goalType = Goal::Checkout;
    /// The product id (the furniture id for Furnish) the goal is about; only some goals compare it.
    int32_t targetId = 0;
    int32_t goalAmount = 0;
    /// Whole currency units paid on completion.
    int32_t reward = 0;

    static bool ReadAsset(engine::AssetReader& reader, Mission& out);
};

} // namespace Quillmarsh::Aislewise
