/*
 * Forwards each building step to the current TweenManager, identifying the sequence by its serial;
 * no timeline is kept here. With a zero serial or no current manager a step does nothing, and it
 * still returns the sequence so that chained calls go on working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
    // The serial is tested first, so an empty sequence never asks for the manager.
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddToSequence(serial, tween.Serial(), TweenManager::Placement::Append, 0.0);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddToSequence(serial, tween.Serial(), TweenManager::Placement::Join, 0.0);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddToSequence(serial, tween.Serial(), TweenManager::Placement::Insert, atTime);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The true flag marks an append, so the time passed is just 0.0.
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddCallback(serial, 0.0, true, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    // The callback is moved only if a manager exists; otherwise it is destroyed on return without
    // being called.
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddCallback(serial, atTime, false, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddInterval(serial, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // The flag alone separates this from AppendInterval.
    if (TweenManager* manager = serial ? TweenManager::Current() : nullptr)
        manager->AddInterval(serial, seconds, true);
    return *this;
}

} // namespace engine
