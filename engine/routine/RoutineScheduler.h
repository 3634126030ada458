/*
 * Holds started routines as shared records and hands out weak handles to them. The scheduler owns
 * each record's coroutine frame and destroys it on finishing, while the record's flags tell
 * whether that may happen now or must wait.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

struct RoutineRecord {
    Routine::Handle root;
    Ref<Component> owner;
    // Compared by address in StopAllOf, not dereferenced.
    const Component* ownerKey = nullptr;
    // True while the coroutine is on the call stack, when its frame must not be destroyed.
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

/// Keeps the started routines and resumes them in the frame's routine and end-of-frame phases.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    void StopAll();

    /// Phase 5.
    void ResumeFrame();
    /// Phase 10.
    void ResumeEndOfFrame();
    size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineRecord>& record);
    void Finish(RoutineRecord& record);
    void Prune();
    static Routine::Handle Leaf(Routine::Handle root);

    std::vector<std::shared_ptr<RoutineRecord>> records;
};

} // namespace engine
