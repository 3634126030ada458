/*
 * Queues scene loads and advances them at each SampleInput call, until an allowed one makes the
 * world switch scenes. Begin puts an operation in pending, and callers follow the shared object
 * they got back; a build index without a scene gives a finished, failed operation that is not
 * queued.
 */
#include "engine/platform/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
    return World::Current().System<SceneLoader>().Begin(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneLoader::Begin(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>(buildIndex);
    if (!World::HasScene(buildIndex)) {
        operation->error = "no scene with build index " + std::to_string(buildIndex);
        operation->isDone = true;
        Log::Error("LoadSceneAsync: {}", operation->error);
        return operation;
    }
    pending.push_back(operation);
    return operation;
}

void SceneLoader::SampleInput() {
    if (pending.empty())
        return;
    // A switch runs creation hooks that may ask for further loads; they join the list for later frames.
    auto snapshot = pending;
    bool switched = false;
    for (auto& operation : snapshot) {
        if (operation->progress < 0.9f) {
            ++operation->framesLoaded;
            // With 3 load frames, progress reads 0.3, 0.6 and 0.9, so the earliest switch comes at
            // the fourth call.
            operation->progress = 0.9f * std::min(1.0f, float(operation->framesLoaded) / float(kLoadFrames));
            continue;
        }
        if (switched || !operation->allowSceneActivation)
            continue;
        switched = true;
        // Removed before LoadScene, so creation hooks no longer see this load as pending; snapshot
        // keeps the object alive.
        std::erase(pending, operation);
        if (!World::Current().LoadScene(operation->buildIndex)) {
            operation->error = "scene " + std::to_string(operation->buildIndex) + " could not be loaded";
            operation->isDone = true;
            continue;
        }
        operation->progress = 1.0f;
        operation->isDone = true;
        operation->OnCompleted.Raise(*operation);
    }
}

} // namespace engine
