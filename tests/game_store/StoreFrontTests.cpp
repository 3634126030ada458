/*
 * Exercises the store front's doors, sign and title board, together with the keyboard that renames
 * the store. Front builds the real front with a player and a display, steps once and looks up the
 * parts the tests use. Tests then call OnFocused, Interact or Append directly, without aiming or
 * real input, and run the world for as long as the movement needs. Results are read from
 * transforms, colliders, hint text, effect counts and the save data. Checks made with no time run
 * in between pin down what has to happen at once.
 */
#include "StoreWorld.h"

#include "content/player/PlayerTemplate.h"
#include "content/store/SiteKit.h"
#include "content/store/StoreFront.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"
#include "game/player/InteractMessage.h"
#include "game/player/PlayerController.h"
#include "game/store/EntranceDoor.h"
#include "game/store/StoreSign.h"
#include "game/store/StoreTitle.h"
#include "game/store/VirtualKeyboard.h"

#include <cmath>

namespace {

using namespace store_tests;

/// The store front as the site builds it, the player and the display.
struct Front : StoreWorld {
    // The scene callback builds the front and puts the player at z = -8, on the pavement before
    // the doorway. The lookups are done in the body, after the base has set up the world and the
    // first step has run.
    Front()
        : StoreWorld([] {
              StoreOptions options;
              options.withHud = true;
              options.scene = [] {
                  NightLights night;
                  StoreFront::Build(night);
                  engine::Instantiate(kPlayerTemplate, {0, 0, -8}, engine::QuaternionIdentity);
              };
              return options;
          }()) {
        world.Step();
        player = engine::FindObjectOfType<PlayerController>();
        for (EntranceDoor* door : engine::FindObjectsOfType<EntranceDoor>())
            doors.push_back(door);
        sign = engine::FindObjectOfType<StoreSign>();
        title = engine::FindObjectOfType<StoreTitle>();
    }
    // Without a hint widget the result is an empty string, so a comparison fails with readable
    // output instead of dereferencing null.
    std::string Hint() const {
        const InteractMessage* hint = display->InteractMessage();
        return hint ? hint->Text() : "";
    }
    float Yaw(const engine::Component& component) const { return component.GetTransform().LocalEulerAngles().y; }

