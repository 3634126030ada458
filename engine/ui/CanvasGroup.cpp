/*
 * Combines the settings of enabled canvas groups on an object and its ancestors: alphas multiply,
 * while one false flag is enough to switch interaction or raycasts off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {
// Walks from the object up to the root; when `visit` returns false, the whole walk ends.
template <class F> void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>())
            if (g->IsEnabled() && !visit(*g))
                return;
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Clamping first means no group can brighten another: 0.5 under 2 stays 0.5.
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool result = true;
    // The assignment is also the return value, so the first false stops the walk and remains the
    // result.
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

} // namespace engine::ui
