#pragma once
#include "engine/core/Event.h"

#include <string>

namespace engine {

class SceneLoader;

/// A scene load running over several frames. Shared between the loader and whoever asked for it;
/// holding it keeps only the report alive, never the scene.
class AsyncOperation {
public:
    explicit AsyncOperation(int buildIndex) : buildIndex(buildIndex) {}
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    /// While false the load stops at 0.9 progress and the old scene stays; set it true to let the
    /// switch happen at the next frame boundary.
    bool allowSceneActivation = true;

    /// 0 to 0.9 while loading or held, 1 once the new scene is active.
    float Progress() const { return progress; }
    /// True once the new scene is active, or at once for a load that cannot happen (see `HasFailed`).
    bool IsDone() const { return isDone; }
    bool HasFailed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    int BuildIndex() const { return buildIndex; }

    /// Raised once, right after the new scene's creation hooks have run.
    Event<AsyncOperation&> OnCompleted;

private:
    friend class SceneLoader;
    int buildIndex;
    int framesLoaded = 0;
    float progress = 0.0f;
    bool isDone = false;
    std::string error;
};

} // namespace engine
