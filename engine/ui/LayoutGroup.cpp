#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* t : GetTransform().Children()) {
        GameObject& go = t->GetGameObject();
        if (!go.IsAlive() || !go.IsActiveSelf())
            continue;
        if (auto* rt = go.GetComponent<RectTransform>())
            children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1.0f - child.pivot.y) * size.y};
}

void LayoutGroup::ApplyAll() {
    World* world = World::CurrentOrNull();
    if (!world)
        return;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (LayoutGroup* g : world->FindObjectsOfType<LayoutGroup>()) {
        if (!g->IsEnabled())
            continue;
        int depth = 0;
        for (Transform* t = g->GetTransform().Parent(); t; t = t->Parent())
            ++depth;
        groups.push_back({depth, g});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, g] : groups)
        g->Apply();
}

} // namespace engine::ui
