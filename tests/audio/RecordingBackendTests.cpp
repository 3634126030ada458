// The recording backend of headless runs keeps what tests read (the latest events and frames) while a run of
// millions of frames stays within a fixed amount of memory.
#include "engine/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::RecordingAudioBackend;

struct GrowthCase {
    const char* name;
    /// One frame of a long run: what the backend is told.
    std::function<void(RecordingAudioBackend&, engine::VoiceId)> frame;
    /// The size of the list the case fills, and its cap.
    std::function<size_t(const RecordingAudioBackend&)> size;
    std::function<size_t(const RecordingAudioBackend&)> cap;
    /// The frame number the latest entry of the list was told in.
    std::function<engine::VoiceId(const RecordingAudioBackend&)> latest;
};

void PrintTo(const GrowthCase& c, std::ostream* out) {
    *out << c.name;
}

engine::VoiceStart Start(engine::VoiceId id) {
    engine::VoiceStart start;
    start.id = id;
    start.oneShot = true;
    start.sourceName = "Register";
    return start;
}

class RecordingBackendGrowth : public testing::TestWithParam<GrowthCase> {};

TEST_P(RecordingBackendGrowth, StaysUnderItsCapAndKeepsTheLatest) {
    RecordingAudioBackend backend;
    const size_t cap = GetParam().cap(backend);
    const engine::VoiceId frames = static_cast<engine::VoiceId>(cap) * 3;
    size_t largest = 0;
    for (engine::VoiceId id = 1; id <= frames; ++id) {
        GetParam().frame(backend, id);
        largest = std::max(largest, GetParam().size(backend));
    }
    EXPECT_LE(largest, cap);
    // What tests read stays: the latest entries, and a good share of the history before them.
    EXPECT_GE(GetParam().size(backend), cap / 2);
    EXPECT_EQ(GetParam().latest(backend), frames);
}

INSTANTIATE_TEST_SUITE_P(
    LongRuns, RecordingBackendGrowth,
    testing::Values(
        GrowthCase{"OneShotsThatStartAndFinish",
                   [](RecordingAudioBackend& b, engine::VoiceId id) {
                       b.StartVoice(Start(id));
                       b.EndFrame();
                       b.StopVoice(id, engine::VoiceEnd::Finished);
                   },
                   [](const RecordingAudioBackend& b) { return b.Events().size(); },
                   [](const RecordingAudioBackend& b) { return b.maxEventEntries; },
                   [](const RecordingAudioBackend& b) { return b.Events().back().voice; }},
        GrowthCase{"VoicesThatKeepPlaying",
                   [](RecordingAudioBackend& b, engine::VoiceId id) {
                       if (id == 1)
                           b.StartVoice(Start(id));
                       b.SetVoiceGain(1, static_cast<float>(id));
                       b.EndFrame();
                   },
                   [](const RecordingAudioBackend& b) { return b.Frames().size(); },
                   [](const RecordingAudioBackend& b) { return b.maxFrameEntries; },
                   [](const RecordingAudioBackend& b) { return static_cast<engine::VoiceId>(b.Frames().back().gain); }}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

} // namespace
