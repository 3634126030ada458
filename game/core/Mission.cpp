/*
 * Reads one mission from its asset. Problems are collected in the reader rather than ending the
 * read, so the result is valid only when true is returned.
 */
#include "game/core/Mission.h"

namespace Quillmarsh::Aislewise {

bool Mission::ReadAsset(engine::AssetReader& reader, Mission& out) {
    out.missionId = reader.Int("missionId");
    out.goalType = reader.Enum<Goal>("goalType", {{"Checkout", Goal::Checkout},
                                                  {"Revenue", Goal::Revenue},
                                                  {"Sell", Goal::Sell},
                                                  {"Restock", Goal::Restock},
                                                  {"Furnish", Goal::Furnish},
                                                  {"Dispose", Goal::Dispose},
                                                  {"Arrange", Goal::Arrange},
                                                  {"ChangePrice", Goal::ChangePrice}});
    out.targetId = reader.Int("targetId", 0);
    out.goalAmount = reader.Int("goalAmount");
    out.reward = reader.Int("reward", 0);
    // A goal of 0 or less is refused, since it would be met before any progress; 1 is the smallest
    // accepted.
    if (out.goalAmount < 1)
        reader.Error("goalAmount", "a mission needs a goal of at least 1");
    return !reader.HasErrors();
}

} // namespace Quillmarsh::Aislewise
