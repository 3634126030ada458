#include "game/stock/Shelf.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConfig.h"

#include <algorithm>

using namespace Quillmarsh::Aislewise;

void Shelf::Awake() {
    // The player's shelf ray looks for shelves on this layer.
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->ShelfLayer())));
}
