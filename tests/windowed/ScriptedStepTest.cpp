// A windowed run with an input script steps a fixed 1/60 s per frame, as a headless one does, so a script plays
// the same game however fast the machine draws.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace engine;

namespace {

std::vector<float> steps;

class StepRecorder : public Component {
protected:
    void Update() override { steps.push_back(Time::deltaTime); }
};

TEST(WindowedScriptedRun, StepsAFixedSixtiethOfASecondPerFrame) {
    World::RegisterScene(0, "ScriptedStep", [](Scene&) {
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        GameObject::Create("Recorder")->AddComponent<StepRecorder>();
    });
    const std::string script = (std::filesystem::current_path() / "scripted_step.json").string();
    std::ofstream(script)
        << R"([{"frame": 2, "type": "keyDown", "key": "D"}, {"frame": 3, "type": "keyUp", "key": "D"}])";
    steps.clear();
    ApplicationOptions options;
    options.frames = 8;
    options.width = 160;
    options.height = 120;
    options.inputScriptPath = script;
    ASSERT_EQ(Application("scripted step").Run(options), 0);
    ASSERT_EQ(steps.size(), 8u);
    for (float dt : steps)
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
}

} // namespace
