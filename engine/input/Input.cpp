/*
 * Keeps one process-wide input state and answers the static input queries from it. Events collect
 * in pending fields, and `SampleState` turns them once a frame into held/down/up edges, deltas,
 * text, touches and eased key axes. Named queries look in a fixed table of keys and in the values
 * set by on-screen controls, then combine the two. A name found in neither place reads as zero or
 * false. The queries by name, key or mouse button first make sure the current world has an
 * `InputSystem`.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace detail {

// Built on first use and shared by all worlds, so held keys and on-screen values do not belong to
// any single world.
InputState& State() {
    static InputState state;
    return state;
}

namespace {
// Two keys per direction; either one is enough to drive it.
struct KeyAxis {
    std::string_view name;
    KeyCode positive, altPositive, negative, altNegative;
};
constexpr KeyAxis keyAxes[] = {
    {"Horizontal", KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow},
    {"Vertical", KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow},
};
// Keys ease toward their value at this rate (units per second), as a stick would.
constexpr float keyAxisRate = 3.0f;
constexpr float mouseAxisPerPixel = 0.1f;

// Indexes the array without a range check, so it is meant for keys from the tables here;
// `Input::GetKey` goes through the null-checked `Key` lookup instead.
bool Held(const InputState& s, KeyCode key) {
    return s.keys[static_cast<size_t>(key)].held;
}

// Two keys on one side count once and opposite sides cancel: D with the right arrow gives 1, D
// with A gives 0.
float RawKeyAxis(const InputState& s, const KeyAxis& axis) {
    float value = 0.0f;
    if (Held(s, axis.positive) || Held(s, axis.altPositive))
        value += 1.0f;
    if (Held(s, axis.negative) || Held(s, axis.altNegative))
        value -= 1.0f;
    return value;
}

const KeyAxis* FindKeyAxis(std::string_view name) {
    for (const KeyAxis& axis : keyAxes)
        if (axis.name == name)
            return &axis;
    return nullptr;
}

struct ButtonKey {
    std::string_view name;
    KeyCode key;
};
// The interact button has no key: with mouse and keyboard the game reads the left button itself.
constexpr ButtonKey buttonKeys[] = {
    {"Interact", KeyCode::None}, {"Debug Money", KeyCode::O}, {"Debug Experience", KeyCode::P}};

const ButtonKey* FindButton(std::string_view name) {
    for (const ButtonKey& button : buttonKeys)
        if (button.name == name)
            return &button;
    return nullptr;
}

// The look axes have no device source, but listing them lets a game read 0 without a warning
// before any on-screen control has set them.
bool IsKnownAxis(std::string_view name) {
    return FindKeyAxis(name) || name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel" ||
           name == "Look X" || name == "Look Y";
}

// The kind is part of the key, so an axis and a button with the same unknown name each get their
// own warning.
void WarnOnce(std::string_view kind, std::string_view name) {
    auto& warned = State().warnedNames;
    std::string key = std::string(kind) + ":" + std::string(name);
    if (warned.insert(key).second)
        Log::Warning("input: no {} named '{}'", kind, name);
}

float VirtualAxisValue(const InputState& s, std::string_view name) {
    auto it = s.virtualAxes.find(name);
    return it == s.virtualAxes.end() ? 0.0f : it->second;
}

// The device and an on-screen control can both feed an axis: the stronger one wins.
float Combine(float device, float onScreen) {
    // The values are compared by size, not added, and the winner keeps its sign: 0.4 from the
    // device and -0.7 on screen give -0.7. A tie goes to the device.
    return std::fabs(onScreen) > std::fabs(device) ? onScreen : device;
}

float DeviceAxis(const InputState& s, std::string_view name, bool raw) {
    if (const KeyAxis* axis = FindKeyAxis(name)) {
        if (raw)
            return RawKeyAxis(s, *axis);
        auto it = s.smoothedAxes.find(name);
        return it == s.smoothedAxes.end() ? 0.0f : it->second;
    }
    // At sensitivity 1, a motion of 20 pixels reads as 2.0. The wheel below is not scaled.
    float scale = mouseAxisPerPixel * Input::mouseSensitivity;
    if (name == "Mouse X")
        return s.mouseDelta.x * scale;
    if (name == "Mouse Y")
        return s.mouseDelta.y * scale;
    if (name == "Mouse ScrollWheel")
        return s.scroll.y;
    return 0.0f;
}

// Input is read through statics, so the world's input system must exist for edges to be derived
// each frame even when nothing asked for it explicitly.
void EnsureSystem() {
    if (World* world = World::CurrentOrNull())
        if (!world->FindSystem<InputSystem>())
            world->System<InputSystem>();
}
} // namespace

// Buttons and keys are sampled first because the axis easing at the end reads their new held
// flags. Virtual axes are left alone, which is why they persist between frames.
void SampleState(float dt) {
    InputState& s = State();
    for (auto& key : s.keys)
        key.Sample();
    for (auto& button : s.mouseButtons)
        button.Sample();
    for (auto& [name, button] : s.virtualButtons)
        button.Sample();
    // Taking the pending amount and zeroing it makes each motion count in exactly one frame.
    s.mouseDelta = s.pendingMouseDelta;
    s.pendingMouseDelta = {0, 0};
    s.scroll = s.pendingScroll;
    s.pendingScroll = {0, 0};
    s.text = std::move(s.pendingText);
    // A moved-from string has unspecified content, so it must be cleared before new text is
    // appended.
    s.pendingText.clear();

    // Touches: the latest phase per finger; fingers that ended last frame are gone now.
    std::vector<Touch> next;
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            Touch kept = t;
            kept.phase = TouchPhase::Stationary;
            kept.deltaPosition = {0, 0};
            next.push_back(kept);
        }
    for (const Touch& t : s.pendingTouches) {
        auto it = std::find_if(next.begin(), next.end(), [&](const Touch& n) { return n.fingerId == t.fingerId; });
        if (it == next.end()) {
            next.push_back(t);
        } else {
            // Summed before the newer touch overwrites the entry, so two moves of 3 and 2 pixels
            // in one frame report 5.
            Vector2 delta = it->deltaPosition + t.deltaPosition;
            bool began = it->phase == TouchPhase::Began;
            *it = t;
            it->deltaPosition = delta;
            // A finger that lands and moves within one frame still reports `Began`, otherwise code
            // waiting for that phase would miss the touch.
            if (began && t.phase == TouchPhase::Moved)
                it->phase = TouchPhase::Began;
        }
    }
    s.touches = std::move(next);
    s.pendingTouches.clear();

    for (const KeyAxis& axis : keyAxes) {
        float target = RawKeyAxis(s, axis);
        float& value = s.smoothedAxes[std::string(axis.name)];
        // Only a reversal snaps. At 0.6 with target -1 and a `dt` of 0.02, the value drops to 0
        // and then moves to -0.06; with the keys released the target is 0 and it eases down from
        // 0.6.
        if (target != 0.0f && value != 0.0f && Mathf::Sign(target) != Mathf::Sign(value))
            value = 0.0f;
        value = Mathf::MoveTowards(value, target, keyAxisRate * dt);
    }
}

} // namespace detail

using namespace detail;

float Input::GetAxis(std::string_view name) {
    EnsureSystem();
    if (!IsKnownAxis(name) && !State().virtualAxes.contains(name)) {
        WarnOnce("axis", name);
        return 0.0f;
    }
    return Combine(DeviceAxis(State(), name, false), VirtualAxisValue(State(), name));
}

// Only the key axes differ from `GetAxis`; mouse, wheel and on-screen values are the same in both.
float Input::GetAxisRaw(std::string_view name) {
    EnsureSystem();
    if (!IsKnownAxis(name) && !State().virtualAxes.contains(name)) {
        WarnOnce("axis", name);
        return 0.0f;
    }
    return Combine(DeviceAxis(State(), name, true), VirtualAxisValue(State(), name));
}

namespace {
// `edge` picks the flag to test, so the three button queries share one lookup. The on-screen
// button and the key are tested separately, and either is enough.
template <class F> bool ButtonQuery(std::string_view name, F&& edge) {
    detail::InputState& s = State();
    const auto* known = detail::FindButton(name);
    auto it = s.virtualButtons.find(name);
    if (!known && it == s.virtualButtons.end()) {
        detail::WarnOnce("button", name);
        return false;
    }
    if (it != s.virtualButtons.end() && edge(it->second))
        return true;
    // The `None` test keeps a button without a key from reading a slot of the key array.
    return known && known->key != KeyCode::None && edge(s.keys[static_cast<size_t>(known->key)]);
}
} // namespace

bool Input::GetButton(std::string_view name) {
    EnsureSystem();
    return ButtonQuery(name, [](const detail::EdgeTracker& e) { return e.held; });
}
bool Input::GetButtonDown(std::string_view name) {
    EnsureSystem();
    return ButtonQuery(name, [](const detail::EdgeTracker& e) { return e.down; });
}
bool Input::GetButtonUp(std::string_view name) {
    EnsureSystem();
    return ButtonQuery(name, [](const detail::EdgeTracker& e) { return e.up; });
}

// `Key` may return null, in which case this and the two edge queries below read false.
bool Input::GetKey(KeyCode key) {
    EnsureSystem();
    const auto* k = State().Key(key);
    return k && k->held;
}
bool Input::GetKeyDown(KeyCode key) {
    EnsureSystem();
    const auto* k = State().Key(key);
    return k && k->down;
}
bool Input::GetKeyUp(KeyCode key) {
    EnsureSystem();
    const auto* k = State().Key(key);
    return k && k->up;
}
bool Input::GetMouseButton(int button) {
    EnsureSystem();
    const auto* b = State().MouseButton(button);
    return b && b->held;
}
bool Input::GetMouseButtonDown(int button) {
    EnsureSystem();
    const auto* b = State().MouseButton(button);
    return b && b->down;
}
bool Input::GetMouseButtonUp(int button) {
    EnsureSystem();
    const auto* b = State().MouseButton(button);
    return b && b->up;
}

Vector2 Input::MousePosition() {
    return State().mousePosition;
}
Vector2 Input::MouseScrollDelta() {
    return State().scroll;
}
Vector2 Input::MouseDelta() {
    return State().mouseDelta;
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        return {};
    return State().touches[static_cast<size_t>(index)];
}
// Refers to the live state, whose text is replaced at the next sample; copy it to keep it longer.
const std::string& Input::InputString() {
    return State().text;
}

// The first call for a name also makes it known to `GetAxis`, even when the value is 0.
void Input::SetVirtualAxis(std::string_view name, float value) {
    EnsureSystem();
    auto it = State().virtualAxes.find(name);
    if (it == State().virtualAxes.end())
        State().virtualAxes.emplace(std::string(name), value);
    else
        it->second = value;
}

// The entry is created even for a release, so the name is known to the button queries before its
// first press.
void Input::SetVirtualButton(std::string_view name, bool held) {
    EnsureSystem();
    auto& buttons = State().virtualButtons;
    auto it = buttons.find(name);
    if (it == buttons.end())
        it = buttons.emplace(std::string(name), detail::EdgeTracker{}).first;
    if (held)
        it->second.Press();
    else
        it->second.Release();
}

void Input::SetWidgetClickHandler(std::function<bool(std::string_view)> handler) {
    State().widgetClickHandler = std::move(handler);
}
// Empty until a handler is installed; test it before calling, since calling an empty
// `std::function` throws.
const std::function<bool(std::string_view)>& Input::WidgetClickHandler() {
    return State().widgetClickHandler;
}

} // namespace engine
