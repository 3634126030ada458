#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

class PlayerController;
class PlayerStateManager;

namespace engine {
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {
class IInteractable;
} // namespace Quillmarsh::Aislewise

/// What the things the player uses need of the player: where held objects are carried, the state stack and
/// the floor point ahead. Boxes, racks and furniture reach the player through it, so they need not know the
/// controller, which in turn knows all of them.
class IPlayerHands {
public:
    virtual ~IPlayerHands() = default;

    /// Where held boxes are carried; null when the scene set none.
    virtual engine::Transform* HoldPoint() const = 0;
    virtual PlayerStateManager& StateManager() = 0;
    virtual const PlayerStateManager& StateManager() const = 0;
    /// The floor point where moved furniture goes.
    virtual engine::Vector3 GetFrontPosition() const = 0;
    /// Focuses `interactable` and uses it at once, as if the player had.
    virtual void SetInteractable(Quillmarsh::Aislewise::IInteractable* interactable) = 0;
    /// A weak handle to the controller, for whoever keeps the player past the call.
    virtual engine::Ref<PlayerController> Handle() = 0;
};

/// The hands of `player`. Defined with the controller, so that a user of the player needs only this header.
IPlayerHands& HandsOf(PlayerController& player);
