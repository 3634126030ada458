/*
 * Turns the sound builders into named clips the rest of the game can look up. Every effect id,
 * footstep variant and the store tune goes through one helper that skips names already taken. The
 * audio manager template looks effects up by the same id names when it is built, so registration
 * has to come before that or its list has gaps.
 */
#include "content/frontend/GameSounds.h"

#include "content/frontend/SoundBuilders.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSynth.h"
#include "game/frontend/AudioID.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {
SoundKit::Buffer BuildEffect(AudioID id) {
    using namespace SoundBuilders;
    switch (id) {
    case AudioID::Pick:
        return Pick();
    case AudioID::Throw:
        return Throw();
    case AudioID::Impact:
        return Impact();
    case AudioID::Draw:
        return Draw();
    case AudioID::Flip:
        return Flip();
    case AudioID::Scanner:
        return Scanner();
    case AudioID::Beep:
        return Beep();
    case AudioID::Coin:
        return Coin();
    case AudioID::Kaching:
        return Kaching();
    case AudioID::DoorOpen:
        return DoorOpen();
    case AudioID::DoorClose:
        return DoorClose();
    case AudioID::SlidingDoor:
        return SlidingDoor();
    case AudioID::EntranceOpen:
        return EntranceOpen();
    case AudioID::EntranceClose:
        return EntranceClose();
    case AudioID::Click:
        return Click();
    case AudioID::TrashCan:
        return TrashCan();
    case AudioID::LevelUp:
        return LevelUp();
    case AudioID::Construction:
        return Construction();
    case AudioID::Bell:
        return Bell();
    }
    // Reached when an id has no case above; the result is an empty buffer, so a new id needs its
    // own case.
    return {};
}

// Takes a function and not a finished buffer, so synthesis is skipped altogether when the name is
// already registered.
template <class Build> void RegisterOnce(std::string name, Build&& build) {
    if (!engine::AudioClips::Has(name))
        engine::AudioClips::Register(engine::AudioSynth::MakeClip(std::move(name), build()));
}
} // namespace

std::vector<std::string> FootstepClipNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kFootstepVariants; ++i)
        names.push_back("Footstep" + std::to_string(i));
    return names;
}

void RegisterGameSounds() {
    // Relies on the ids running from 0 to kAudioIDCount - 1 without holes.
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto id = static_cast<AudioID>(i);
        RegisterOnce(std::string(AudioIDName(id)), [id] { return BuildEffect(id); });
    }
    const std::vector<std::string> footsteps = FootstepClipNames();
    // Names count from 1 but variants from 0: "Footstep1" is built from variant 0.
    for (int i = 0; i < kFootstepVariants; ++i)
        RegisterOnce(footsteps[i], [i] { return SoundBuilders::Footstep(i); });
    RegisterOnce(std::string(kStoreTuneClipName), [] { return SoundBuilders::StoreTune(); });
}

} // namespace Quillmarsh::Aislewise
