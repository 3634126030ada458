// Cars and their spawner: when cars come and which, how they drive and turn their wheels, how far their engines
// carry, and what a broken template does.
#include "tests/game_frontend/FrontendFixture.h"

#include "content/store/CarTemplates.h"
#include "content/store/StreetTraffic.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/tween/Tweens.h"
#include "game/store/Car.h"
#include "game/store/CarSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace Quillmarsh::Aislewise;

namespace {

constexpr float TestWheelRadius = 0.4f;

/// Registers, once, a test car: a body and `wheels` wheels of `radius` (0: a mesh of no size), at `speed`.
std::string TestCar(const std::string& name, float speed, int wheels = 2, float radius = TestWheelRadius) {
    // Templates are kept by name beyond a single test, and a name already registered is left as it
    // is. One name must therefore always go with the same speed, wheels and radius. The builder
    // copies its arguments, since it runs later, when a car is made.
    if (!engine::World::HasTemplate(name))
        engine::World::RegisterTemplate(name, [=](engine::GameObject& root) {
            auto* car = root.AddComponent<Car>();
            car->speed = speed;
            car->engineSound = engine::AudioSynth::MakeClip("Test Engine", engine::AudioSynth::Tone(60.0f, 1.0f));
            for (int i = 0; i < wheels; ++i) {
                auto* wheel = engine::GameObject::Create("Wheel", &root.GetTransform());
                // Even wheels go to the left and odd ones to the right, with the hub one radius
                // above the ground so that the wheel rests on it.
                wheel->GetTransform().SetLocalPosition({i % 2 ? 0.8f : -0.8f, radius, 1.2f});
                auto* renderer = wheel->AddComponent<engine::MeshRenderer>();
                // The box is as high and as deep as the wheel's diameter, 0.8 for a radius of 0.4.
                // A radius of 0 leaves no size to roll on.
                renderer->SetMesh(engine::Meshes::Box({0.3f, radius * 2.0f, radius * 2.0f}));
                car->wheels.emplace_back(&wheel->GetTransform());
            }
        });
    return name;
}

// Makes a spawner at (5, 0, -3), the place the driving test measures from, turned by `yaw`
// degrees. The settings are filled in after the component is added, so call this before the
// world's next step.
CarSpawner& Spawner(std::vector<std::string> templates, float minTime, float maxTime, float yaw = 0.0f,
                    float distance = 25.0f) {
    auto* go = engine::GameObject::Create("Spawner");
    go->GetTransform().SetPositionAndRotation({5, 0, -3}, engine::Euler({0, yaw, 0}));
    auto* spawner = go->AddComponent<CarSpawner>();
    spawner->carTemplates = std::move(templates);
    spawner->minSpawnTime = minTime;
    spawner->maxSpawnTime = maxTime;
    spawner->travelDistance = distance;
    return *spawner;
}

std::vector<Car*> Cars() {
    return engine::FindObjectsOfType<Car>();
}

TEST(CarSpawner, SendsPickedCarsAtTheDrawnIntervalsTheFirstAfterTheFirstWait) {
    struct Case {
        const char* name;
        float minTime, maxTime;
        std::vector<float> draws; // per car: the wait, then the pick
        std::vector<float> expectedTimes;
        std::vector<std::string> expectedCars;
    };
    const std::string slow = TestCar("Test Car Slow", 5.0f), fast = TestCar("Test Car Fast", 20.0f);
    // A wait is min + draw * (max - min), and a pick scales its draw by the number of templates.
    // Over 3 to 10, the draws 0, 1 and 0.5 give waits of 3, 10 and 6.5, so cars come at 3, 13 and
    // 19.5. With two templates, 0.99 and 0.6 pick the second and 0 the first. Equal ends still use
    // up their draw for the wait.
    const Case cases[] = {
        {"equal ends give a fixed interval",
         4,
         4,
         {0.9f, 0.0f, 0.1f, 0.99f, 0.5f, 0.0f},
         {4, 8, 12},
         {slow, fast, slow}},
        {"the range's ends and middle",
         3,
         10,
         {0.0f, 0.99f, 1.0f, 0.0f, 0.5f, 0.6f},
         {3, 13, 19.5f},
         {fast, slow, fast}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        const float dt = 0.05f;
        Spawner({slow, fast}, c.minTime, c.maxTime);
        // Scripted before the first step, so that the very first wait already uses the listed
        // draws.
        tw.ScriptRandom(c.draws);
        std::vector<float> times;
        std::vector<std::string> names;
        // A car stays for many frames and several can be on the road at once, so each is recorded
        // only the first time its id appears.
        std::set<int> seen;
        // Running half a second past the last expected car would reveal one too many, while the
        // next regular one is at least 3 s away.
        while (engine::Time::time < c.expectedTimes.back() + 0.5f) {
            tw.Step(dt);
            for (Car* car : Cars())
                if (seen.insert(car->GetGameObject().GetInstanceID()).second) {
                    times.push_back(static_cast<float>(engine::Time::time));
                    names.push_back(car->GetGameObject().Name());
                }
        }
        // Asserted first, because the loop below uses one index for both lists.
        ASSERT_EQ(times.size(), c.expectedTimes.size());
        // A car can appear only on a frame, so its time may be off by up to one step, plus a
        // little for rounding.
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.expectedTimes[i], dt + 1e-3f) << "car " << i;
        EXPECT_EQ(names, c.expectedCars);
    }
}

TEST(Car, DrivesAlongItsSpawnersAxisForTheDistanceThenGoes) {
    testing_support::TestWorld tw;
    const std::string name = TestCar("Test Car Default", 10.0f);
    Spawner({name}, 1, 1, 90.0f); // faces +x
    ASSERT_TRUE(tw.RunUntil([] { return !Cars().empty(); }, 1.1f));
    // A Ref can be asked whether its object still lives, which a plain pointer could not tell once
    // the car is removed.
    engine::Ref<Car> car(Cars()[0]);
    EXPECT_EQ(car->GetTransform().Parent()->GetGameObject().Name(), "Spawner");
    EXPECT_NEAR(car->GetTransform().Position().x, 5.0f, 1e-4f) << "made at the template's place on the spawner";
    // Copied, because the car's own list goes away with it and the wheels are asked about after
    // that.
    std::vector<engine::Ref<engine::Transform>> wheels = car->wheels;
    ASSERT_TRUE(engine::Tweens::IsTweening(wheels[0].Raw()));

    tw.RunFor(1.0f);
    const engine::Vector3 position = car->GetTransform().Position();
    EXPECT_NEAR(position.x, 5.0f + 10.0f, 0.2f) << "10 m/s along +x";
    EXPECT_NEAR(position.z, -3.0f, 1e-3f);
    // 25 m at 10 m/s: gone 2.5 s after it was made (it sets off at the next frame).
    tw.RunFor(1.45f);
    // 1.0 + 1.45 = 2.45 s of driving is just short of the 2.5 s the distance takes; the next 0.1 s
    // passes it.
    EXPECT_TRUE(car.IsAlive());
    tw.RunFor(0.1f);
    EXPECT_FALSE(car.IsAlive());
    // The wheels turn by tweens, and these must end with the car instead of running on for objects
    // that are gone.
    for (auto& wheel : wheels)
        EXPECT_FALSE(engine::Tweens::IsTweening(wheel.Raw()));
}

/// Where the top of a wheel is, seen from the wheel's centre, in world space.
engine::Vector3 TopOf(const engine::Transform& wheel, float radius) {
    // Subtracting the centre removes the wheel's travel, so a change in the result comes from its
    // turning alone.
    return wheel.TransformPoint({0, radius, 0}) - wheel.Position();
}

TEST(Car, ShippedCarsRollTheirWheelsForwardWithTheRimAtTheCarsSpeedWhicheverWayTheyDrive) {
    CarTemplates::RegisterAll();
    // The wheels' axle points another way in the world for each heading, so a turn about a fixed
    // world axis would pass for some of these and fail for others.
    for (float yaw : {0.0f, 90.0f, -90.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        testing_support::TestWorld tw;
        // One car after 0.5 s, looked at from 0.55 s on, with a drive long enough that it does not
        // end during the measurement.
        Spawner({CarTemplates::Names()[0]}, 0.5f, 0.5f, yaw, 100.0f);
        tw.RunFor(0.55f);
        ASSERT_EQ(Cars().size(), 1u);
        Car& car = *Cars()[0];
        const engine::Transform& wheel = *car.wheels[0];
        const engine::Vector3 travel = car.GetTransform().Parent()->Forward();
        tw.RunFor(0.2f);
        // Measured over one frame: the turn is well under half a turn.
        const engine::Vector3 centre = wheel.Position();
        const engine::Quaternion before = wheel.Rotation();
        // A wheel stands on the ground, so the height of its hub is its radius.
        const float radius = wheel.LocalPosition().y;
        const engine::Vector3 top = TopOf(wheel, radius);
        tw.Step(0.02f);
        // The part of the movement along the heading, in metres.
        const float travelled = glm::dot(wheel.Position() - centre, travel);
        EXPECT_NEAR(travelled, car.speed * 0.02f, 1e-3f);
        // The turn between the two frames, in world space. The angle carries no direction, so the
        // arc it gives is compared with the distance here and the direction is checked on its own
        // below. For example, a wheel of radius 0.4 that covers 0.2 m turns by 0.5 radians, about
        // 29 degrees.
        const float turned = glm::degrees(glm::angle(wheel.Rotation() * glm::inverse(before)));
        EXPECT_NEAR(glm::radians(turned) * radius, travelled, 0.01f) << "the rim keeps pace with the road";
        EXPECT_GT(glm::dot(TopOf(wheel, radius) - top, travel), 0.0f) << "the top of the wheel moves ahead";
    }
}

TEST(Car, TheEngineLoopsInTheEffectsGroupAndIsSilentBeyondFifteenMetres) {
    testing_support::TestWorld tw;
    auto* ears = engine::GameObject::Create("Ears");
    ears->AddComponent<engine::AudioListener>();
    const std::string name = TestCar("Test Car Engine", 10.0f);
    Spawner({name}, 0.2f, 0.2f);
    tw.RunFor(0.25f);
    ASSERT_EQ(Cars().size(), 1u);
    engine::AudioSource* engineAudio = Cars()[0]->EngineAudio();
    ASSERT_NE(engineAudio, nullptr);
    EXPECT_TRUE(engineAudio->loop);
    EXPECT_TRUE(engineAudio->IsPlaying());
    EXPECT_EQ(engineAudio->outputGroup, engine::AudioGroup::SFX);
    EXPECT_FLOAT_EQ(engineAudio->spatialBlend, 1.0f);

    auto& audio = tw.World().System<engine::AudioSystem>();
    // No step follows, so the car stays where it is and moving the listener alone sets the
    // distance.
    const engine::Vector3 carAt = Cars()[0]->GetTransform().Position();
    // Starts above the gain expected at distance 0, so the first comparison has something to fall
    // below.
    float previous = 2.0f;
    for (float distance : {0.0f, 5.0f, 10.0f, 14.9f}) {
        ears->GetTransform().SetPosition(carAt + engine::Vector3(distance, 0, 0));
        const float gain = audio.EffectiveGain(*engineAudio, 1.0f);
        EXPECT_GT(gain, 0.0f) << distance;
        EXPECT_LT(gain, previous) << "fades with distance";
        previous = gain;
    }
    // The limit itself is already silent. These distances are measured along another axis than the
    // ones above, so the fading does not depend on direction.
    for (float distance : {15.0f, 15.1f, 40.0f}) {
        ears->GetTransform().SetPosition(carAt + engine::Vector3(0, 0, distance));
        EXPECT_FLOAT_EQ(audio.EffectiveGain(*engineAudio, 1.0f), 0.0f) << distance;
    }
}

TEST(CarSpawner, BrokenTemplatesAreLeftOutWithOneWarningAndDriveNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> templates;
        size_t drivable;
        // One warning for each template left out, and one more when none remains. An empty list
        // gives 0 + 1, a single bad template 1 + 1, and one bad among good ones 1 + 0. A car
        // without wheels is not broken and counts as drivable.
        size_t warnings;
    };
    const std::string good = TestCar("Test Car Good", 10.0f);
    const std::string noWheels = TestCar("Test Car No Wheels", 10.0f, 0);
    const Case cases[] = {
        {"no templates", {}, 0, 1},
        {"zero speed", {TestCar("Test Car Parked", 0.0f)}, 0, 2},
        {"not a number of a speed", {TestCar("Test Car NaN", std::nanf(""))}, 0, 2},
        {"a wheel of no size", {TestCar("Test Car Flat", 10.0f, 2, 0.0f)}, 0, 2},
        {"no such template", {"Test Car Missing"}, 0, 2},
        {"one bad among good ones", {good, TestCar("Test Car Parked", 0.0f), noWheels}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        CarSpawner& spawner = Spawner(c.templates, 0.1f, 0.1f);
        int seen = 0;
        // Many intervals of 0.1 s pass in this time, so a warning repeated at each spawn would
        // spoil the count.
        for (int frame = 0; frame < 600; ++frame) {
            tw.Step();
            for (Car* car : Cars()) {
                ++seen;
                EXPECT_TRUE(car->CanDrive());
            }
        }
        EXPECT_EQ(spawner.DrivableTemplates().size(), c.drivable);
        size_t warnings = 0;
        // Counts the warnings that begin with the spawner's object name, so those from other
        // sources do not matter. Each comparison adds 0 or 1.
        for (const auto& line : tw.Log().Lines())
            warnings += line.level == engine::LogLevel::Warning && line.text.starts_with("Spawner");
        EXPECT_EQ(warnings, c.warnings);
        // Cars must appear exactly when some template can drive; without the check, a spawner that
        // never sends one would pass the loop above.
        EXPECT_EQ(seen > 0, c.drivable > 0);
    }
}

TEST(Car, OneMadeWithoutASpeedIsRemovedInsteadOfStandingInTheStreet) {
    testing_support::TestWorld tw;
    // Made directly from the template, past the spawner that would have left it out, so the car
    // itself has to deal with the missing speed.
    engine::GameObject* go = engine::Instantiate(TestCar("Test Car Parked", 0.0f));
    engine::Ref<Car> car(go->GetComponent<Car>());
    // At speed 0 the 25 m would never be covered, so waiting for the end of the drive could not
    // remove this car.
    car->Move(25.0f);
    tw.Step();
    EXPECT_FALSE(car.IsAlive());
    EXPECT_TRUE(tw.Log().Contains(engine::LogLevel::Warning, "speed above 0"));
}

TEST(StreetTraffic, EveryShippedCarCanDriveAndTheLanesRunOppositeWays) {
    testing_support::TestWorld tw;
    CarTemplates::RegisterAll();
    StreetTraffic::Build();
    // The spawners take this step before they are asked for their drivable templates.
    tw.Step();
    auto spawners = engine::FindObjectsOfType<CarSpawner>();
    ASSERT_EQ(spawners.size(), 2u);
    // Equality with the full list of names means that no shipped car was left out, and the order
    // is kept too.
    for (CarSpawner* spawner : spawners)
        EXPECT_EQ(spawner->DrivableTemplates(), CarTemplates::Names());
    EXPECT_EQ(tw.Log().Count(engine::LogLevel::Warning), 0u);
    // The first spawner found is the lane that drives towards +x and the second the one towards
    // -x.
    const engine::Vector3 near = spawners[0]->GetTransform().Forward(), far = spawners[1]->GetTransform().Forward();
    EXPECT_NEAR(near.x, 1.0f, 1e-4f);
    EXPECT_NEAR(far.x, -1.0f, 1e-4f);
    // Each drive runs from beyond one end of the site to beyond the other.
    EXPECT_GT(spawners[0]->travelDistance, 56.0f);
}

} // namespace
