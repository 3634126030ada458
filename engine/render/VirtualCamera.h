#pragma once
#include "engine/core/Component.h"

namespace engine {

/// A place the view can be taken from. The main camera shows the live one: the highest priority
/// among those enabled on active objects; on a tie, the one enabled most recently.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Vertical, degrees; tween it to zoom.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    /// nullptr when no virtual camera is active.
    static VirtualCamera* Live();
    /// Bumped each time this camera becomes enabled, to break ties.
    uint64_t ActivationStamp() const { return activationStamp; }

protected:
    void OnEnable() override;

private:
    uint64_t activationStamp = 0;
    static inline uint64_t nextStamp = 1;
};

} // namespace engine
