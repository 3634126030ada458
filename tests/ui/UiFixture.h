#pragma once
// Small builders for widget trees on a 1280x720 screen with one canvas unit per pixel.
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace ui_fixture {

using namespace engine;
using namespace engine::ui;

inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->referenceResolution = {0, 0};
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

/// A camera at `cameraPosition` looking along +Z, for world-space canvases.
inline Camera* MakeCamera(Vector3 cameraPosition) {
    Screen::width = 1280;
    Screen::height = 720;
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform().SetPosition(cameraPosition);
    return go->AddComponent<Camera>();
}

/// A world-space canvas at the origin of `size` canvas units (100 to a world unit), turned by `euler`.
inline Canvas* MakeWorldCanvas(const std::string& name, Vector2 size, Vector3 euler = {0, 0, 0}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetEulerAngles(euler);
    go->AddComponent<RectTransform>()->sizeDelta = size;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    return canvas;
}

/// A widget with point anchors at `anchor` (pivot there too), offset by `position`, of `size`.
inline RectTransform* MakeRect(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                               Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

inline Image* MakeImage(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                        Vector2 anchor = {0, 0}) {
    return MakeRect(name, parent, anchor, position, size)->GetGameObject().AddComponent<Image>();
}

inline Button* MakeButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    Image* image = MakeImage(name, parent, position, size);
    return image->GetGameObject().AddComponent<Button>();
}

inline EventSystem::PointerSample Press(Vector2 p) {
    return {EventSystem::MousePointer, p, true, true, false, {}};
}
inline EventSystem::PointerSample Hold(Vector2 p) {
    return {EventSystem::MousePointer, p, false, true, false, {}};
}
inline EventSystem::PointerSample Release(Vector2 p) {
    return {EventSystem::MousePointer, p, false, false, true, {}};
}

/// Press and release at one point in consecutive frames' worth of samples.
inline void Click(Vector2 p) {
    auto& events = EventSystem::Current();
    events.Process({Press(p)});
    events.Process({Release(p)});
}

} // namespace ui_fixture
