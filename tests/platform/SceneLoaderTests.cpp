/*
 * Checks when an asynchronous scene load may replace the running scene. The tests register small
 * scenes under build numbers, start a load and step frames by hand, watching progress, the
 * completion event and the frame in which the new objects wake. A held load waits at 0.9 until
 * activation is allowed, and the switch then falls in the next frame; a load left alone gets there
 * without help.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SceneLoader.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kMenu = 900, kStore = 901;

// Records its creation and first frame so the test can see when the new scene's hooks ran.
class Marker : public Component {
public:
    explicit Marker(std::vector<std::string>* log) : log(log) {}

protected:
    // An entry reads like "Store.Awake@32", so both the order and the frame of the hooks can be
    // checked.
    void Awake() override { log->push_back(GetGameObject().Name() + ".Awake@" + std::to_string(Time::frameCount)); }
    void Start() override { log->push_back(GetGameObject().Name() + ".Start@" + std::to_string(Time::frameCount)); }

private:
    // Not owned: the vector has to outlive the markers that write to it.
    std::vector<std::string>* log;
};

TEST(SceneLoader, HeldLoadStaysAtNinetyPercentThenSwitchesAtAFrameBoundary) {
    std::vector<std::string> log;
    // Both scene builders capture log by reference, so they may run only while this test does.
    World::RegisterScene(kMenu, "LoaderMenu", [&](Scene&) { GameObject::Create("Menu")->AddComponent<Marker>(&log); });
    World::RegisterScene(kStore, "LoaderStore",
                         [&](Scene&) { GameObject::Create("Store")->AddComponent<Marker>(&log); });

    testing_support::TestWorld w;
    ASSERT_TRUE(w.World().LoadScene(kMenu));
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(*survivor);
    // A Ref can still be asked whether its object lives after the switch has destroyed it.
    Ref<GameObject> menu = w.World().Find("Menu");
    w.Step();

    auto op = SceneLoader::LoadSceneAsync(kStore);
    // Has to be set before frames run, since the load would otherwise switch scenes by itself.
    op->allowSceneActivation = false;
    int completions = 0;
    op->OnCompleted.Subscribe([&](AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(done.Progress(), 1.0f);
        EXPECT_NE(w.World().Find("Store"), nullptr) << "the new scene exists when completion is raised";
    });

    float lastProgress = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        w.Step();
        EXPECT_GE(op->Progress(), lastProgress);
        EXPECT_LE(op->Progress(), 0.9f);
        EXPECT_FALSE(op->IsDone());
        lastProgress = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(menu.IsAlive()) << "held activation keeps the old scene";

    op->allowSceneActivation = true;
    // Taken before the step, which moves the count on by one. If activation is allowed at frame
    // 31, both hooks must record 32.
    int64_t allowedAt = Time::frameCount;
    w.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_FALSE(op->HasFailed());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(menu.IsAlive());
    EXPECT_TRUE(Ref<GameObject>(survivor).IsAlive()) << "persistent objects survive";
    EXPECT_EQ(w.World().ActiveScene().BuildIndex(), kStore);
    std::string switchFrame = std::to_string(allowedAt + 1);
    EXPECT_EQ(log.back(), "Store.Start@" + switchFrame);
    // Awake and Start are the last two entries and share the frame of the switch.
    EXPECT_EQ(log[log.size() - 2], "Store.Awake@" + switchFrame);

    w.RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST(SceneLoader, AllowedLoadCompletesByItselfAndUnknownSceneFailsAtOnce) {
    World::RegisterScene(kStore, "LoaderStore", [](Scene&) { GameObject::Create("Store"); });
    testing_support::TestWorld w;
    auto op = SceneLoader::LoadSceneAsync(kStore);
    EXPECT_TRUE(w.RunUntil([&] { return op->IsDone(); }, 1.0f));
    // The load takes kLoadFrames frames and the switch one more. This also needs the frame count
    // to start over with a new TestWorld.
    EXPECT_EQ(Time::frameCount, SceneLoader::kLoadFrames + 1);
    EXPECT_NE(w.World().Find("Store"), nullptr);

    auto missing = SceneLoader::LoadSceneAsync(12345);
    // No frame has run since the call: an unknown scene is finished and failed as soon as the
    // operation is returned.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasFailed());
    EXPECT_TRUE(w.Log().Contains(LogLevel::Error, "12345"));
}

} // namespace
