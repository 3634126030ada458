#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// A car passing in the street: drives along its parent's forward axis at a constant speed with its wheels
/// turning so that their rims keep pace with the road, a looping engine sound that fades out with distance,
/// and removes itself at the end. It touches nothing else.
class Car : public engine::Component {
public:
    /// Past this distance from the listener the engine is silent, metres.
    static constexpr float EngineSoundMaxDistance = 15.0f;

    // Scene data.
    /// Metres per second.
    float speed = 10.0f;
    /// Each with a mesh renderer; a wheel turns about its local x axis.
    std::vector<engine::Ref<engine::Transform>> wheels;
    /// Looping; none plays nothing.
    engine::AudioClipPtr engineSound;
    /// The effects group, so the effects volume applies.
    engine::AudioGroup sfxMixer = engine::AudioGroup::SFX;

    /// Drives to local forward position `distance` (along the parent's z axis), then disappears. A car that
    /// cannot drive (see CanDrive) disappears at once.
    void Move(float distance);
    /// Stops the wheels and destroys the car, its sound with it.
    void DestroyCar();
    /// Starts every wheel turning; a wheel without a size to turn by stays still.
    void RotateWheels();
    void CreateEngineAudio();

    /// A speed that is finite and above zero.
    bool CanDrive() const;
    /// Half the wheel's size along the car's forward axis in world units: the radius its rim turns at. 0 for a
    /// wheel without a mesh.
    float WheelRadius(const engine::Transform& wheel) const;
    /// The engine loop, once the car has been enabled.
    engine::AudioSource* EngineAudio() const;

protected:
    void OnEnable() override;

private:
    bool isSetUp = false;
    engine::Ref<engine::AudioSource> engineAudio;
};

} // namespace Quillmarsh::Aislewise
