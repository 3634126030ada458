#pragma once
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;

/// A widget under a screen point.
struct UiRaycastHit {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    /// The camera a world-space canvas was hit through.
    Ref<Camera> camera;
};

/// Turns the mouse and touches into pointer events on widgets, once per frame right after input
/// is sampled. Canvases are tried top-down (screen-space above world-space, then sorting order,
/// then the last drawn first); the event goes to the nearest handler from the hit widget upward.
/// A pointer that did not move, press, release or scroll keeps what it was over while the widgets stay
/// as they were (see RectTransform), so a still pointer costs no search.
class EventSystem final : public WorldSystem {
public:
    /// The mouse (or, while fingers are down, the first finger).
    static constexpr int PrimaryPointer = -2;
    static constexpr int MousePointer = -1;
    /// Pixels a press must move before it counts as a drag (and stops being a click).
    static constexpr float DragThreshold = 10.0f;

    EventSystem();
    int Order() const override { return 100; }
    void SampleInput() override;

    /// One pointer's state in a frame: where it is and whether its button went down, is held or went up.
    struct PointerSample {
        int id = MousePointer;
        Vector2 position{0, 0};
        bool wentDown = false;
        bool isHeld = false;
        bool wentUp = false;
        Vector2 scroll{0, 0};
    };
    /// Delivers one frame of pointer states (SampleInput reads them from engine input).
    void Process(const std::vector<PointerSample>& samples);

    /// Every widget that catches the pointer at a screen point, topmost first.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screenPoint) const;
    std::optional<UiRaycastHit> Raycast(Vector2 screenPoint) const;

    /// Whether the pointer is over a widget that catches it, so a press there is not a press on
    /// the world; a view-steering area (IWorldPointerPassThrough) does not count. Checked against
    /// the widgets as they are now.
    bool IsPointerOverInteractiveWidget(int pointerId = PrimaryPointer) const;
    bool IsScreenPointOverWidget(Vector2 screenPoint) const { return Raycast(screenPoint).has_value(); }

    /// Clicks the first alive active object of that name holding a button, toggle or pointer
    /// handler, as a press and release on it would. False when there is none or it is not interactable.
    bool ClickByName(std::string_view objectName);

    /// The object from `start` upward whose enabled component implements `Handler`; nullptr if none.
    template <class Handler> static GameObject* FindHandler(GameObject* start) {
        for (GameObject* go = start; go; go = ParentObject(*go))
            if (go->IsAlive() && HasHandler<Handler>(*go))
                return go;
        return nullptr;
    }

    /// The current world's event system, created on first use.
    static EventSystem& Current();

private:
    static bool IsInteractiveHit(const UiRaycastHit& hit);
    template <class Handler> static bool HasHandler(const GameObject& go) {
        for (const auto& c : go.Components())
            if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
                return true;
        return false;
    }
    static GameObject* ParentObject(const GameObject& go);

    struct PointerState {
        PointerEventData data;
        Ref<GameObject> clickTarget;
        bool hasSample = false;
        /// The last search's answer, where and against which widgets it was made.
        std::optional<UiRaycastHit> hit;
        bool hasHit = false;
        Vector2 hitPosition{0, 0};
        uint64_t hitWidgets = 0;
        /// Screen-space canvases scale with the screen.
        int hitScreenWidth = 0, hitScreenHeight = 0;
    };
    /// Changes whenever what a search could find may have changed.
    static uint64_t WidgetsVersion();
    void ProcessPointer(PointerState& state, const PointerSample& sample);
    void UpdateHover(PointerState& state, GameObject* hovered);
    std::optional<Vector2> PointerPosition(int pointerId) const;

    std::map<int, PointerState> pointers;
};

/// Calls `fn` on every enabled component of `go` implementing `Handler`.
template <class Handler, class F> void ExecuteOn(GameObject* go, F&& fn) {
    if (!go || !go->IsAlive())
        return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->Components())
        if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get(); c && c->IsActiveAndEnabled())
            fn(*dynamic_cast<Handler*>(c));
}

} // namespace engine::ui
