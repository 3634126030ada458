#pragma once
#include "engine/core/WorldSystem.h"

#include <memory>
#include <vector>

namespace engine {

class InputSource;

/// Samples the input sources at the start of every frame (phase 1) into what `Input` reports.
/// Creating it clears the input state, so every world starts with nothing pressed.
class InputSystem : public WorldSystem {
public:
    InputSystem();
    ~InputSystem() override;

    int Order() const override { return -1000; }
    void SampleInput() override;

    /// Replaces every source with this one (nullptr: none, only on-screen controls).
    void SetSource(std::unique_ptr<InputSource> source);
    /// Sources are sampled in the order they were added.
    void AddSource(std::unique_ptr<InputSource> source);
    /// The user asked to close the window (sticky).
    bool IsCloseRequested() const;

private:
    std::vector<std::unique_ptr<InputSource>> sources;
};

} // namespace engine
