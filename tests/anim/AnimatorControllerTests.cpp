/*
 * Checks the JSON reader for animator controllers from both sides. One complete controller must
 * come back with its names, defaults, events and transitions intact, and a table of broken inputs
 * must each be refused with a message that tells the cause.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The two events stand in reverse time order, 0.6 before 0.2, which the ordering check below
// depends on. The source "*" means any state, and TakePayment leaves out "loop" and so tests its
// default.
constexpr const char* kCashier = R"({
  "name": "Cashier",
  "parameters": [{"name": "Take", "type": "trigger"}, {"name": "Busy", "type": "bool", "default": true}],
  "defaultState": "Scan",
  "states": [
    {"name": "Idle", "length": 2.0, "loop": true},
    {"name": "Scan", "length": 1.5, "loop": true, "pose": "Scan"},
    {"name": "TakePayment", "length": 1.0, "pose": "Take",
     "events": [{"time": 0.6, "name": "Handed"}, {"time": 0.2, "name": "Reach"}]}
  ],
  "transitions": [
    {"from": "*", "to": "TakePayment", "conditions": [{"parameter": "Take"}]},
    {"from": "TakePayment", "to": "Scan", "exitTime": 1, "duration": 0.2},
    {"from": "Scan", "to": "Idle", "conditions": [{"parameter": "Busy", "value": false}]}
  ]
})";

TEST(AnimatorController, ReadsTheJsonForm) {
    auto parsed = AnimatorController::FromJson(kCashier);
    // A failed parse must end the test here, because the next line dereferences the value.
    ASSERT_TRUE(parsed) << parsed.Error();
    const AnimatorController& c = *parsed.Value();
    EXPECT_EQ(c.Name(), "Cashier");
    EXPECT_EQ(c.DefaultState(), "Scan");
    ASSERT_EQ(c.Parameters().size(), 2u);
    EXPECT_EQ(c.Parameters()[0].type, AnimatorParameterType::Trigger);
    EXPECT_TRUE(c.Parameters()[1].defaultValue);
    const AnimatorState& take = c.States()[static_cast<size_t>(c.FindState("TakePayment"))];
    EXPECT_FALSE(take.loop);
    EXPECT_EQ(take.pose, "Take");
    ASSERT_EQ(take.events.size(), 2u);
    // "Reach" at 0.2 comes second in the JSON, so finding it first proves the events were sorted.
    EXPECT_EQ(take.events[0].name, "Reach") << "events are kept in time order";
    ASSERT_EQ(c.Transitions().size(), 3u);
    // The "*" source is stored as an empty state name.
    EXPECT_TRUE(c.Transitions()[0].from.empty());
    EXPECT_TRUE(c.Transitions()[1].hasExitTime);
    EXPECT_FLOAT_EQ(c.Transitions()[1].duration, 0.2f);
}

TEST(AnimatorController, BrokenDataIsRefusedWithTheReason) {
    // One broken input: the name labels a failure, and the fragment is the part of the error
    // message that must appear.
    struct Case {
        const char* name;
        const char* json;
        const char* fragment;
    };
    // Each input should fail for its own reason. The bad parameter type also comes with an empty
    // state list, yet the message must quote 'float', so the parameter fault has to be the one
    // reported. The any-state case simply has no "from" key.
    const Case cases[] = {
        {"not json", "{\"states\": [", "not a JSON object"},
        {"no states", R"({"name": "Empty"})", "no states"},
        {"missing length", R"({"states": [{"name": "Idle"}]})", "length"},
        {"wrong type", R"({"states": [{"name": "Idle", "length": "long"}]})", "number"},
        {"bad parameter type", R"({"parameters": [{"name": "X", "type": "float"}], "states": []})", "'float'"},
        {"unknown target",
         R"({"states": [{"name": "Idle", "length": 1}], "transitions": [{"from": "Idle", "to": "Run", "exitTime": 1}]})",
         "unknown target state"},
        {"unknown parameter",
         R"({"states": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 1}],
             "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Fast"}]}]})",
         "unknown parameter 'Fast'"},
        {"event outside clip",
         R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 1.5, "name": "Late"}]}]})", "outside"},
        {"no condition", R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs a condition"},
        {"any-state exit", R"({"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A", "exitTime": 1}]})",
         "cannot wait"},
        {"unknown default", R"({"defaultState": "B", "states": [{"name": "A", "length": 1}]})", "default state"},
    };
    for (const Case& c : cases) {
        auto parsed = AnimatorController::FromJson(c.json);
        EXPECT_FALSE(parsed) << c.name;
        // Only a fragment is compared, so the wording around it may change without breaking the
        // test.
        EXPECT_NE(parsed.Error().find(c.fragment), std::string::npos) << c.name << ": " << parsed.Error();
    }
}

} // namespace
