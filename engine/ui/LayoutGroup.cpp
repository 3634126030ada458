/*
 * Re-arranges the layout groups whose inputs changed since their last pass. ApplyAll collects the
 * enabled groups, orders them deepest first and compares a float snapshot from Inputs with the one
 * kept in applied; on a difference it runs the subclass's Apply and takes a new snapshot. The
 * snapshot includes the child fields that PlaceChild writes, so moving a child by hand also
 * triggers a pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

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
    // Anchored positions have y up, so the distance down is negated: topLeft (10, 20), size (100,
    // 40) and a centred pivot give (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1.0f - child.pivot.y) * size.y};
}

std::vector<float> LayoutGroup::Inputs() const {
    std::vector<float> in;
    auto* self = GetComponent<RectTransform>();
    Vector2 size = self ? self->Size() : Vector2(0.0f);
    in.insert(in.end(),
              {size.x, size.y, padding.left, padding.right, padding.top, padding.bottom, fitContent ? 1.0f : 0.0f});
    AppendSettings(in);
    for (const RectTransform* child : LaidOutChildren()) {
        // Which child stands in each place matters as much as its rect: its creation serial, bit for bit.
        float identity;
        static_assert(sizeof(identity) == sizeof(uint32_t));
        auto serial = static_cast<uint32_t>(child->CreationSerial());
        // Copied rather than converted, because a float cannot tell apart all whole numbers above
        // 2^24 and two serials could then compare equal.
        std::memcpy(&identity, &serial, sizeof identity);
        in.insert(in.end(), {identity, child->anchorMin.x, child->anchorMin.y, child->anchorMax.x, child->anchorMax.y,
                             child->pivot.x, child->pivot.y, child->anchoredPosition.x, child->anchoredPosition.y,
                             child->sizeDelta.x, child->sizeDelta.y});
    }
    return in;
}

void LayoutGroup::ApplyAll() {
    World* world = World::CurrentOrNull();
    if (!world)
        return;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    world->ForEachObjectOfType<LayoutGroup>([&](LayoutGroup& g) {
        if (!g.IsEnabled())
            return;
        int depth = 0;
        for (Transform* t = g.GetTransform().Parent(); t; t = t->Parent())
            ++depth;
        groups.push_back({depth, &g});
    });
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Each group's inputs are read only when its turn comes, so it sees what deeper groups have
    // just written.
    for (auto& [depth, g] : groups) {
        // Bitwise, so a NaN someone wrote still counts as unchanged rather than re-arranging forever.
        std::vector<float> now = g->Inputs();
        if (now.size() == g->applied.size() &&
            std::memcmp(now.data(), g->applied.data(), now.size() * sizeof(float)) == 0)
            continue;
        g->Apply();
        // Apply rewrites some of its own inputs, so storing the earlier snapshot would make the
        // next pass arrange again.
        g->applied = g->Inputs();
        RectTransform::NoteMoved();
    }
}

} // namespace engine::ui
