/*
 * Turns sampled mouse and touch states into enter, exit, down, up, click, drag and scroll calls on
 * widget components. SampleInput gathers one sample per pointer and hands them to Process, which
 * runs ProcessPointer on a state kept per pointer id between frames. ProcessPointer finds the
 * topmost graphic with Raycast, or reuses its cached hit, then handles hover, press, drag, release
 * and scroll in that order. Handlers are looked up from the hit object upward, so a graphic
 * without one leaves the event to its ancestors. ClickByName goes around this pointer state and
 * acts on an object found by name.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <set>

namespace engine::ui {

// The handler captures nothing and looks the system up on each call, so it does not depend on this
// instance's lifetime. Without a current world it returns false.
EventSystem::EventSystem() {
    // Scripted input clicks widgets by name through whichever world is current when it asks.
    Input::SetWidgetClickHandler([](std::string_view name) {
        World* world = World::CurrentOrNull();
        return world && world->System<EventSystem>().ClickByName(name);
    });
}

EventSystem& EventSystem::Current() {
    return World::Current().System<EventSystem>();
}

// One step of the upward walk shared by FindHandler, IsInteractiveHit and UpdateHover; the null
// returned at a root ends their loops.
GameObject* EventSystem::ParentObject(const GameObject& go) {
    Transform* parent = go.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

namespace {

Vector2 MouseScreenPosition() {
    // A locked cursor sits at the screen centre: that is where the crosshair points.
    if (Cursor::lockState == CursorLockMode::Locked)
        return {static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f};
    return Input::MousePosition();
}

/// The graphic under a canvas point within one canvas, last drawn first.
void CollectHits(Canvas& canvas, Vector2 canvasPoint, Camera* camera, std::vector<UiRaycastHit>& out) {
    std::vector<Graphic*> graphics = canvas.GetGameObject().GetComponentsInChildren<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        // A graphic that fails any of these tests is skipped, so the search goes on to what lies
        // behind it. The tests work in canvas space except the last, which needs the point in the
        // graphic's own frame.
        if (!g->IsEnabled() || !g->raycastTarget)
            continue;
        RectTransform* rt = g->Rect();
        if (!rt || !rt->CanvasRect().Contains(canvasPoint))
            continue;
        const GameObject& go = g->GetGameObject();
        if (!CanvasGroup::BlocksRaycasts(go))
            continue;
        // A clip, when there is one, limits hits to the mask's area, so content cut off by a mask
        // is not hit even though its rect contains the point.
        if (auto clip = RectMask::ClipFor(go); clip && !clip->Contains(canvasPoint))
            continue;
        if (!g->IsRaycastLocationValid(rt->Mapping().Inverse(canvasPoint)))
            continue;
        out.push_back({g, &canvas, camera});
    }
}

} // namespace

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    // The tests below read rects, so the canvases are updated before any of them is looked at.
    Canvas::ForceUpdateCanvases();
    std::vector<UiRaycastHit> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    std::vector<std::pair<float, Canvas*>> worldCanvases;
    // Draw order is walked backwards to try the topmost first. Overlay hits go straight into the
    // result while the other canvases wait in worldCanvases, which puts every overlay hit ahead of
    // theirs.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
            if (auto p = canvas->ScreenToCanvas(screenPoint, nullptr))
                CollectHits(*canvas, *p, nullptr, hits);
            continue;
        }
        Camera* camera = canvas->EventCamera();
        if (!camera)
            continue;
        // Depth is taken at the canvas's own position, not at the point hit, so canvases are
        // ordered as wholes. Equal depths keep their reversed draw order because the sort is
        // stable.
        Vector3 seen = camera->WorldToScreenPoint(canvas->GetTransform().Position());
        worldCanvases.push_back({seen.z, canvas});
    }
    // Nearer world-space canvases cover farther ones.
    std::stable_sort(worldCanvases.begin(), worldCanvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, canvas] : worldCanvases) {
        Camera* camera = canvas->EventCamera();
        if (auto p = canvas->ScreenToCanvas(screenPoint, camera))
            CollectHits(*canvas, *p, camera, hits);
    }
    return hits;
}

std::optional<UiRaycastHit> EventSystem::Raycast(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

// PrimaryPointer resolves to the tracked finger with the lowest id, since the map is ordered by
// key, and to the mouse when there is none. An untracked finger id gives nullopt, which
// IsPointerOverInteractiveWidget reports as false.
std::optional<Vector2> EventSystem::PointerPosition(int pointerId) const {
    if (pointerId == PrimaryPointer) {
        for (const auto& [id, state] : pointers)
            if (id != MousePointer && state.hasSample)
                return state.data.position;
        return MouseScreenPosition();
    }
    if (pointerId == MousePointer)
        return MouseScreenPosition();
    auto it = pointers.find(pointerId);
    if (it == pointers.end())
        return std::nullopt;
    return it->second.data.position;
}

uint64_t EventSystem::WidgetsVersion() {
    // Sums of counters that only grow change whenever one of them does.
    uint64_t version = World::HierarchyVersion() + RectTransform::MovedVersion();
    // A world-space canvas moves on screen whenever its camera or the canvas does; nothing else moving matters.
    if (World* world = World::CurrentOrNull())
        world->ForEachObjectOfType<Canvas>([&](Canvas& c) {
            if (c.renderMode != RenderMode::WorldSpace || !c.IsActiveAndEnabled())
                return;
            version += c.GetTransform().WorldVersion();
            if (Camera* camera = c.EventCamera())
                version += camera->GetTransform().WorldVersion();
        });
    return version;
}

// Hover handlers alone do not stop this walk. An icon without handlers inside a pass-through drag
// area gives false, while a button inside the same area gives true, because the walk ends at the
// button before it reaches the area.
bool EventSystem::IsInteractiveHit(const UiRaycastHit& hit) {
    // The nearest object that handles the pointer decides; a bare graphic blocks like a widget.
    for (GameObject* go = &hit.graphic->GetGameObject(); go; go = ParentObject(*go)) {
        bool handles = HasHandler<IPointerDownHandler>(*go) || HasHandler<IPointerUpHandler>(*go) ||
                       HasHandler<IPointerClickHandler>(*go) || HasHandler<IDragHandler>(*go) ||
                       HasHandler<IScrollHandler>(*go);
        if (handles)
            return !HasHandler<IWorldPointerPassThrough>(*go);
    }
    return true;
}

bool EventSystem::IsPointerOverInteractiveWidget(int pointerId) const {
    auto position = PointerPosition(pointerId);
    if (!position)
        return false;
    auto hit = Raycast(*position);
    return hit && IsInteractiveHit(*hit);
}

void EventSystem::SampleInput() {
    std::vector<PointerSample> samples;
    int touches = Input::TouchCount();
    for (int i = 0; i < touches; ++i) {
        Touch t = Input::GetTouch(i);
        PointerSample s;
        s.id = t.fingerId;
        s.position = t.position;
        s.wentDown = t.phase == TouchPhase::Began;
        // A cancelled touch counts as a release just like an ended one, so its press does not stay
        // open.
        s.wentUp = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        s.isHeld = !s.wentUp;
        samples.push_back(s);
    }
    // The primary finger also reads as mouse button 0; while fingers are down the mouse stays out,
    // or one tap would press twice.
    bool fingersTracked =
        std::any_of(pointers.begin(), pointers.end(), [](const auto& p) { return p.first != MousePointer; });
    // When tracked fingers vanish without an end phase, the sample list stays empty for this
    // frame. Process then releases and erases them, and the mouse is read again on the next frame
    // without touches.
    if (touches == 0 && !fingersTracked) {
        PointerSample m;
        m.id = MousePointer;
        m.position = MouseScreenPosition();
        m.wentDown = Input::GetMouseButtonDown(0);
        m.wentUp = Input::GetMouseButtonUp(0);
        m.isHeld = Input::GetMouseButton(0);
        m.scroll = Input::MouseScrollDelta();
        samples.push_back(m);
    }
    Process(samples);
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    std::set<int> seen;
    for (const PointerSample& s : samples) {
        seen.insert(s.id);
        PointerState& state = pointers[s.id];
        ProcessPointer(state, s);
    }
    // A finger that vanished without an end phase is released where it was last seen.
    for (auto it = pointers.begin(); it != pointers.end();) {
        bool isFinger = it->first != MousePointer;
        bool isMissing = isFinger && !seen.count(it->first);
        if (isMissing && it->second.hasSample) {
            PointerSample release;
            release.id = it->first;
            release.position = it->second.data.position;
            release.wentUp = true;
            ProcessPointer(it->second, release);
        }
        // Fingers that ended normally are dropped here too, since ProcessPointer cleared their
        // hasSample. The mouse entry is never erased, so its state survives frames in which
        // fingers take its place.
        if (isMissing || (isFinger && !it->second.hasSample))
            it = pointers.erase(it);
        else
            ++it;
    }
}

// Compares the ancestor chains of the old and new object so that shared ancestors get no event:
// moving from A to B inside one panel exits A and enters B, and the panel hears nothing. Exits run
// from the child upward, enters from the outermost ancestor down. The chains hold Refs because a
// handler may destroy an object before its turn comes.
void EventSystem::UpdateHover(PointerState& state, GameObject* hovered) {
    PointerEventData& data = state.data;
    GameObject* previous = data.pointerEnter.Get();
    if (previous == hovered)
        return;
    std::vector<Ref<GameObject>> oldChain, newChain;
    for (GameObject* go = previous; go; go = ParentObject(*go))
        oldChain.emplace_back(go);
    for (GameObject* go = hovered; go; go = ParentObject(*go))
        newChain.emplace_back(go);
    auto contains = [](const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    data.pointerEnter = hovered;
    for (auto& go : oldChain)
        if (!contains(newChain, go))
            ExecuteOn<IPointerExitHandler>(go.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!contains(oldChain, *it))
            ExecuteOn<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPointer(PointerState& state, const PointerSample& s) {
    PointerEventData& data = state.data;
    data.pointerId = s.id;
    data.delta = state.hasSample ? s.position - data.position : Vector2(0.0f);
    data.position = s.position;
    data.scrollDelta = s.scroll;
    // A lifted finger leaves no sample behind, which makes Process erase its state. The mouse
    // keeps its sample, so its next delta is measured from this position.
    state.hasSample = !s.wentUp || s.id == MousePointer;

    // Read before the search on purpose: if updating the canvases inside Raycast raises a counter,
    // the stored value is already behind and the next frame searches again instead of trusting
    // this hit.
    const uint64_t widgets = WidgetsVersion();
    const bool isStill = !s.wentDown && !s.wentUp && s.scroll == Vector2(0.0f) && s.position == state.hitPosition &&
                         Screen::width == state.hitScreenWidth && Screen::height == state.hitScreenHeight;
    if (!state.hasHit || !isStill || widgets != state.hitWidgets) {
        state.hit = Raycast(s.position);
        state.hasHit = true;
        state.hitPosition = s.position;
        state.hitWidgets = widgets;
        state.hitScreenWidth = Screen::width;
        state.hitScreenHeight = Screen::height;
    }
    const std::optional<UiRaycastHit> hit = state.hit;
    GameObject* hovered = hit ? &hit->graphic->GetGameObject() : nullptr;
    UpdateHover(state, hovered);

    if (s.wentDown) {
        data.isPressed = true;
        data.isEligibleForClick = true;
        data.isDragging = false;
        data.pressPosition = s.position;
        data.pressEventCamera = hit ? hit->camera : Ref<Camera>();
        // Press and click targets are looked up separately because the nearest down handler and
        // the nearest click handler can be different objects. Both are resolved before
        // OnPointerDown runs, so changes it makes to the hierarchy do not alter the choice.
        GameObject* press = FindHandler<IPointerDownHandler>(hovered);
        state.clickTarget = FindHandler<IPointerClickHandler>(hovered);
        if (press)
            ExecuteOn<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        else
            press = state.clickTarget.Get();
        // Without a down handler the click target becomes the pressed object, so it can still
        // receive the up call and lose the press to a drag.
        data.pointerPress = press;
        data.pointerDrag = FindHandler<IDragHandler>(hovered);
    }

    // Drags start only after the frame of the press and only on movement. The distance is measured
    // from the press position, not from the last frame: a press at (100, 100) moved to (106, 107)
    // is about 9.2 pixels away and waits, while (106, 108) is exactly 10 and begins. One handler
    // asking for the threshold is enough to apply it, and OnDrag follows OnBeginDrag in the same
    // frame.
    if (data.isPressed && !s.wentDown && data.delta != Vector2(0.0f)) {
        GameObject* drag = data.pointerDrag.Get();
        if (drag && !data.isDragging) {
            bool usesThreshold = false;
            ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { usesThreshold |= h.UsesDragThreshold(); });
            if (!usesThreshold || glm::length(s.position - data.pressPosition) >= DragThreshold) {
                data.isDragging = true;
                ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
                // A drag taken by something else (a scroll list under a button) ends the press.
                if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
                    // The pressed object gets its up call now, and clearing pointerPress keeps the
                    // release from sending a second one. When one object takes both press and
                    // drag, this step is skipped and a release over it can still click.
                    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                    data.pointerPress = nullptr;
                    data.isEligibleForClick = false;
                }
            }
        }
        if (data.isDragging)
            if (GameObject* d = data.pointerDrag.Get())
                ExecuteOn<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
    }

    // The order is up, click, end drag, and isDragging stays true until all three have run. A
    // click needs the same click handler under the press and the release, so pressing a button's
    // label and releasing on its icon still counts. A sample with both wentDown and wentUp passes
    // through the press step first and completes a whole click in one call.
    if (s.wentUp && data.isPressed) {
        if (GameObject* press = data.pointerPress.Get())
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* click = FindHandler<IPointerClickHandler>(hovered);
        if (data.isEligibleForClick && click && state.clickTarget.Get() == click)
            ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (data.isDragging)
            if (GameObject* d = data.pointerDrag.Get())
                ExecuteOn<IDragHandler>(d, [&](IDragHandler& h) { h.OnEndDrag(data); });
        data.isPressed = data.isDragging = data.isEligibleForClick = false;
        data.pointerPress = nullptr;
        data.pointerDrag = nullptr;
        state.clickTarget = nullptr;
        // A lifted finger is over nothing any more.
        if (s.id != MousePointer)
            UpdateHover(state, nullptr);
    }

    // Scrolling looks for its own handler from the hovered object upward, so a wheel turned over a
    // button that does not handle scrolling reaches the list around it.
    if (s.scroll != Vector2(0.0f))
        if (GameObject* target = FindHandler<IScrollHandler>(hovered))
            ExecuteOn<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool EventSystem::ClickByName(std::string_view objectName) {
    World* world = World::CurrentOrNull();
    if (!world)
        return false;
    // Namesakes that are inactive or have nothing enabled to click are skipped, so a later one can
    // still be found. Each branch that acts returns at once, so the loop never continues through a
    // list that a handler may have changed.
    for (GameObject* go : world->Objects()) {
        if (!go->IsAlive() || !go->IsActiveInHierarchy() || go->Name() != objectName)
            continue;
        if (auto* button = go->GetComponent<Button>(); button && button->IsActiveAndEnabled())
            return button->Press();
        if (auto* toggle = go->GetComponent<Toggle>(); toggle && toggle->IsActiveAndEnabled()) {
            // A toggle that is not interactable ends the search with false; the click does not
            // move on to a later object of the same name.
            if (!toggle->IsInteractable())
                return false;
            toggle->SetIsOn(!toggle->IsOn());
            return true;
        }
        if (!HasHandler<IPointerClickHandler>(*go) && !HasHandler<IPointerDownHandler>(*go) &&
            !HasHandler<IPointerUpHandler>(*go))
            continue;
        // This event is separate from the pointers map, so the hover and press of real pointers
        // stay as they are.
        PointerEventData data;
        if (auto* rt = go->GetComponent<RectTransform>())
            data.position = data.pressPosition = rt->ScreenRect().Center();
        data.isPressed = data.isEligibleForClick = true;
        data.pointerPress = go;
        data.pointerEnter = go;
        ExecuteOn<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        ExecuteOn<IPointerUpHandler>(go, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        ExecuteOn<IPointerClickHandler>(go, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        return true;
    }
    return false;
}

} // namespace engine::ui
