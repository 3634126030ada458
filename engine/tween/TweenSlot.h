#pragma once
// The manager's per-tween record. Internal to the tween module: game code uses Tween, Sequence and Tweens.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class Transform;

namespace detail {

enum class TweenKind : uint8_t {
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Jump,
    LocalJump,
    Rotation,
    LocalRotation,
    EulerRotation,
    LocalEulerRotation,
    Scale,
    Float,
    Vector2,
    Vector3,
    Color,
    Sequence,
};

template <class V> struct Accessor {
    std::function<V()> get;
    std::function<void(V)> set;
};

struct SequenceChild {
    uint64_t serial;
    double start;
    /// Delay plus every loop, fixed when the child was laid on the timeline.
    double length;
};

struct SequenceCallback {
    double at;
    std::function<void()> callback;
    bool passed = false;
};

/// Kept out of line so the hot record stays small, and so callbacks keep their address while the
/// record vector grows under them.
struct TweenExtras {
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::variant<std::monostate, Accessor<float>, Accessor<engine::Vector2>, Accessor<engine::Vector3>,
                 Accessor<engine::Color>>
        accessor;
    std::vector<SequenceChild> children;
    std::vector<SequenceCallback> callbacks;
    double lastAppendStart = 0.0;
    double timeline = 0.0;
    int loopIndex = 0;
};

struct TweenSlot {
    uint64_t serial = 0;
    int64_t createdFrame = 0;
    TweenKind kind = TweenKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint8_t axis = 0;
    bool hasEase = false;
    bool speedBased = false;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    /// Reached the end of its last loop.
    bool completed = false;
    /// Out of play (completed at top level, killed, or gone with its target); removed at the next advance.
    bool finished = false;
    int loops = 1;
    int jumps = 1;
    float delay = 0.0f;
    /// Seconds of one play; for a speed-based tween, the speed until it starts.
    float duration = 0.0f;
    float power = 0.0f;
    /// Local time since the tween began, delay and every loop included.
    double position = 0.0;
    uint64_t parent = 0;
    Vector4 from{0.0f}, to{0.0f};
    Quaternion rotationFrom{1, 0, 0, 0}, rotationTo{1, 0, 0, 0};
    Ref<Transform> transform;
    const Object* targetKey = nullptr;
    std::shared_ptr<LifeFlag> targetLife;
    std::unique_ptr<TweenExtras> extras;

    TweenExtras& Extras() {
        if (!extras)
            extras = std::make_unique<TweenExtras>();
        return *extras;
    }
    bool IsInfinite() const { return loops < 0; }
    /// Delay plus every loop; infinite for endless loops.
    double Total() const;
};

} // namespace detail
} // namespace engine
