/*
 * Drives independent tweens through their life once per frame and finds records by serial. Advance
 * first removes finished records, then moves each remaining one: it starts the tween once its
 * delay has passed, plays it with Goto and ends it with CompleteAndFinish. Ending only marks a
 * record as finished, so indices and extras blocks stay valid while callbacks run. Callbacks can
 * still append records and so move the vector's storage, which is why code here looks a record up
 * again, by serial or index, after a call that may run them. Sequence children are passed over,
 * since their sequence plays them.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using detail::TweenExtras;
using detail::TweenKind;
using detail::TweenSlot;

namespace {
// Process-wide, so a handle kept from an earlier world never matches a tween of a later one.
uint64_t nextSerial = 1;
} // namespace

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
double TweenSlot::Total() const {
    if (IsInfinite())
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

// Remembers the first serial this manager can hand out, the base for indexing completedSerials.
TweenManager::TweenManager() : firstSerial(nextSerial) {}
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    World* world = World::CurrentOrNull();
    return world ? &world->Tweens() : nullptr;
}

// --- Records --------------------------------------------------------------------------------

TweenSlot& TweenManager::Create(TweenKind kind) {
    // The reference holds only until the next Create, which may reallocate the vector.
    TweenSlot& slot = slots.emplace_back();
    slot.serial = nextSerial++;
    slot.kind = kind;
    slot.createdFrame = Time::frameCount;
    // Layout and playback dereference a sequence's extras without a check, so the block must exist
    // from the start.
    if (kind == TweenKind::Sequence) {
        slot.ease = Ease::Linear;
        slot.Extras();
    }
    return slot;
}

TweenSlot* TweenManager::Find(uint64_t serial) {
    return const_cast<TweenSlot*>(static_cast<const TweenManager*>(this)->Find(serial));
}

const TweenSlot* TweenManager::Find(uint64_t serial) const {
    if (serial == 0)
        return nullptr;
    // Playing one tween looks it up many times in a row; the hint saves the search.
    if (findHint < slots.size() && slots[findHint].serial == serial)
        return &slots[findHint];
    // Records are appended in serial order and removed without reordering, so they stay sorted.
    auto it = std::lower_bound(slots.begin(), slots.end(), serial,
                               [](const TweenSlot& slot, uint64_t s) { return slot.serial < s; });
    // lower_bound gives the first serial not below the one sought: among 3, 5 and 9, a search for
    // 6 lands on 9, so equality must be tested.
    if (it == slots.end() || it->serial != serial)
        return nullptr;
    // The hint may go stale when records are removed; it is checked against size and serial before
    // use.
    findHint = static_cast<size_t>(it - slots.begin());
    return &*it;
}

bool TweenManager::IsInPlay(uint64_t serial) const {
    const TweenSlot* slot = Find(serial);
    return slot && !slot->finished;
}

bool TweenManager::WasCompleted(uint64_t serial) const {
    if (const TweenSlot* slot = Find(serial))
        return slot->completed;
    // An earlier manager's serial would wrap around in the unsigned subtraction below.
    if (serial < firstSerial)
        return false;
    uint64_t index = serial - firstSerial;
    return index < completedSerials.size() && completedSerials[index];
}

// Compacts in place and keeps the order, which the binary search in Find depends on. A tween
// killed without completing leaves no mark, so it later reads as not completed.
void TweenManager::RemoveFinished() {
    size_t kept = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        TweenSlot& slot = slots[i];
        if (slot.finished) {
            if (slot.completed) {
                // With firstSerial 10, serial 13 maps to index 3; the entries added in between
                // start as false.
                uint64_t index = slot.serial - firstSerial;
                if (completedSerials.size() <= index)
                    completedSerials.resize(index + 1, false);
                completedSerials[index] = true;
            }
            continue;
        }
        if (kept != i)
            slots[kept] = std::move(slot);
        ++kept;
    }
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
}

bool TweenManager::TargetsAlive(const TweenSlot& slot) const {
    if (slot.targetLife && !slot.targetLife->alive)
        return false;
    return !slot.transform.LifeHandle() || slot.transform.IsAlive();
}

// --- Frame ----------------------------------------------------------------------------------

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    // This moves records, so it must come before the count and any reference are taken.
    RemoveFinished();
    const int64_t frame = Time::frameCount;
    // Tweens created by callbacks below are appended past `count` and wait for the next frame anyway.
    const size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& slot = slots[i];
        if (slot.finished || slot.parent != 0 || slot.createdFrame == frame)
            continue;
        const uint64_t serial = slot.serial;
        // Tested before the pause check, so a paused tween is dropped too when its target dies.
        if (!TargetsAlive(slot)) {
            Drop(serial);
            continue;
        }
        if (slot.paused)
            continue;
        const float delta = slot.unscaled ? unscaledDeltaTime : deltaTime;
        if (!(delta > 0.0f))
            continue;
        double position = slot.position + delta;
        // Start must come before Total, because it turns a speed-based duration into seconds. It
        // may also run callbacks that move the records, so slot is not used after it.
        if (!slot.started && position >= slot.delay && !Start(serial))
            continue;
        // Frame deltas summed in double land a hair short of round durations (30 x 1/60).
        const double total = slots[i].Total();
        const bool done = position + 1e-6 >= total;
        // Snapping to the total makes the last step land exactly on the end; time beyond it is
        // discarded.
        if (done)
            position = total;
        if (!Goto(serial, position))
            continue;
        if (done)
            CompleteAndFinish(serial);
    }
}

// Destroys records at once instead of marking them, so it must not be called from a tween
// callback, whose function lives in a record's extras.
void TweenManager::KillAll() {
    slots.clear();
}

int TweenManager::KillAllTweens(bool complete) {
    int killed = 0;
    // Tweens created by the callbacks lie past this count and survive.
    const size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenSlot& slot = slots[i];
        if (slot.finished || slot.parent != 0)
            continue;
        if (!TargetsAlive(slot)) {
            Drop(slot.serial);
            continue;
        }
        Kill(slot.serial, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target)
        return 0;
    int killed = 0;
    // Tweens started by the kill's own callbacks on the same target are not this call's business.
    const size_t count = slots.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenSlot& slot = slots[i];
        if (slot.finished || slot.parent != 0 || slot.targetKey != target || !TargetsAlive(slot))
            continue;
        Kill(slot.serial, complete);
        ++killed;
    }
    return killed;
}

// An address match is not enough: a new object may occupy a destroyed one's address, so the
// recorded life must still be alive.
bool TweenManager::IsTweening(const Object* target) const {
    if (!target)
        return false;
    // The target pointer may dangle once destroyed: compare it, never dereference it.
    for (const TweenSlot& slot : slots)
        if (!slot.finished && slot.parent == 0 && slot.targetKey == target && slot.targetLife && TargetsAlive(slot))
            return true;
    return false;
}

// Paused and delayed tweens count; those whose target died do not, even before Advance drops them.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [this](const TweenSlot& slot) {
        return !slot.finished && slot.parent == 0 && TargetsAlive(slot);
    }));
}

// --- Ending ---------------------------------------------------------------------------------

void TweenManager::Fire(uint64_t serial, std::function<void()> TweenExtras::*callback) {
    TweenSlot* slot = Find(serial);
    if (!slot || !slot->extras)
        return;
    // The extras block keeps its address while records move, and is freed only at the next Advance.
    TweenExtras* extras = slot->extras.get();
    if (extras->*callback)
        (extras->*callback)();
}

// Marking the record first makes a nested Kill from OnKill return early, so a tween ends once. A
// sequence's children end before its own OnKill fires.
void TweenManager::Finish(uint64_t serial, bool fireKill) {
    TweenSlot* slot = Find(serial);
    if (!slot || slot->finished)
        return;
    slot->finished = true;
    if (slot->kind == TweenKind::Sequence) {
        // A child's OnKill may create tweens and move slot, so the loop goes through the extras
        // block, which stays put.
        TweenExtras* extras = slot->extras.get();
        for (size_t k = 0; k < extras->children.size(); ++k)
            Finish(extras->children[k].serial, fireKill);
    }
    if (fireKill)
        Fire(serial, &TweenExtras::onKill);
}

void TweenManager::Drop(uint64_t serial) {
    Finish(serial, false);
}

void TweenManager::CompleteAndFinish(uint64_t serial) {
    TweenSlot* slot = Find(serial);
    if (!slot || slot->finished)
        return;
    // A sequence child may already have been completed, and its OnComplete fired, by the Goto in
    // Kill; this keeps it from firing twice.
    if (!slot->completed) {
        slot->completed = true;
        Fire(serial, &TweenExtras::onComplete);
    }
    Finish(serial, true);
}

void TweenManager::Kill(uint64_t serial, bool complete) {
    TweenSlot* slot = Find(serial);
    if (!slot || slot->finished)
        return;
    if (!complete) {
        Finish(serial, true);
        return;
    }
    if (!TargetsAlive(*slot)) {
        Drop(serial);
        return;
    }
    // A tween still waiting out its delay is started first, so its start values are captured and
    // OnStart precedes OnComplete.
    if (!slot->started && !Start(serial))
        return;
    slot = Find(serial);
    if (slot->IsInfinite()) {
        // An endless tween completes at the end of the loop it is in.
        const double local = std::max(0.0, slot->position - slot->delay);
        // Duration 2 at local time 5 is in loop 2, counted from 0, so loops becomes 3 and the end
        // lies at 6 seconds.
        const double loop = slot->duration > 0.0f ? std::floor(local / slot->duration) : 0.0;
        slot->loops = static_cast<int>(std::min(loop + 1.0, double(std::numeric_limits<int>::max())));
    }
    if (!Goto(serial, slot->Total()))
        return;
    CompleteAndFinish(serial);
}

} // namespace engine
