/*
 * Exercises the process-wide random generator through its static calls: seeding, state snapshots,
 * range bounds, scripted values and the draw log. One fixture resets the generator around each
 * test, so the order in which tests run does not change their draws. Sequence tests compare whole
 * runs of mixed draws exactly, so a draw that takes a different number of raw values shifts
 * everything after it and shows up. Script tests feed chosen fractions in place of generated ones,
 * which pins results at the very ends of a range.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

using namespace engine;

namespace {

// The generator is process-wide: every test starts from a known seed with no script or log, and puts the
// state back so that no other test sees its draws.
class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        // Saved before InitState below overwrites it; the other way round, TearDown would restore
        // the test's own seed.
        saved = Random::State();
        Random::ClearScript();
        Random::EnableDrawLog(false);
        Random::ClearDrawLog();
        Random::InitState(1234);
    }
    void TearDown() override {
        Random::ClearScript();
        Random::EnableDrawLog(false);
        Random::ClearDrawLog();
        Random::SetState(saved);
    }

    // A mix of every kind of draw, flattened to numbers.
    static std::vector<float> DrawMix(int rounds) {
        // Each round adds eight floats: one value, one float range, one int range, three sphere
        // and two circle components. Two runs compare equal only if every kind of draw repeats, in
        // this same order.
        std::vector<float> out;
        for (int i = 0; i < rounds; ++i) {
            out.push_back(Random::Value());
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(static_cast<float>(Random::Range(0, 100)));
            Vector3 s = Random::InsideUnitSphere();
            Vector2 c = Random::InsideUnitCircle();
            out.insert(out.end(), {s.x, s.y, s.z, c.x, c.y});
        }
        return out;
    }

    RandomState saved;
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> first = DrawMix(200);
    Random::InitState(42);
    EXPECT_EQ(DrawMix(200), first);
    // A different seed must change the run; otherwise a generator that ignored its seed would pass
    // the check above.
    Random::InitState(43);
    EXPECT_NE(DrawMix(200), first);
}

TEST_F(RandomTest, SeedFromEnvironmentTakesOnlyAWhole32BitNumber) {
    struct Case {
        const char* value; // nullptr: the variable is unset
        uint32_t expected;
    };
    // Seven is the fallback, so it marks a refused text. 4294967295 is the largest 32-bit number
    // and is taken, while 4294967296 is one too many. A sign, trailing letters, an empty text and
    // a leading space are refused as well, but "0" is a real seed and must not be mistaken for a
    // missing one.
    const Case cases[] = {{nullptr, 7},      {"42", 42},  {"0", 0},    {"4294967295", 4294967295u},
                          {"4294967296", 7}, {"-1", 7},   {"12abc", 7}, {"", 7}, {" 5", 7}};
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("AISLEWISE_SEED", c.value, 1);
        else
            ::unsetenv("AISLEWISE_SEED");
        EXPECT_EQ(Random::SeedFromEnvironment(7), c.expected) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv("AISLEWISE_SEED");
}

TEST_F(RandomTest, ValueIsBuiltFromTheTop24BitsOfTheGenerator) {
    // The float conversion is ours, not the standard library's, so replays match on every machine.
    std::mt19937 reference(77);
    Random::InitState(77);
    for (int i = 0; i < 5; ++i) {
        // Dropping the low 8 of 32 bits leaves 0 to 16777215, whole numbers a float holds exactly.
        // Dividing by that maximum, not by 16777216, makes 1.0 itself reachable, which is why the
        // range tests allow it.
        float expected = static_cast<float>(reference() >> 8) / 16777215.0f;
        EXPECT_EQ(Random::Value(), expected);
    }
}

TEST_F(RandomTest, StateSnapshotReplaysDraws) {
    RandomState snapshot = Random::State();
    std::vector<float> first = DrawMix(20);
    // The draws must have moved the state, or the replay below would prove nothing about restoring
    // it.
    EXPECT_FALSE(Random::State() == snapshot);
    Random::SetState(snapshot);
    EXPECT_EQ(DrawMix(20), first);
}

TEST_F(RandomTest, DrawsStayInTheirRanges) {
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = Random::Range(2.0f, -3.0f); // reversed bounds mirror the range
        ASSERT_GE(f, -3.0f);
        ASSERT_LE(f, 2.0f);
        int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        Vector3 s = Random::InsideUnitSphere();
        ASSERT_LE(glm::dot(s, s), 1.0f);
        Vector2 c = Random::InsideUnitCircle();
        ASSERT_LE(glm::dot(c, c), 1.0f);
    }
    // With 20000 draws over five values from a fixed seed, each value has to turn up, and the
    // upper bound 3 must not.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed int range returns its first bound, unlike the float version, which
    // mirrors.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    // The span here is 4294967295, which does not fit a signed 32-bit int, so the width has to be
    // worked out in a wider or unsigned type.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST_F(RandomTest, ScriptedValuesMapOntoEveryKindOfDraw) {
    struct Case {
        const char* name;
        std::vector<float> script;
        // A plain function pointer suffices because the lambdas capture nothing; each reads its
        // input from the script set just before the call.
        float (*draw)();
        float expected;
    };
    // Sphere and circle map a fraction f to 2f - 1 per axis: 0.75, 0.5, 0.25 gives (0.5, 0, -0.5),
    // already inside, while 1, 1, 0.5 gives (1, 1, 0), which is scaled to length 1, so x is
    // 0.7071. Int ranges floor, so 0.74 of 4 is 2.96 and yields 2; a fraction of 1.0 is held to
    // the last value, 6 in [3, 7).
    const Case cases[] = {
        {"value", {0.25f}, [] { return Random::Value(); }, 0.25f},
        {"value clamps the script", {1.5f}, [] { return Random::Value(); }, 1.0f},
        {"float range includes the top", {1.0f}, [] { return Random::Range(2.0f, 5.0f); }, 5.0f},
        {"float range reversed", {0.0f}, [] { return Random::Range(5.0f, 2.0f); }, 5.0f},
        {"float range middle", {0.5f}, [] { return Random::Range(-4.0f, 4.0f); }, 0.0f},
        {"int range bottom", {0.0f}, [] { return float(Random::Range(3, 7)); }, 3.0f},
        {"int range top is excluded", {1.0f}, [] { return float(Random::Range(3, 7)); }, 6.0f},
        {"int range floors", {0.74f}, [] { return float(Random::Range(0, 4)); }, 2.0f},
        {"int range empty", {0.5f}, [] { return float(Random::Range(3, 3)); }, 3.0f},
        {"sphere inside stays put", {0.75f, 0.5f, 0.25f}, [] { return Random::InsideUnitSphere().x; }, 0.5f},
        {"sphere outside is scaled in", {1.0f, 1.0f, 0.5f}, [] { return Random::InsideUnitSphere().x; }, 0.70710677f},
        {"circle", {0.0f, 0.5f}, [] { return Random::InsideUnitCircle().x; }, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::Script(c.script);
        EXPECT_NEAR(c.draw(), c.expected, 1e-6f);
        // Each draw must use up exactly the values listed for it. Even the empty int range takes
        // its one, so a script stays in step whatever the bounds are.
        EXPECT_EQ(Random::ScriptRemaining(), 0u);
    }
}

TEST_F(RandomTest, ScriptIsConsumedInOrderThenFallsBackToTheGenerator) {
    RandomState start = Random::State();
    // Take the generator's next value first and rewind, so the end of the script can be checked
    // against it.
    float unscripted = Random::Value();
    Random::SetState(start);

    Random::Script({0.1f, 0.2f, 0.3f});
    EXPECT_TRUE(Random::IsScripted());
    EXPECT_EQ(Random::Value(), 0.1f);
    EXPECT_EQ(Random::ScriptRemaining(), 2u);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 10.0f), 2.0f);
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_FALSE(Random::IsScripted());
    // Scripted draws leave the generator where it was.
    EXPECT_EQ(Random::Value(), unscripted);

    Random::Script({0.5f, 0.5f});
    Random::ClearScript();
    EXPECT_FALSE(Random::IsScripted());
    EXPECT_EQ(Random::ScriptRemaining(), 0u);
}

TEST_F(RandomTest, DrawLogRecordsEveryDrawWhileEnabled) {
    Random::Value();
    EXPECT_TRUE(Random::DrawLog().empty());

    Random::EnableDrawLog(true);
    // Eight values cover the five draws that follow, taking 1, 1, 1, 3 and 2 of them. The sixth
    // draw finds the script empty and comes from the generator, yet must be logged alike.
    Random::Script({0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 0.5f});
    float value = Random::Value();
    float range = Random::Range(-2.0f, 2.0f);
    int index = Random::Range(10, 20);
    Vector3 sphere = Random::InsideUnitSphere();
    Vector2 circle = Random::InsideUnitCircle();
    float unscripted = Random::Value();

    using Kind = RandomDraw::Kind;
    struct Expected {
        Kind kind;
        double a, b, result;
    };
    // For ranges a and b are the bounds as passed. Sphere and circle entries have no bounds, so a,
    // b and result carry x, y and z, with 0 as the circle's third.
    const Expected expected[] = {
        {Kind::Value, 0, 1, value},
        {Kind::FloatRange, -2, 2, range},
        {Kind::IntRange, 10, 20, double(index)},
        {Kind::InsideUnitSphere, sphere.x, sphere.y, sphere.z},
        {Kind::InsideUnitCircle, circle.x, circle.y, 0},
        {Kind::Value, 0, 1, unscripted},
    };
    const std::vector<RandomDraw>& log = Random::DrawLog();
    // Has to be fatal: the loop below indexes the expected array by the log's length.
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].kind, expected[i].kind);
        EXPECT_EQ(log[i].a, expected[i].a);
        EXPECT_EQ(log[i].b, expected[i].b);
        EXPECT_EQ(log[i].result, expected[i].result);
    }
    EXPECT_EQ(index, 19);
    EXPECT_EQ(sphere, Vector3(0, 0, 1));
    EXPECT_EQ(circle, Vector2(1, 0));

    Random::ClearDrawLog();
    EXPECT_TRUE(Random::DrawLog().empty());
}

} // namespace
