#pragma once
#include <cstdint>

namespace engine {

/// The frame clock. The world writes it at the start of every frame; game code reads it and may
/// set `timeScale`. Headless runs step with a fixed dt, so nothing here reads the wall clock.
struct Time {
    /// Seconds of this frame, scaled by `timeScale`.
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    /// Multiplies every scaled delta from the next frame on; 0 pauses.
    static inline float timeScale = 1.0f;
    /// Scaled seconds since the world began.
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    /// Frames begun since the world began (the first frame is 1).
    static inline int64_t frameCount = 0;
    /// The physics step, in scaled seconds.
    static inline float fixedDeltaTime = 0.02f;
    /// Frames per second the window loop aims for; -1 = as fast as allowed.
    static inline int targetFrameRate = -1;
    /// Vertical blanks to wait per frame (0 = vertical sync off).
    static inline int vSyncCount = 1;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
        fixedDeltaTime = 0.02f;
        targetFrameRate = -1;
        vSyncCount = 1;
    }
};

} // namespace engine
