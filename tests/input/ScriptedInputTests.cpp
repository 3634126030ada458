/*
 * Plays JSON input scripts through a test world and checks, frame by frame, what the static Input
 * queries answer. A script is parsed into a source, the source is handed to the world's
 * InputSystem, and each Step then plays one frame, so the first Step is frame 1. The queries are
 * read after the Step whose frame they describe. Mouse sensitivity and the widget click handler
 * are set on Input and not on the world, so a test that changes one puts it back at its end. Parse
 * failures are checked without a world, by matching part of the error message.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Installs a script on the test world's input system; fails the test if the script is rejected.
void Play(testing_support::TestWorld& world, std::string_view json) {
    // A fatal gtest assertion leaves only the function it stands in, and that function must return
    // void. A rejected script therefore ends Play before SetSource, while the calling test runs
    // on.
    auto loaded = ScriptedInputSource::Parse(json);
    ASSERT_TRUE(loaded) << loaded.Error();
    // The moved result gives up its pointer, so from here the input system owns the source.
    world.World().System<InputSystem>().SetSource(std::move(loaded).Value());
}

// Packs the three answers for one control into a string in the order held, down, up. A press frame
// reads "HD-", a later held frame "H--" and the release frame "--U", so one failed comparison
// shows all three states.
std::string Flags(bool held, bool down, bool up) {
    return std::string(held ? "H" : "-") + (down ? "D" : "-") + (up ? "U" : "-");
}
} // namespace

TEST(ScriptedInput, KeysMouseAndButtonsGiveDownHeldUpFrames) {
    testing_support::TestWorld world;
    // The entries are not sorted by frame, so the list also shows that a later entry may name an
    // earlier frame. "k" and "K" must name the same key for the tap to be released, and the
    // mouseUp without a button has to release button 0.
    Play(world, R"([
        {"frame": 2, "type": "keyDown", "key": "W"},
        {"frame": 4, "type": "keyUp", "key": "W"},
        {"frame": 3, "type": "mouseDown", "button": 0},
        {"frame": 5, "type": "mouseUp"},
        {"frame": 2, "type": "keyDown", "key": "k"},
        {"frame": 2, "type": "keyUp", "key": "K"},
        {"frame": 3, "type": "button", "name": "Interact", "held": true},
        {"frame": 3, "type": "button", "name": "Interact", "held": false}
    ])");
    struct Row {
        int frame;
        const char* w;
        const char* mouse;
        const char* tapK;
        const char* interact;
    };
    // A press and release within one frame still shows a down frame, then an up frame.
    const Row rows[] = {
        {1, "---", "---", "---", "---"}, {2, "HD-", "---", "HD-", "---"}, {3, "H--", "HD-", "--U", "HD-"},
        {4, "--U", "H--", "---", "--U"}, {5, "---", "--U", "---", "---"}, {6, "---", "---", "---", "---"},
    };
    // Each row takes exactly one Step and row.frame is only a label for the trace, so the rows
    // must start at frame 1 and leave no gap.
    for (const Row& row : rows) {
        world.Step();
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(Flags(Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W)), row.w);
        EXPECT_EQ(Flags(Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)), row.mouse);
        // K goes down and up within frame 2. The press shows on frame 2 as "HD-" and the release
        // is put off to frame 3 as "--U", so code that polls once a frame sees both.
        EXPECT_EQ(Flags(Input::GetKey(KeyCode::K), Input::GetKeyDown(KeyCode::K), Input::GetKeyUp(KeyCode::K)),
                  row.tapK);
        EXPECT_EQ(Flags(Input::GetButton("Interact"), Input::GetButtonDown("Interact"), Input::GetButtonUp("Interact")),
                  row.interact);
    }
}

TEST(ScriptedInput, AxesFromKeysMouseAndOnScreenControls) {
    testing_support::TestWorld world;
    // A sensitivity other than 1 makes the factor visible in the mouse axis values below.
    Input::mouseSensitivity = 2.0f;
    Play(world, R"([
        {"frame": 1, "type": "keyDown", "key": "D"},
        {"frame": 1, "type": "keyDown", "key": "UpArrow"},
        {"frame": 1, "type": "mouseMove", "dx": 10, "dy": -5},
        {"frame": 1, "type": "mouseMove", "x": 100, "y": 50},
        {"frame": 2, "type": "axis", "name": "Look X", "value": 0.75},
        {"frame": 2, "type": "axis", "name": "Horizontal", "value": -0.5},
        {"frame": 2, "type": "keyDown", "key": "LeftArrow"},
        {"frame": 2, "type": "scroll", "dy": 2},
        {"frame": 2, "type": "text", "text": "ab"}
    ])");
    world.Step();
    // The raw axis jumps straight to 1 for a held key, whereas the eased value two lines down has
    // reached only 0.05 on the same frame.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 3.0f / 60.0f); // eased, one frame in
    // A motion of 10 becomes 10 * 0.1 * 2 = 2, and -5 becomes -1 with its sign kept. The entry
    // giving x and y sets the pointer position and adds nothing to these axes.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10 * 0.1f * 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -5 * 0.1f * 2.0f);
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 50));
    // The script sets this axis on frame 2, so on frame 1 it must still read zero.
    EXPECT_EQ(Input::GetAxis("Look X"), 0.0f);

    world.Step();
    // D and the left arrow cancel; the on-screen joystick's -0.5 is the stronger value.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f); // motion is per frame
    EXPECT_EQ(Input::GetAxis("Look X"), 0.75f);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    EXPECT_EQ(Input::InputString(), "ab");

    world.Step();
    EXPECT_EQ(Input::GetAxis("Look X"), 0.75f); // on-screen values stay until set again
    // Text and scroll belong to the frame that brought them, unlike the axis value above, so both
    // are empty again one Step later.
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    // Non-fatal checks let the test run on after a mismatch, so this reset is reached even when
    // one of them fails.
    Input::mouseSensitivity = 1.0f;
}

// The script names no debug button at all: key O has to raise "Debug Money" and key P "Debug
// Experience". A left mouse press must not count as "Interact".
TEST(ScriptedInput, DebugButtonsHaveKeysAndInteractIsOnScreenOnly) {
    testing_support::TestWorld world;
    Play(world, R"([
        {"frame": 1, "type": "keyDown", "key": "O"},
        {"frame": 2, "type": "keyDown", "key": "P"},
        {"frame": 3, "type": "mouseDown", "button": 0}
    ])");
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("Debug Money"));
    EXPECT_FALSE(Input::GetButtonDown("Debug Experience"));
    world.Step();
    // O has not been released, so the button stays held while its down edge is over after one
    // frame.
    EXPECT_FALSE(Input::GetButtonDown("Debug Money"));
    EXPECT_TRUE(Input::GetButton("Debug Money"));
    EXPECT_TRUE(Input::GetButtonDown("Debug Experience"));
    world.Step();
    EXPECT_FALSE(Input::GetButtonDown("Interact"));

    // On-screen buttons set during a frame take effect from the next frame's sample.
    Input::SetVirtualButton("Debug Money", true);
    EXPECT_FALSE(Input::GetButtonDown("Debug Money"));
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("Debug Money")); // key O is still held, so this edge is the on-screen one

    // Unknown names answer false or zero and leave a warning that carries the name, so a misspelt
    // button shows up in the log.
    EXPECT_FALSE(Input::GetButton("No Such Button"));
    EXPECT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "No Such Button"));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "No Such Axis"));
}

TEST(ScriptedInput, WidgetClicksGoToTheUiHandler) {
    testing_support::TestWorld world;
    std::vector<std::string> clicked;
    // The return value tells the input system whether a widget of that name exists. Here false for
    // any name but "PlayButton" is what leads to the error checked at the end.
    Input::SetWidgetClickHandler([&](std::string_view name) {
        if (name != "PlayButton")
            return false;
        clicked.emplace_back(name);
        return true;
    });
    Play(world, R"([
        {"frame": 2, "type": "click", "object": "PlayButton"},
        {"frame": 3, "type": "click", "object": "Missing"}
    ])");
    world.Step();
    EXPECT_TRUE(clicked.empty());
    world.Step();
    EXPECT_EQ(clicked, std::vector<std::string>{"PlayButton"});
    world.Step();
    // Entries are numbered from 0, so the second one in the script is reported as entry 1.
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "entry 1 (frame 3): no widget named 'Missing'"));
    // The handler holds a reference to the local list, so it has to be removed before that list
    // goes out of scope.
    Input::SetWidgetClickHandler(nullptr);
}

TEST(ScriptedInput, MalformedScriptsAreRejectedNamingTheEntry) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // The error column holds a fragment of the expected message. Entry numbers count from 0: in
    // the "entry not an object" case the first entry is valid and the bare 3 is entry 1.
    const Case cases[] = {
        {"not json", "[{", "not valid JSON"},
        {"not a list", R"({"frame": 1})", "must be a JSON array"},
        {"entry not an object", R"([{"frame": 1, "type": "text", "text": "a"}, 3])", "entry 1: must be an object"},
        {"no frame", R"([{"type": "keyDown", "key": "A"}])", "entry 0: needs \"frame\""},
        {"frame zero", R"([{"frame": 0, "type": "keyDown", "key": "A"}])", "entry 0: \"frame\" must be a whole number"},
        {"fractional frame", R"([{"frame": 1.5, "type": "keyDown", "key": "A"}])", "entry 0: \"frame\" must"},
        {"unknown type", R"([{"frame": 1, "type": "jump"}])", "entry 0: unknown type 'jump'"},
        {"unknown key", R"([{"frame": 1, "type": "keyDown", "key": "Hyper"}])", "entry 0: unknown key 'Hyper'"},
        {"bad button", R"([{"frame": 1, "type": "mouseDown", "button": 7}])", "entry 0: \"button\" must be 0, 1 or 2"},
        {"half a position", R"([{"frame": 1, "type": "mouseMove", "x": 3}])", "needs both \"x\" and \"y\""},
        {"axis without value", R"([{"frame": 1, "type": "axis", "name": "Look X"}])", "entry 0: needs \"value\""},
        {"held not bool", R"([{"frame": 1, "type": "button", "name": "Interact", "held": 1}])", "true or false"},
    };
    for (const Case& c : cases) {
        // The second argument names the script and has to appear at the front of each message.
        auto result = ScriptedInputSource::Parse(c.json, "script.json");
        // A rejected script yields a null source that can still be read through Value, so one bad
        // entry leaves nothing to play, even when valid entries come before it.
        EXPECT_EQ(result.Value(), nullptr) << c.name;
        EXPECT_NE(result.Error().find(c.error), std::string::npos) << c.name << ": " << result.Error();
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(result.Error().rfind("script.json: ", 0), 0u) << c.name;
    }
    // An unreadable file is reported through the same kind of result as a parse error.
    auto missing = ScriptedInputSource::LoadFile("/nonexistent/input.json");
    EXPECT_EQ(missing.Value(), nullptr);
    EXPECT_NE(missing.Error().find("cannot be read"), std::string::npos);
}

namespace {
// Keeps a view of the script so a test can read its state after the input system took it.
const ScriptedInputSource* PlayKept(testing_support::TestWorld& world, std::string_view json) {
    // This function returns a value, so it cannot use a fatal assertion and goes on after a
    // rejected script.
    auto loaded = ScriptedInputSource::Parse(json, "waits.json");
    EXPECT_TRUE(loaded) << loaded.Error();
    // The raw pointer must be taken before the result is moved from. It owns nothing and is good
    // only while the input system keeps this source.
    const ScriptedInputSource* view = loaded.Value().get();
    world.World().System<InputSystem>().SetSource(std::move(loaded).Value());
    return view;
}
} // namespace

TEST(ScriptedInput, AWaitHoldsTheScriptAndLaterEntriesMoveWithIt) {
    testing_support::TestWorld world;
    GameObject* door = GameObject::Create("Door");
    // The object exists but is inactive, which does not satisfy the wait. Activating it is what
    // lets the script go on.
    door->SetActive(false);
    const ScriptedInputSource* script = PlayKept(world, R"([
        {"frame": 2, "type": "waitObject", "object": "Door", "timeout": 100},
        {"after": 1, "type": "keyDown", "key": "W"},
        {"after": 2, "type": "keyUp", "key": "W"}
    ])");
    // The door opens at the end of frame 5; the wait sees it at the start of frame 6 and W follows a frame later.
    const char* expected[] = {"---", "---", "---", "---", "---", "---", "HD-", "H--", "--U", "---"};
    for (int f = 1; f <= 10; ++f) {
        world.Step();
        SCOPED_TRACE(f);
        EXPECT_EQ(Flags(Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W)),
                  expected[f - 1]);
        // The wait is pending after Steps 2 to 5: it begins on frame 2 and is already over when
        // Step 6 returns. Before and after that the description is empty.
        EXPECT_EQ(script->PendingWait().empty(), f < 2 || f > 5) << script->PendingWait();
        if (f == 5)
            door->SetActive(true);
    }
    // The last entry plays on frame 9, two frames after the key press on frame 7, so the script
    // has ended within the ten Steps.
    EXPECT_TRUE(script->IsFinished());
    EXPECT_FALSE(script->HasFailed());
}

// The first wait takes the early line on frame 3, and "after" 0 lets A go down on that same frame.
// The second wait cannot use that line again, so it holds until the one written after Step 5 is
// seen on frame 6, when B goes down.
TEST(ScriptedInput, ALogWaitTakesEachLineOnceEvenWhenWrittenBeforeTheWait) {
    testing_support::TestWorld world;
    PlayKept(world, R"([
        {"frame": 3, "type": "waitLog", "text": "saved", "timeout": 100},
        {"after": 0, "type": "keyDown", "key": "A"},
        {"after": 0, "type": "waitLog", "text": "saved", "timeout": 100},
        {"after": 0, "type": "keyDown", "key": "B"}
    ])");
    Log::Info("Game saved successfully"); // before the first wait is even reached
    int aDown = 0, bDown = 0;
    for (int f = 1; f <= 8; ++f) {
        world.Step();
        // Remembers the frame of the latest down edge. Zero would mean that the key never went
        // down.
        aDown = Input::GetKeyDown(KeyCode::A) ? f : aDown;
        bDown = Input::GetKeyDown(KeyCode::B) ? f : bDown;
        if (f == 5)
            Log::Info("Game saved successfully");
    }
    EXPECT_EQ(aDown, 3) << "the earlier line ends the first wait on its first check";
    EXPECT_EQ(bDown, 6) << "the second wait needs a second line";
}

TEST(ScriptedInput, AWaitThatTimesOutFailsTheScriptAndPlaysNothingMore) {
    testing_support::TestWorld world;
    const ScriptedInputSource* script = PlayKept(world, R"([
        {"frame": 1, "type": "waitObject", "object": "Never", "timeout": 3},
        {"after": 1, "type": "keyDown", "key": "W"}
    ])");
    // A timeout of 3 allows three full frames, 1 to 3, without failure. The fourth Step is the one
    // that fails the script.
    for (int f = 1; f <= 3; ++f) {
        world.Step();
        EXPECT_FALSE(script->HasFailed()) << f;
    }
    world.Step();
    EXPECT_TRUE(script->HasFailed());
    EXPECT_TRUE(world.Log().Contains(
        LogLevel::Error, "waits.json: entry 0 (frame 1): waiting for object 'Never' timed out after 3 frames"));
    // Meeting the condition after the timeout must not revive the script, so W stays up however
    // many frames follow.
    GameObject::Create("Never");
    for (int f = 0; f < 5; ++f)
        world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    // A failed script does not count as finished. Code that waits for the end of a script has to
    // look at both states.
    EXPECT_FALSE(script->IsFinished());
}

TEST(ScriptedInput, AfterCountsFromThePreviousEntryAndBadWaitsAreRejected) {
    testing_support::TestWorld world;
    Play(world, R"([
        {"frame": 3, "type": "keyDown", "key": "W"},
        {"after": 2, "type": "keyUp", "key": "W"}
    ])");
    std::string held;
    for (int f = 1; f <= 6; ++f) {
        world.Step();
        held += Input::GetKey(KeyCode::W) ? "H" : "-";
    }
    // W goes down on frame 3 and up on frame 3 + 2 = 5, so it is held on frames 3 and 4 only.
    EXPECT_EQ(held, "--HH--");

    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // In the last case frame 1000000000 is itself accepted, since the error names entry 1. One
    // frame more goes past the limit.
    const Case cases[] = {
        {"frame and after", R"([{"frame": 1, "after": 1, "type": "keyDown", "key": "A"}])", "not both"},
        {"after below zero", R"([{"after": -1, "type": "keyDown", "key": "A"}])", "\"after\" must be a whole number"},
        {"wait without object", R"([{"frame": 1, "type": "waitObject"}])", "entry 0: needs \"object\""},
        {"empty log text", R"([{"frame": 1, "type": "waitLog", "text": ""}])", "\"text\" must not be empty"},
        {"zero timeout", R"([{"frame": 1, "type": "waitLog", "text": "a", "timeout": 0}])", "\"timeout\" must"},
        {"after past the end", R"([{"frame": 1000000000, "type": "text", "text": "a"}, {"after": 1, "type": "text",
            "text": "b"}])", "entry 1: \"after\" goes past"},
    };
    for (const Case& c : cases) {
        auto result = ScriptedInputSource::Parse(c.json, "script.json");
        EXPECT_EQ(result.Value(), nullptr) << c.name;
        EXPECT_NE(result.Error().find(c.error), std::string::npos) << c.name << ": " << result.Error();
    }
}
