/*
 * Turns backend calls into two in-memory logs, with a map of live voices between them. Starting a
 * voice enters it in the map, later calls find it there by id and log an event, and EndFrame logs
 * the gain of each unpaused voice. Calls with an unknown id change nothing.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

void RecordingAudioBackend::Record(EventKind kind, VoiceId id, const Live& voice) {
    events.push_back({kind, id, voice.clip, voice.source, voice.sourceId, Time::frameCount, Time::time});
    // Dropping half at once keeps the costly shift of the vector rare. With the default cap, the
    // 65537th event removes the oldest 32768 and leaves 32769.
    if (events.size() > maxEventEntries)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2));
}

void RecordingAudioBackend::StartVoice(const VoiceStart& voice) {
    Live entry{voice.clip ? voice.clip->Name() : std::string(), voice.sourceName, voice.sourceId, voice.gain, false};
    live[voice.id] = entry;
    Record(voice.oneShot ? EventKind::OneShot : EventKind::Play, voice.id, entry);
}

void RecordingAudioBackend::StopVoice(VoiceId id, VoiceEnd reason) {
    auto it = live.find(id);
    if (it == live.end())
        return;
    // Must precede the erase, because Record reads the entry that goes away.
    Record(reason == VoiceEnd::Finished ? EventKind::Finish : EventKind::Stop, id, it->second);
    live.erase(it);
}

void RecordingAudioBackend::PauseVoice(VoiceId id) {
    auto it = live.find(id);
    // A repeated pause logs no second event.
    if (it == live.end() || it->second.paused)
        return;
    it->second.paused = true;
    Record(EventKind::Pause, id, it->second);
}

void RecordingAudioBackend::ResumeVoice(VoiceId id) {
    auto it = live.find(id);
    if (it == live.end() || !it->second.paused)
        return;
    it->second.paused = false;
    Record(EventKind::Resume, id, it->second);
}

void RecordingAudioBackend::SetVoiceGain(VoiceId id, float gain) {
    if (auto it = live.find(id); it != live.end())
        it->second.gain = gain;
}

void RecordingAudioBackend::EndFrame() {
    for (auto& [id, voice] : live)
        if (!voice.paused)
            frames.push_back({Time::frameCount, Time::time, id, voice.clip, voice.gain});
    if (frames.size() > maxFrameEntries)
        frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2));
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::EventsOf(EventKind kind, std::string_view clip) const {
    std::vector<Event> found;
    for (auto& e : events)
        if (e.kind == kind && (clip.empty() || e.clip == clip))
            found.push_back(e);
    return found;
}

std::optional<float> RecordingAudioBackend::GainAt(VoiceId voice, int64_t frame) const {
    // Entries are appended frame by frame, so the search runs from the newest and stops at the
    // first older frame.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (it->frame < frame)
            break;
        if (it->frame == frame && it->voice == voice)
            return it->gain;
    }
    return std::nullopt;
}

size_t RecordingAudioBackend::PlayingVoiceCount() const {
    size_t n = 0;
    for (auto& [id, voice] : live)
        if (!voice.paused)
            ++n;
    return n;
}

// Live voices stay in the map, so sounds already playing keep being logged.
void RecordingAudioBackend::Clear() {
    events.clear();
    frames.clear();
}

} // namespace engine
