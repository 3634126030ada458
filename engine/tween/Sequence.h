#pragma once
#include "engine/tween/Tween.h"

namespace engine {

/// A handle to a timeline of tweens, callbacks and intervals; usable wherever a Tween is.
///
/// Children are removed from independent play and laid on the timeline: Append places after the current
/// end, Join at the start of the last appended, Insert at an absolute time. Callbacks fire once when the
/// timeline passes them (also when the sequence is completed by Kill(true)). The sequence's own ease, if
/// set, maps the whole timeline; otherwise it plays linearly. The timeline is frozen once the sequence has
/// started: later additions are refused with a warning, as are tweens already started or in a sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(uint64_t serial) : Tween(serial) {}

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    /// atTime in seconds from the timeline's start.
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    /// Shifts everything already laid out later by `seconds`.
    Sequence& PrependInterval(float seconds);

    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
    Sequence& SetUpdate(bool unscaledTime) { return Self(Tween::SetUpdate(unscaledTime)); }
    Sequence& SetTarget(const Object* target) { return Self(Tween::SetTarget(target)); }
    Sequence& OnStart(std::function<void()> callback) { return Self(Tween::OnStart(std::move(callback))); }
    Sequence& OnUpdate(std::function<void()> callback) { return Self(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(std::function<void()> callback) { return Self(Tween::OnComplete(std::move(callback))); }
    Sequence& OnKill(std::function<void()> callback) { return Self(Tween::OnKill(std::move(callback))); }

private:
    Sequence& Self(Tween&) { return *this; }
};

} // namespace engine
