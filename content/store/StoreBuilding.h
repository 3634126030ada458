#pragma once
#include "engine/core/Ref.h"

#include <vector>

namespace Quillmarsh::Aislewise {

class Expansion;
struct NightLights;

/// The store's building: the sales floor, the wings it can grow into, the back room, the walls with the shop
/// windows and the entrance doorway, the ceiling with its lamps, and the room expansions whose direct children
/// switch from the unbought layout (a closed wall, a boarded front) to the bought one (an opening, a shop window,
/// a tiled floor and lamps).
class StoreBuilding {
public:
    /// Builds it into the scene being built; the expansions in buying order.
    static std::vector<engine::Ref<Expansion>> Build(NightLights& night);
};

} // namespace Quillmarsh::Aislewise
