#pragma once
#include "engine/tween/TweenSlot.h"

#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// Owns and advances every tween of a world (frame phase 6). Tweens live in one vector in creation order,
/// so later tweens write after earlier ones and handles find theirs by serial.
///
/// Re-entrancy: callbacks may create, kill or complete tweens and destroy objects; records are only
/// removed at the start of the next Advance, never while a callback runs.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The current world's manager; nullptr when no world exists.
    static TweenManager* Current();

    /// Tweens created in this frame wait for the next one; a zero delta (time scale 0) moves nothing.
    void Advance(float deltaTime, float unscaledDeltaTime);
    /// World teardown: drops every tween without callbacks.
    void KillAll();

    /// Kills every tween in play (callbacks fire as for Tween::Kill). Returns how many.
    int KillAllTweens(bool complete);
    /// Independent tweens and sequences only (not sequence children), alive targets only.
    int KillByTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    size_t ActiveCount() const;

    // Used by the handles and factories.
    detail::TweenSlot& Create(detail::TweenKind kind);
    detail::TweenSlot* Find(uint64_t serial);
    const detail::TweenSlot* Find(uint64_t serial) const;
    void Kill(uint64_t serial, bool complete);
    bool WasCompleted(uint64_t serial) const;
    /// Lays `child` on the sequence's timeline at `start` (or after the end / with the last append).
    enum class Placement { Append, Join, Insert };
    void AddToSequence(uint64_t sequence, uint64_t child, Placement placement, double start);
    void AddCallback(uint64_t sequence, double at, bool append, std::function<void()> callback);
    void AddInterval(uint64_t sequence, double seconds, bool prepend);

private:
    void RemoveFinished();
    bool TargetsAlive(const detail::TweenSlot& slot) const;
    /// Captures start values, fixes a speed-based duration, fires OnStart. False if it left play.
    bool Start(uint64_t serial);
    void CaptureStart(detail::TweenSlot& slot);
    float Distance(const detail::TweenSlot& slot) const;
    /// Plays the tween to local time `position` (delay included). False if it left play meanwhile.
    bool Goto(uint64_t serial, double position);
    /// Where a position falls: the loop and the raw progress within it.
    struct Place {
        bool isInPlay = true;
        int loop = 0;
        double fraction = 0.0;
    };
    /// Drops a tween whose target died, waits out the delay, starts it, records the position. The record to
    /// play, or nullptr when there is nothing to play now (`isInPlay` false when it left play).
    detail::TweenSlot* Reach(uint64_t serial, double position, Place& place);
    /// Inside a sequence the end can be reached, left (rewinds, yoyo) and reached again.
    struct ChildEnd {
        bool isChild;
        bool wasComplete;
        bool isAtEnd;
    };
    ChildEnd NoteChildEnd(detail::TweenSlot& slot, double position);
    /// OnUpdate, then a child's OnComplete when it has just reached its end. False if it left play.
    bool FinishStep(uint64_t serial, ChildEnd end);
    bool GotoTween(uint64_t serial, double position);
    bool GotoSequence(uint64_t serial, double position);
    bool MoveTimeline(uint64_t serial, double to, bool fireCallbacks);
    void Apply(detail::TweenSlot& slot, float eased);
    void CompleteAndFinish(uint64_t serial);
    void Finish(uint64_t serial, bool fireKill);
    void Drop(uint64_t serial);
    void Fire(uint64_t serial, std::function<void()> detail::TweenExtras::*callback);
    bool IsInPlay(uint64_t serial) const;
    bool CanAdopt(const detail::TweenSlot& sequence, uint64_t child) const;

    std::vector<detail::TweenSlot> slots;
    /// Outcome of tweens already removed, by serial - firstSerial, so IsComplete stays true afterwards.
    std::vector<bool> completedSerials;
    uint64_t firstSerial;
    mutable size_t findHint = 0;
};

} // namespace engine
