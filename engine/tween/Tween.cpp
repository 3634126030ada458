/*
 * The handle methods look their record up by serial in the current world's manager on every call,
 * so copies of a handle act on the same record and records may move between calls. Setters write
 * straight into the record and return the handle for chaining, even when the change is refused.
 * Kill and IsComplete go to the manager instead, because ending a tween fires callbacks and its
 * outcome outlives the record.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

// Null for serial 0, without a world, or once the record is removed. Use the pointer at once:
// creating a tween can move the records.
detail::TweenSlot* Slot(uint64_t serial) {
    TweenManager* manager = serial ? TweenManager::Current() : nullptr;
    return manager ? manager->Find(serial) : nullptr;
}
} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto* slot = Slot(serial)) {
        slot->ease = ease;
        slot->hasEase = true;
    }
    return *this;
}

// Local time is position minus delay, so a change after the start would shift a running tween. A
// negative or NaN delay becomes 0.
Tween& Tween::SetDelay(float seconds) {
    if (auto* slot = Slot(serial); slot && !slot->started)
        slot->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* slot = Slot(serial); slot && !slot->finished) {
        // Any negative count means endless and is stored as -1; 0 becomes one play.
        slot->loops = loops < 0 ? -1 : std::max(loops, 1);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* slot = Slot(serial); slot && !slot->started && slot->kind != detail::TweenKind::Sequence)
        slot->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* slot = Slot(serial))
        slot->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (auto* slot = Slot(serial)) {
        slot->targetKey = target;
        slot->targetLife = target ? target->Life() : nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* slot = Slot(serial))
        slot->Extras().onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* slot = Slot(serial))
        slot->Extras().onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* slot = Slot(serial))
        slot->Extras().onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* slot = Slot(serial))
        slot->Extras().onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->Kill(serial, complete);
}

void Tween::Pause() const {
    if (auto* slot = Slot(serial))
        slot->paused = true;
}

void Tween::Play() const {
    if (auto* slot = Slot(serial))
        slot->paused = false;
}

// For an independent tween, completed is set before OnComplete fires and finished after it, so the
// tween already reads as inactive inside that callback.
bool Tween::IsActive() const {
    const auto* slot = Slot(serial);
    return slot && !slot->finished && !slot->completed;
}

bool Tween::IsPlaying() const {
    const auto* slot = Slot(serial);
    return slot && !slot->finished && !slot->completed && !slot->paused;
}

bool Tween::IsComplete() const {
    TweenManager* manager = serial ? TweenManager::Current() : nullptr;
    return manager && manager->WasCompleted(serial);
}

float Tween::Duration() const {
    const auto* slot = Slot(serial);
    // Until a speed-based tween starts, this field holds units per second, not seconds.
    if (!slot || (slot->speedBased && !slot->started))
        return 0.0f;
    return slot->duration;
}

float Tween::Elapsed() const {
    const auto* slot = Slot(serial);
    if (!slot)
        return 0.0f;
    // position includes the delay: delay 0.5 and position 2 give 1.5.
    return static_cast<float>(std::max(0.0, slot->position - slot->delay));
}

} // namespace engine
