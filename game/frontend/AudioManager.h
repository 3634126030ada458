#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/frontend/AudioData.h"
#include "game/frontend/AudioID.h"

#include <map>
#include <vector>

namespace Quillmarsh::Aislewise {

/// The game's single sound player: effects by id as overlapping one-shots, and one music track at a time
/// with volume fades. The first instance becomes `Instance()` and survives scene loads; any later copy
/// destroys its own object at creation, so every scene may carry one.
///
/// Overlapping music requests: the newest `PlayBGM` or `StopBGM` wins. It ends the music change still
/// running and fades on from the volume reached, so an older request can never cut off or restart the
/// music after a newer one.
class AudioManager : public engine::Component {
public:
    /// Scene data: the music source (looping, routed to the BGM group).
    engine::Ref<engine::AudioSource> BGMPlayer;
    /// Scene data: the effects source (routed to the SFX group).
    engine::Ref<engine::AudioSource> SFXPlayer;
    /// Seconds of every music fade.
    float fadeDuration = 0.75f;
    /// Scene data: at most one entry per id; the first entry of a repeated id is kept.
    std::vector<AudioData> SFXList;

    /// The surviving manager; nullptr before the first one was created.
    static AudioManager* Instance();

    /// Changes the music. Ignored when `clip` is none or already the music last asked for.
    void PlayBGM(engine::AudioClipPtr clip, bool loop, bool fade);
    /// Fades the music out, then stops it and forgets it.
    void StopBGM();
    /// Plays the effect registered for the id; an id without an entry plays nothing.
    void PlaySFX(AudioID audioID, bool pauseBGM = false);
    /// Plays `clip` once on the effects source. `pauseBGM` holds the music for the clip's length, then
    /// resumes it fading in from silence.
    void PlaySFX(engine::AudioClipPtr clip, bool pauseBGM = false);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeBGM(engine::AudioClipPtr clip, bool loop, bool fade);
    engine::Routine FadeOutAndStopBGM();
    engine::Routine ResumeBGMAfter(float delaySeconds);
    /// Ends the music change or stop still running, so the caller's request takes over from here.
    void InterruptMusicRequest();
    /// Checks the effect list once and reports what scene data lacks or repeats.
    void BuildLookup();
    /// False, with one warning per manager, when there is no music source to use.
    bool HasBGMPlayer();

    std::map<AudioID, AudioData> SFXLookup;
    engine::AudioClipPtr currentBGM;
    float originalBGMVolume = 1.0f;

    engine::RoutineHandle musicRequest;
    bool hasWarnedNoBGMPlayer = false;
    bool hasWarnedNoSFXPlayer = false;
};

} // namespace Quillmarsh::Aislewise
