#pragma once
#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace engine {

/// The backend of headless runs and tests: nothing sounds, everything is written down.
///
/// `Events()` is the timeline of what happened to voices, with frame and scaled time; `Frames()` holds,
/// for every frame, the effective gain of each voice that was playing (not paused) at the frame's mix. Both keep
/// their latest entries only (see the caps below), as headless runs of millions of frames record all along.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class EventKind { Play, OneShot, Stop, Finish, Pause, Resume };
    struct Event {
        EventKind kind;
        VoiceId voice;
        std::string clip;
        std::string source;
        int64_t sourceId;
        int64_t frame;
        double time;
    };
    struct VoiceFrame {
        int64_t frame;
        double time;
        VoiceId voice;
        std::string clip;
        float gain;
    };

    /// Older per-frame entries are dropped past this many, so long headless runs stay bounded.
    size_t maxFrameEntries = 1u << 18;
    /// Older events are dropped past this many, for the same reason.
    size_t maxEventEntries = 1u << 16;

    std::string_view Name() const override { return "recording"; }
    void StartVoice(const VoiceStart& voice) override;
    void StopVoice(VoiceId id, VoiceEnd reason) override;
    void PauseVoice(VoiceId id) override;
    void ResumeVoice(VoiceId id) override;
    void SetVoiceGain(VoiceId id, float gain) override;
    void EndFrame() override;

    const std::vector<Event>& Events() const { return events; }
    const std::vector<VoiceFrame>& Frames() const { return frames; }
    /// Events of one kind, optionally for one clip only.
    std::vector<Event> EventsOf(EventKind kind, std::string_view clip = {}) const;
    /// The voice's recorded gain in that frame; empty when it was not playing then.
    std::optional<float> GainAt(VoiceId voice, int64_t frame) const;
    /// Voices sounding right now (started, not stopped or finished, not paused).
    size_t PlayingVoiceCount() const;
    void Clear();

private:
    struct Live {
        std::string clip;
        std::string source;
        int64_t sourceId;
        float gain;
        bool paused;
    };
    void Record(EventKind kind, VoiceId id, const Live& voice);

    std::vector<Event> events;
    std::vector<VoiceFrame> frames;
    std::map<VoiceId, Live> live;
};

} // namespace engine
