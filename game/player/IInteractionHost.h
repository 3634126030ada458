#pragma once
#include <string>

class IPlayerHands;

namespace engine {
class Camera;
} // namespace engine

/// What the player's interaction reads of the controller it belongs to: the hands, the view's camera, the reach
/// and the control mode. The controller implements it, so that its interaction need not know the controller.
class IInteractionHost {
public:
    virtual ~IInteractionHost() = default;

    virtual IPlayerHands& Hands() = 0;
    /// The main camera, looked up again while there is none (reported once); null then.
    virtual engine::Camera* MainCamera() = 0;
    /// Logs a scene fault once per kind, so a broken scene reports itself without flooding the log.
    virtual void WarnOnce(const std::string& fault) = 0;
    /// Metres every view ray reaches.
    virtual float InteractDistance() const = 0;
    /// Seconds the use input is held on furniture before it moves.
    virtual float InteractHoldThreshold() const = 0;
    virtual bool IsMobileControl() const = 0;
};
