/*
 * Runs coroutine routines across frames. Start runs a routine to its first wait; each phase then
 * resumes the innermost child of the routines whose wait is over, and destroys those it finds
 * stopped or without an owner. The frame of a running routine must not be destroyed, so stopping
 * one sets a flag that Resume acts on once control returns. Finished records stay in the list
 * until Prune, which runs at the end of a phase or of StopAll.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Float frame times summed in double land a hair short of round numbers (60 x 1/60).
constexpr double kTimeEpsilon = 1e-6;

// A frame wait begun in frame 7 is due from frame 8. The epsilon lets a clock at 0.9999997 meet a
// due time of 1.0.
bool IsDue(const RoutineWait& wait) {
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return Time::frameCount > wait.sinceFrame;
    case RoutineWait::Kind::Seconds:
        return Time::frameCount > wait.sinceFrame && Time::time + kTimeEpsilon >= wait.dueTime;
    case RoutineWait::Kind::RealtimeSeconds:
        return Time::frameCount > wait.sinceFrame && Time::unscaledTime + kTimeEpsilon >= wait.dueTime;
    // The frame test comes first, so the condition isn't called again in the frame where WaitUntil
    // already tested it.
    case RoutineWait::Kind::Condition: return Time::frameCount > wait.sinceFrame && wait.condition && wait.condition();
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::Child: return false;
    }
    return false;
}
} // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Only the innermost coroutine holds a wait that the phases can end; its ancestors hold a Child
// wait.
Routine::Handle RoutineScheduler::Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->root = routine.Release();
    record->owner = Ref<Component>(&owner);
    record->ownerKey = &owner;
    // Set before the first resume, since nested routines copy this pointer from their parent.
    record->root.promise().record = record.get();
    records.push_back(record);
    Resume(record);
    return RoutineHandle(record);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRecord>& record) {
    Routine::Handle leaf = Leaf(record->root);
    record->running = true;
    leaf.resume();
    record->running = false;
    // A finished child passes control straight to its parent, so one resume can run all the way up
    // to the root; hence the root is tested and not the leaf.
    if (record->root.done() || record->stopRequested) Finish(*record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    // Set before the frame is destroyed, so a destructor in it that stops this routine again
    // returns early.
    record.finished = true;
    if (record.root) {
        // Destroying the root destroys nested children: their owners live in its frame.
        auto root = std::exchange(record.root, nullptr);
        root.destroy();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto record = handle.Record().lock();
    if (!record || record->finished) return;
    if (record->running)
        record->stopRequested = true;
    else
        Finish(*record);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& record : std::vector(records)) {
        if (record->finished || record->ownerKey != &owner) continue;
        if (record->running)
            record->stopRequested = true;
        else
            Finish(*record);
    }
}

void RoutineScheduler::StopAll() {
    for (auto& record : std::vector(records)) {
        if (record->finished) continue;
        if (record->running)
            record->stopRequested = true;
        else
            Finish(*record);
    }
    Prune();
}

void RoutineScheduler::ResumeFrame() {
    // The copy stays valid when a resumed routine starts another and grows the list. The newcomer
    // has already run to its first wait and is left for a later pass.
    auto snapshot = records;
    for (auto& record : snapshot) {
        if (record->finished) continue;
        if (record->stopRequested || !record->owner) {
            Finish(*record);
            continue;
        }
        if (IsDue(Leaf(record->root).promise().wait)) Resume(record);
    }
    Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Collected first, so a routine that waits for the end of the frame again isn't resumed twice
    // in one pass.
    std::vector<std::shared_ptr<RoutineRecord>> due;
    for (auto& record : records)
        if (!record->finished && Leaf(record->root).promise().wait.kind == RoutineWait::Kind::EndOfFrame)
            due.push_back(record);
    for (auto& record : due) {
        if (record->finished) continue;
        if (record->stopRequested || !record->owner) {
            Finish(*record);
            continue;
        }
        Resume(record);
    }
    Prune();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [](auto& r) { return !r->finished; }));
}

void RoutineScheduler::Prune() {
    records.erase(std::remove_if(records.begin(), records.end(), [](auto& r) { return r->finished; }), records.end());
}

} // namespace engine
