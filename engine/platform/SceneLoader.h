#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/platform/AsyncOperation.h"

#include <memory>
#include <vector>

namespace engine {

/// Background scene loading on top of the world's synchronous scene builds.
///
/// Contract: a load reaches 0.9 progress over `kLoadFrames` frame boundaries and holds there while its
/// activation is not allowed. At the first frame boundary (the input phase of a frame) at which it is
/// at 0.9 and allowed, the world switches scenes: the old scene's objects go, persistent ones stay,
/// every creation hook of the new scene runs; then progress is 1, `IsDone` is true and `OnCompleted`
/// is raised. At most one switch happens per frame boundary, in the order the loads were asked for.
class SceneLoader : public WorldSystem {
public:
    static constexpr int kLoadFrames = 3;

    /// Starts loading in the current world. An unknown build index logs an error and gives an operation
    /// that is done and failed, so a polling caller ends instead of waiting forever.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    std::shared_ptr<AsyncOperation> Begin(int buildIndex);
    bool IsLoading() const { return !pending.empty(); }

    /// Runs first among the input-phase systems so the switch precedes everything else in the frame.
    int Order() const override { return -1000; }
    void SampleInput() override;

private:
    std::vector<std::shared_ptr<AsyncOperation>> pending;
};

} // namespace engine