    PlayerController* player = nullptr;
    std::vector<EntranceDoor*> doors;
    StoreSign* sign = nullptr;
    StoreTitle* title = nullptr;
};

TEST(EntranceDoorTest, LeavesSwingTogetherWithTheirCollidersOffMeanwhile) {
    Front front;
    ASSERT_EQ(front.doors.size(), 2u);
    ASSERT_NE(front.player, nullptr);
    EntranceDoor& left = *front.doors[0];
    EntranceDoor& right = *front.doors[1];
    // Each leaf must refer to the other, because the rest of the test acts on one leaf and expects
    // both to move.
    EXPECT_EQ(left.pairDoor.Get(), &right);
    EXPECT_EQ(right.pairDoor.Get(), &left);
    for (EntranceDoor* door : front.doors)
        EXPECT_NE(door->GetComponent<engine::NavMeshIgnore>(), nullptr) << "customers walk through the doorway";

    left.OnFocused();
    EXPECT_EQ(front.Hint(), "Tap to open the entrance doors.");
    left.Interact(*front.player);
    // A quarter of a second falls in mid-swing. The further 0.35 s below brings the total to 0.6
    // s, past the end.
    front.world.RunFor(0.25f);
    for (EntranceDoor* door : front.doors) {
        EXPECT_FALSE(door->IsOpen()) << "the state changes when the swing completes";
        EXPECT_FALSE(door->GetComponent<engine::BoxCollider>()->IsEnabled()) << "the view passes a swinging leaf";
    }
    front.world.RunFor(0.35f);
    for (EntranceDoor* door : front.doors) {
        EXPECT_TRUE(door->IsOpen());
        EXPECT_TRUE(door->GetComponent<engine::BoxCollider>()->IsEnabled());
        // Angles a full turn apart count as equal. Adding 720 keeps the value positive for fmod: a
        // yaw of 270 against an open angle of -90 gives 360 + 720 = 1080, and the remainder is 0.
        EXPECT_NEAR(std::fmod(front.Yaw(*door) - door->openAngle.y + 720.0f, 360.0f), 0.0f, 0.01f);
    }
    // One sound for the pair, not one for each leaf.
    EXPECT_EQ(front.EffectCount("EntranceOpen"), 1u);
    right.OnFocused();
    EXPECT_EQ(front.Hint(), "Tap to close the entrance doors.");

    // A customer reaching open doors changes nothing; one reaching them while they close changes nothing either.
    right.OpenIfClosed();
    front.world.Step();
    // A swing started by the call would have switched the collider off by now.
    EXPECT_TRUE(left.GetComponent<engine::BoxCollider>()->IsEnabled());
    right.Interact(*front.player);
    front.world.RunFor(0.2f);
    // The leaves are 0.2 s into closing and still report open, as the state changes only at the
    // end. The call must not turn them back.
    left.OpenIfClosed();
    front.world.RunFor(0.5f);
    for (EntranceDoor* door : front.doors) {
        EXPECT_FALSE(door->IsOpen());
        // Shifting by half a degree keeps a tiny error on either side of zero from wrapping:
        // 359.999 becomes 360.499 and leaves 0.499, close to the expected 0.5.
        EXPECT_NEAR(std::fmod(front.Yaw(*door) + 0.5f, 360.0f), 0.5f, 0.01f) << "shut at rotation zero";
    }
    EXPECT_EQ(front.EffectCount("EntranceClose"), 1u);
    EXPECT_EQ(front.EffectCount("EntranceOpen"), 1u) << "customers open silently";

    // From fully shut, a customer's call on one leaf opens both, and the sound count stays where
    // it was.
    left.OpenIfClosed();
    front.world.RunFor(0.6f);
    EXPECT_TRUE(left.IsOpen());
    EXPECT_TRUE(right.IsOpen());
    EXPECT_EQ(front.EffectCount("EntranceOpen"), 1u);
}

TEST(StoreSignTest, FlipsOpenAndClosedAndIgnoresATapMidFlip) {
    Front front;
    ASSERT_NE(front.sign, nullptr);
    EXPECT_NEAR(front.Yaw(*front.sign), 90.0f, 0.01f) << "authored at its closed turn";
    EXPECT_FALSE(front.store->IsOpen());
    front.sign->OnFocused();
    EXPECT_EQ(front.Hint(), "Tap to close or open the store");

    front.sign->Interact(*front.player);
    // The store opens within the Interact call, before the sign has finished turning. The doors
    // differ here, as they change state at the end of their swing.
    EXPECT_TRUE(front.store->IsOpen());
    // No time has passed since the first tap, so a tap taken here would close the store again.
    front.sign->Interact(*front.player); // during the 0.1 s flip
    EXPECT_TRUE(front.store->IsOpen());
    front.world.RunFor(0.2f);
    // Half a turn from the closed 90 degrees: 90 + 180 = 270.
    EXPECT_NEAR(front.Yaw(*front.sign), 270.0f, 0.01f);
    EXPECT_EQ(front.EffectCount("Flip"), 1u);

    // The sign already stands at the turn for an open store, so the call must neither flip it nor
    // play the sound.
    front.sign->UpdateSignRotation(); // already showing its state
    EXPECT_EQ(front.EffectCount("Flip"), 1u);

    front.sign->Interact(*front.player);
    front.world.RunFor(0.2f);
    EXPECT_FALSE(front.store->IsOpen());
    EXPECT_NEAR(front.Yaw(*front.sign), 90.0f, 0.01f);
    EXPECT_EQ(front.EffectCount("Flip"), 2u);
}

TEST(StoreTitleTest, RenamingOnTheKeyboardThroughTheRoofCameraReachesTheSave) {
    Front front;
    ASSERT_NE(front.title, nullptr);
    engine::ui::WorldText& board = *front.title->Text();
    EXPECT_EQ(board.text, "AWESOME MART");
    VirtualKeyboard* keyboard = front.display->VirtualKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_FALSE(keyboard->IsOpen());

    front.title->OnFocused();
    EXPECT_EQ(front.Hint(), "Tap to rename your store.");
    front.title->Interact(*front.player);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(front.title->roofCamera->GetGameObject().IsActiveSelf());
    EXPECT_EQ(front.player->StateManager().CurrentState(), PlayerState::Busy);
    EXPECT_FALSE(front.display->crosshair->GetGameObject().IsActiveSelf());

    // Four Backs remove "MART" and leave the space before it, so the new word needs no Space key.
    for (int i = 0; i < 4; ++i)
        keyboard->Append("Back");
    for (const char* key : {"S", "H", "O", "P"})
        keyboard->Append(key);
    EXPECT_EQ(board.text, "AWESOME SHOP") << "each key changes the board at once";
    EXPECT_NE(front.data->Data().StoreName, board.text) << "the save has it only once saved";

    // A click outside the key panel closes the keyboard as Enter does.
    engine::ui::PointerEventData click;
    // A point above the key panel; the keyboard test below uses y = 100 for a point on the keys.
    click.position = {640, 700};
    keyboard->OnPointerClick(click);
    EXPECT_FALSE(keyboard->IsOpen());
    // The keyboard closes at once, while the player, camera and crosshair are checked after one
    // more frame.
    front.world.Step();
    EXPECT_EQ(front.player->StateManager().CurrentState(), PlayerState::Free);
    EXPECT_FALSE(front.title->roofCamera->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(front.display->crosshair->GetGameObject().IsActiveSelf());

    front.data->SaveGameClick();
    EXPECT_EQ(front.data->Data().StoreName, "AWESOME SHOP");
}

TEST(VirtualKeyboardTest, KeysAppendUpToTheLimitAndBackRemovesWholeCharacters) {
    Front front;
    VirtualKeyboard& keyboard = *front.display->VirtualKeyboard();
    engine::ui::WorldText& board = *front.title->Text();
    // The text is UTF-8, but the limit is 15 UTF-16 units. Twelve letters and two accented ones
    // make 14 units in 16 bytes, so X still fits. Thirteen letters and one four-byte character,
    // which takes two units, make 15, so X is refused. Back must remove all bytes of a character
    // at once, or broken text would stay on the board.
    struct Case {
        const char* name;
        std::string before;
        const char* key;
        std::string after;
    } cases[] = {
        {"a letter", "CORNER", "S", "CORNERS"},
        {"space", "CORNER", "Space", "CORNER "},
        {"back", "CORNER", "Back", "CORNE"},
        {"back on an empty name", "", "Back", ""},
        {"back on an accented letter", "CAF\xC3\x89", "Back", "CAF"},
        {"back on a letter beyond the basic plane", "GO\xF0\x9F\x9B\x92", "Back", "GO"},
        {"back on a stray byte", "AB\x80", "Back", "AB"},
        {"at the limit", "ABCDEFGHIJKLMNO", "P", "ABCDEFGHIJKLMNO"},
        {"the limit counts 16-bit units", "ABCDEFGHIJKL\xC3\x89\xC3\x89", "X", "ABCDEFGHIJKL\xC3\x89\xC3\x89X"},
        {"a pair of units fills two", "ABCDEFGHIJKLM\xF0\x9F\x9B\x92", "X", "ABCDEFGHIJKLM\xF0\x9F\x9B\x92"},
    };
    keyboard.Open(board);
    for (const Case& c : cases) {
        // Written straight to the board while the keyboard is open, so Append has to work on the
        // board's current text and not on a copy taken in Open.
        board.text = c.before;
        // Counted afresh for each case, since a key that changes nothing, such as Back on an empty
        // name, still has to click.
        const size_t clicks = front.EffectCount("Click");
        keyboard.Append(c.key);
        EXPECT_EQ(board.text, c.after) << c.name;
        EXPECT_EQ(front.EffectCount("Click"), clicks + 1) << c.name << ": every key clicks";
    }
    EXPECT_TRUE(keyboard.IsOpen());
    engine::ui::PointerEventData click;
    click.position = {640, 100}; // on the keys
    keyboard.OnPointerClick(click);
    EXPECT_TRUE(keyboard.IsOpen());
    keyboard.Append("Enter");
    EXPECT_FALSE(keyboard.IsOpen());
}

TEST(VirtualKeyboardTest, EveryKeyOfTheLayoutTypesItsName) {
    Front front;
    VirtualKeyboard& keyboard = *front.display->VirtualKeyboard();
    engine::ui::WorldText& board = *front.title->Text();
    keyboard.Open(board);
    board.text = "";
    // Finds each key object by name and presses its real button, so the link from the layout to
    // the typed character is tested. Space is the one key here whose name differs from what it
    // types.
    for (const char* name : {"Q", "7", "&", "Space", "M"}) {
        engine::GameObject* key = FindAny(name);
        ASSERT_NE(key, nullptr) << name;
        ASSERT_TRUE(key->GetComponent<engine::ui::Button>()->Press()) << name;
    }
    EXPECT_EQ(board.text, "Q7& M");
}

} // namespace
