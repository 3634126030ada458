/*
 * Supplies random values from one process-wide generator, with an optional script of unit values
 * that is used up first. Each public draw reports its result to a log that records only while
 * switched on. A scripted value leaves the generator where it was, and seeding or restoring a
 * state touches the generator alone, not the script or the log.
 */
#include "engine/core/Random.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace engine {
namespace {

struct RandomSource {
    std::mt19937 generator;
    std::deque<float> script;
    std::vector<RandomDraw> log;
    bool isLogging = false;
};

RandomSource& Source() {
    static RandomSource source;
    return source;
}

// 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 rather than 2^24 makes 1 reachable.
float GeneratorUnit() {
    return static_cast<float>(Source().generator() >> 8) / 16777215.0f;
}

bool NextScripted(float& unit) {
    RandomSource& source = Source();
    if (source.script.empty())
        return false;
    unit = source.script.front();
    source.script.pop_front();
    return true;
}

float NextUnit() {
    float unit;
    return NextScripted(unit) ? unit : GeneratorUnit();
}

void Record(RandomDraw::Kind kind, double a, double b, double result) {
    RandomSource& source = Source();
    if (source.isLogging)
        source.log.push_back({kind, a, b, result});
}

// Rejection keeps every value equally likely for any span, which scaling a float could not.
uint32_t GeneratorBelow(uint32_t span) {
    std::mt19937& generator = Source().generator;
    // Multiplying a 32-bit draw by the span puts a result from 0 to span - 1 in the high half; the
    // low half tells whether the draw falls in the uneven remainder.
    uint64_t product = static_cast<uint64_t>(generator()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // Unsigned negation makes this 2^32 mod span, the number of low halves to reject. For a
        // span of 6 it is 4, so lows 0 to 3 are drawn again. The division is skipped when low is
        // at least span, since the threshold is always smaller.
        uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(generator()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

// Rejection sampling from the generator: uniform, and plain arithmetic gives the same points everywhere.
// Scripted components are taken as given, so a test can aim at a known point.
template <int N> glm::vec<N, float> InsideUnitBall() {
    glm::vec<N, float> p;
    // A script that runs out midway is continued from the generator by NextUnit.
    if (!Source().script.empty()) {
        for (int i = 0; i < N; ++i)
            p[i] = NextUnit() * 2.0f - 1.0f;
        float sqrLength = glm::dot(p, p);
        // A scripted point outside the ball is pulled back to its surface instead of being
        // redrawn, which would use up more of the script: (1, 1) becomes about (0.71, 0.71).
        if (sqrLength > 1.0f)
            p /= std::sqrt(sqrLength);
        return p;
    }
    do {
        for (int i = 0; i < N; ++i)
            p[i] = GeneratorUnit() * 2.0f - 1.0f;
    } while (glm::dot(p, p) > 1.0f);
    return p;
}

} // namespace

void Random::InitState(uint32_t seed) {
    Source().generator.seed(seed);
}

uint32_t Random::SeedFromEnvironment(uint32_t fallback) {
    const char* text = std::getenv("AISLEWISE_SEED");
    if (text == nullptr)
        return fallback;
    uint32_t seed = 0;
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, seed);
    // The whole text must be a number: "12x" stops early, and an empty, negative or too large
    // value sets the error. All of these log and return the fallback.
    if (error != std::errc() || stop != end || stop == text) {
        Log::Error("AISLEWISE_SEED '{}' is not a whole number from 0 to 4294967295; using the default seed", text);
        return fallback;
    }
    return seed;
}

RandomState Random::State() {
    return {Source().generator};
}

void Random::SetState(const RandomState& state) {
    Source().generator = state.generator;
}

float Random::Value() {
    float unit = NextUnit();
    Record(RandomDraw::Kind::Value, 0.0, 1.0, unit);
    return unit;
}

float Random::Range(float min, float max) {
    // Both ends can be reached, as the unit value runs from 0 to 1 inclusive. A max below min
    // simply runs downwards.
    float result = min + NextUnit() * (max - min);
    Record(RandomDraw::Kind::FloatRange, min, max, result);
    return result;
}

int Random::Range(int min, int max) {
    // The span can exceed int's range (INT_MIN to INT_MAX), never uint32_t's.
    int64_t span = max > min ? static_cast<int64_t>(max) - min : 0;
    int64_t offset = 0;
    float unit;
    if (NextScripted(unit)) {
        // The max is exclusive, so a unit of 1 must be held to the last value: for 1 to 7 the span
        // is 6, a unit of 0.5 gives 4, and a unit of 1 gives offset 6, cut to 5, hence 6. With an
        // empty span the cut gives -1, which the next line lifts to 0, so min is returned.
        offset = std::min(static_cast<int64_t>(std::floor(static_cast<double>(unit) * span)), span - 1);
        offset = std::max<int64_t>(offset, 0);
    } else if (span > 0) {
        offset = GeneratorBelow(static_cast<uint32_t>(span));
    } else {
        Source().generator(); // still one draw, so later draws do not shift with the arguments
    }
    int result = static_cast<int>(min + offset);
    Record(RandomDraw::Kind::IntRange, min, max, result);
    return result;
}

Vector3 Random::InsideUnitSphere() {
    Vector3 p = InsideUnitBall<3>();
    Record(RandomDraw::Kind::InsideUnitSphere, p.x, p.y, p.z);
    return p;
}

Vector2 Random::InsideUnitCircle() {
    Vector2 p = InsideUnitBall<2>();
    Record(RandomDraw::Kind::InsideUnitCircle, p.x, p.y, 0.0);
    return p;
}

void Random::Script(std::vector<float> unitValues) {
    std::deque<float>& script = Source().script;
    script.clear();
    // NaN is replaced first because clamp would let it through. Kept within 0 to 1, scripted
    // values obey the same range as generated ones.
    for (float u : unitValues)
        script.push_back(std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f));
}

void Random::ClearScript() {
    Source().script.clear();
}

bool Random::IsScripted() {
    return !Source().script.empty();
}

size_t Random::ScriptRemaining() {
    return Source().script.size();
}

void Random::EnableDrawLog(bool isEnabled) {
    Source().isLogging = isEnabled;
}

const std::vector<RandomDraw>& Random::DrawLog() {
    return Source().log;
}

void Random::ClearDrawLog() {
    Source().log.clear();
}

} // namespace engine
