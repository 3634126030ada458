#pragma once
// Private to engine/input: the one frame state that Input's statics read and sources feed.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

/// Edges of one digital input. Presses and releases between two samples are counted so that a
/// tap shorter than a frame still shows a down frame and then an up frame.
struct EdgeTracker {
    bool requested = false;
    bool held = false;
    bool down = false;
    bool up = false;
    int presses = 0;
    int releases = 0;
    bool releaseDeferred = false;

    void Press() {
        if (!requested)
            ++presses;
        requested = true;
    }
    void Release() {
        if (requested)
            ++releases;
        requested = false;
    }
    void Sample() {
        down = up = false;
        if (presses > 0) {
            down = !held;
            held = true;
            releaseDeferred = !requested;
        } else if (releaseDeferred || releases > 0 || (held && !requested)) {
            up = held;
            held = false;
            releaseDeferred = false;
        }
        presses = releases = 0;
    }
};

struct InputState {
    std::array<EdgeTracker, static_cast<size_t>(KeyCode::Count)> keys;
    std::array<EdgeTracker, 3> mouseButtons;
    std::map<std::string, EdgeTracker, std::less<>> virtualButtons;
    std::map<std::string, float, std::less<>> virtualAxes;
    /// Eased key axes, keyed by axis name.
    std::map<std::string, float, std::less<>> smoothedAxes;
    std::set<std::string, std::less<>> warnedNames;

    Vector2 mousePosition{0, 0};
    Vector2 mouseDelta{0, 0};
    Vector2 pendingMouseDelta{0, 0};
    Vector2 scroll{0, 0};
    Vector2 pendingScroll{0, 0};
    std::string text;
    std::string pendingText;
    std::vector<Touch> touches;
    std::vector<Touch> pendingTouches;
    bool isCloseRequested = false;

    std::function<bool(std::string_view)> widgetClickHandler;

    /// nullptr for KeyCode::None and anything out of range.
    EdgeTracker* Key(KeyCode key) {
        auto index = static_cast<size_t>(key);
        return key == KeyCode::None || index >= keys.size() ? nullptr : &keys[index];
    }
    /// nullptr for buttons other than 0, 1 and 2.
    EdgeTracker* MouseButton(int button) {
        return button < 0 || button >= static_cast<int>(mouseButtons.size())
                   ? nullptr
                   : &mouseButtons[static_cast<size_t>(button)];
    }

    void Reset() {
        auto handler = std::move(widgetClickHandler);
        *this = InputState{};
        widgetClickHandler = std::move(handler);
    }
};

InputState& State();

/// Folds what the sources fed since the last sample into the frame's values.
void SampleState(float unscaledDeltaTime);

} // namespace engine::detail
