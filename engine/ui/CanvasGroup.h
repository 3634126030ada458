#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// Fades and locks a whole subtree. Nested groups multiply their alpha; a group that is not
/// interactable or does not block makes everything below it so.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    /// Buttons, sliders and toggles below take no input while false (they still catch the pointer).
    bool interactable = true;
    /// False lets the pointer pass through everything below to what lies behind.
    bool blocksRaycasts = true;

    /// The product of every enabled group's alpha from the object up.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

} // namespace engine::ui
