/*
 * Builds the game's sounds and measures their samples: length, loudness, silent edges, differences
 * between clips and a smooth loop for the store tune. The fixture registers the sounds before each
 * test, and the tests fetch them by name from the shared clip registry. The table of budgets
 * drives most of the checks, so a clip missing from it escapes them; one test goes through the
 * audio ids and footstep names instead.
 */
#include "content/frontend/GameSounds.h"
#include "engine/audio/AudioClips.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using Quillmarsh::Aislewise::AudioID;
using Quillmarsh::Aislewise::AudioIDName;

namespace {

// Below about -3 dBFS, so sounds that overlap stay clean.
constexpr float kPeakCeiling = 0.708f;

// The clip name is the key in the registry, and both length limits are inclusive.
struct Budget {
    const char* clip;
    float minSeconds;
    float maxSeconds;
};

// A new sound needs a row here to be measured. Names must match the registered ones exactly, as
// the tests use what Find returns.
constexpr Budget kBudgets[] = {
    {"Pick", 0.05f, 0.3f},        {"Throw", 0.1f, 0.5f},         {"Impact", 0.1f, 0.4f},
    {"Draw", 0.05f, 0.3f},        {"Flip", 0.05f, 0.3f},         {"Scanner", 0.05f, 0.3f},
    {"Beep", 0.03f, 0.15f},       {"Coin", 0.1f, 0.6f},          {"Kaching", 0.3f, 1.0f},
    {"DoorOpen", 0.2f, 0.8f},     {"DoorClose", 0.2f, 0.8f},     {"SlidingDoor", 0.3f, 0.8f},
    {"EntranceOpen", 0.3f, 0.8f}, {"EntranceClose", 0.3f, 0.8f}, {"Click", 0.02f, 0.1f},
    {"TrashCan", 0.2f, 0.8f},     {"LevelUp", 0.5f, 1.5f},       {"Construction", 0.5f, 1.5f},
    {"Bell", 0.4f, 1.2f},         {"Footstep1", 0.08f, 0.3f},    {"Footstep2", 0.08f, 0.3f},
    {"Footstep3", 0.08f, 0.3f},   {"Footstep4", 0.08f, 0.3f},    {"Music/Store", 20.0f, 40.0f},
};

// The largest absolute sample in the half-open range from..to, with to cut down to the clip's
// size; the defaults cover the whole clip. An empty range gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

struct GameSounds : ::testing::Test {
    void SetUp() override { Quillmarsh::Aislewise::RegisterGameSounds(); }
};

TEST_F(GameSounds, EveryClipIsRegisteredAudibleWithinItsBudgetAndUnderTheCeiling) {
    for (const Budget& b : kBudgets) {
        SCOPED_TRACE(b.clip);
        engine::AudioClipPtr clip = engine::AudioClips::Find(b.clip);
        ASSERT_TRUE(clip);
        // With one channel, a sample index stands directly for a point in time, which the checks
        // on tails and seconds rely on.
        ASSERT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->Length(), b.minSeconds);
        EXPECT_LE(clip->Length(), b.maxSeconds);
        const float peak = Peak(clip->Samples());
        EXPECT_LE(peak, kPeakCeiling);
        EXPECT_GE(peak, 0.2f) << "quiet enough to be missed";
    }
}

// Casts each number from 0 up to the count, so the ids have to stay contiguous from 0 and each
// name must be a registered clip.
TEST_F(GameSounds, EveryIdHasAClipNamedLikeIt) {
    for (int i = 0; i < Quillmarsh::Aislewise::kAudioIDCount; ++i)
        EXPECT_TRUE(engine::AudioClips::Has(AudioIDName(static_cast<AudioID>(i)))) << i;
    for (const std::string& name : Quillmarsh::Aislewise::FootstepClipNames())
        EXPECT_TRUE(engine::AudioClips::Has(name)) << name;
}

TEST_F(GameSounds, EffectsStartAndEndInSilence) {
    // A sound that jumps in or out of a non-zero sample clicks.
    for (const Budget& b : kBudgets) {
        // The tune loops, so its edges have to meet each other instead of falling silent; it has
        // its own test below.
        if (std::string(b.clip) == Quillmarsh::Aislewise::kStoreTuneClipName)
            continue;
        SCOPED_TRACE(b.clip);
        const auto& s = engine::AudioClips::Find(b.clip)->Samples();
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        // Looks at the last 20 samples, since one quiet final sample could also be a wave crossing
        // zero. The clip must have at least 20 samples for the unsigned subtraction.
        EXPECT_LT(Peak(s, s.size() - 20), 0.02f) << "the tail is not faded out";
    }
}

// The set compares whole sample vectors, so insertion fails only for a clip identical to an
// earlier one, sample by sample.
TEST_F(GameSounds, EveryEffectSoundsDifferent) {
    std::set<std::vector<float>> seen;
    for (const Budget& b : kBudgets)
        EXPECT_TRUE(seen.insert(engine::AudioClips::Find(b.clip)->Samples()).second) << b.clip << " repeats a clip";
}

TEST_F(GameSounds, TheStoreTuneLoopsWithoutASeamAndNeverDropsOut) {
    const auto& s = engine::AudioClips::Find(Quillmarsh::Aislewise::kStoreTuneClipName)->Samples();
    // The largest jump between neighbouring samples serves as the measure for the join. If it were
    // 0.08 inside the tune, the step from the last sample back to the first could be at most 0.08.
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << "the join is a jump the music never makes";
    EXPECT_GT(std::fabs(s.front()), 1e-3f) << "the start carries the end's ringing notes, not silence";

    const size_t second = engine::AudioClip::kSampleRate;
    // Goes through whole seconds: a tune of 20.5 s gives 20 windows, and the remaining half second
    // is not measured.
    for (size_t from = 0; from + second <= s.size(); from += second)
        EXPECT_GT(Peak(s, from, from + second), 0.05f) << "silent second at " << from / second << " s";
}

TEST_F(GameSounds, TheShippedConfigurationPlaysTheStoreTune) {
    const auto* config = Quillmarsh::Aislewise::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->BackgroundMusic(), engine::AudioClips::Find(Quillmarsh::Aislewise::kStoreTuneClipName))
        << "the configuration names '" << config->BackgroundMusicName() << "'";
}

// The samples are copied before Clear empties the registry, then compared exactly, so the
// synthesis must not depend on the clock, on unseeded noise or on state left by the first build.
TEST_F(GameSounds, BuildingAgainGivesTheSameSamples) {
    std::vector<std::vector<float>> before;
    for (const Budget& b : kBudgets)
        before.push_back(engine::AudioClips::Find(b.clip)->Samples());
    engine::AudioClips::Clear();
    Quillmarsh::Aislewise::RegisterGameSounds();
    for (size_t i = 0; i < std::size(kBudgets); ++i)
        EXPECT_EQ(engine::AudioClips::Find(kBudgets[i].clip)->Samples(), before[i]) << kBudgets[i].clip;
}

} // namespace
