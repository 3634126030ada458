#pragma once
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;

/// A copyable handle to a tween in the current world's tween manager. An empty or stale handle is safe
/// to call: setters do nothing and queries report an inactive tween.
///
/// Timing contract: a tween created during a frame first advances in the next frame's tween phase, so a
/// 0.5 s tween created at dt 0.25 completes two frames later. Start values are captured when the tween
/// actually starts (after its delay). Settings take effect when changed before the tween starts (or,
/// for a sequence child, before it is added to its sequence).
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t serial) : serial(serial) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// loops = total plays, -1 infinite.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The duration argument becomes units per second (distance / speed, computed when the tween starts;
    /// degrees for rotations, the absolute difference for floats).
    Tween& SetSpeedBased(bool speedBased = true);
    /// True: advances by unscaled time, so it keeps moving while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    /// The object this tween belongs to (transform tweens default to their transform): it dies silently
    /// with it, and Tweens::Kill / IsTweening find it by it. nullptr detaches it from any object.
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> callback);
    /// After the values are set, every time the tween advances.
    Tween& OnUpdate(std::function<void()> callback);
    /// Once, after the last loop (or when completed by Complete / Kill(true)).
    Tween& OnComplete(std::function<void()> callback);
    /// When the tween leaves play: killed, or done after OnComplete. Never when it dies with its target.
    Tween& OnKill(std::function<void()> callback);

    /// complete = jump to the end values and fire OnComplete first.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    /// Exists, not killed, not completed.
    bool IsActive() const;
    /// Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    /// Played to its end (also after it has left play).
    bool IsComplete() const;
    /// Seconds of one play (a sequence: its timeline); a speed-based tween knows it once started.
    float Duration() const;
    /// Seconds played since it started, delay excluded, across loops.
    float Elapsed() const;

    bool IsValid() const { return serial != 0; }
    uint64_t Serial() const { return serial; }
    bool operator==(const Tween& other) const { return serial == other.serial; }

protected:
    uint64_t serial = 0;
};

} // namespace engine
