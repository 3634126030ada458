// The main menu as the game builds it: what counts as a saved game, the pop-up, what a new game deletes and what
// stops it, the held load of the store behind the fade, and the way back from the store.
#include "tests/game_frontend/FrontendFixture.h"

#include "content/frontend/MenuScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/AsyncOperation.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/ScreenFader.h"
#include "game/frontend/SettingsWindow.h"
#include "game/save/UnreadableSave.h"
#include "game/store/CarSpawner.h"

#include <gtest/gtest.h>

using namespace Quillmarsh::Aislewise;
using frontend_fixture::EndedProcess;
using frontend_fixture::FindAny;
using frontend_fixture::IsShown;
namespace fs = std::filesystem;

namespace {

/// The game from its start: the menu scene loaded in a world of its own, on folders of the test's own.
struct MenuRun {
    // The members are built before this body runs and in the order they are declared, so the
    // test's folders exist before the world and outlive it when both are torn down.
    MenuRun() { frontend_fixture::RegisterGame(); }

    // Files a test wants the menu to find must be put in the folders before this call, because the
    // scene loads and takes its first step here. The screen size and the quit request are static
    // and would otherwise carry over from an earlier test.
    MainMenu& Start() {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::AppLifecycle::ResetQuitRequest();
        tw.World().LoadScene(MenuScene::BuildIndex);
        tw.Step();
        return *Menu();
    }
    // Looked up on each call instead of being kept, so it can serve as a condition while scenes
    // change. It gives null while no menu is loaded, and Start() dereferences it without a check.
    MainMenu* Menu() { return engine::FindObjectOfType<MainMenu>(); }
    // Presses the button directly, without a pointer, so a fader lying over the menu does not stop
    // it; tests of that blocking use ClickAt instead. A missing button fails the test but returns
    // from this helper alone, and the caller's next lines still run.
    void Click(const char* name) {
        engine::GameObject* go = FindAny(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::ui::Button>()->Press();
    }
    /// Steps until the store scene is the active one.
    bool RunUntilStore(float seconds = 5.0f) {
        // The data manager's instance is the sign that the store is in. The result is false when
        // the time runs out first, so callers assert on it before they touch the instance.
        return tw.RunUntil([] { return DataManager::Instance() != nullptr; }, seconds);
    }
    std::string Status() { return FindAny(MenuScene::StatusTextName)->GetComponent<engine::ui::Text>()->text; }

    frontend_fixture::Folders folders;
    testing_support::TestWorld tw;
};

TEST(MainMenu, SaveDetection) {
    struct Case {
        const char* name;
        std::function<void(const frontend_fixture::ScopedFolder&)> prepare;
        bool hasSave;
    };
    // Any entry directly in the folder counts as a save, with two exceptions: subfolders, and
    // temporary files whose writing process has ended. The last two cases lean to caution, since a
    // link that leads nowhere or a file still being written may be somebody's progress.
    const Case cases[] = {
        {"no folder (first start)", [](const auto&) {}, false},
        {"empty folder", [](const auto& f) { f.Create(); }, false},
        {"only a subfolder", [](const auto& f) { fs::create_directories(f.Path() / "old"); }, false},
        {"the unreadable save kept aside",
         [](const auto& f) {
             fs::create_directories(f.Path() / UnreadableSave::Folder);
             std::ofstream(f.Path() / UnreadableSave::Folder / "GameData.unreadable.dat") << "bad";
         },
         false},
        {"an interrupted save of an ended process",
         [](const auto& f) { f.Put(fmt::format(".GameData.dat.tmp-{}-1", EndedProcess()), "full size"); }, false},
        {"any file, even one that is no save", [](const auto& f) { f.Put("notes.txt"); }, true},
        {"the save", [](const auto& f) { f.Put("GameData.dat"); }, true},
        {"a dangling link",
         [](const auto& f) {
             // The folder must exist before a link can be made in it. The target is never created,
             // so a check that follows links would report nothing here, yet the menu has to offer
             // Continue.
             f.Create();
             fs::create_symlink(f.Outside() / "gone", f.Path() / "GameData.dat");
         },
         true},
        {"a save still being written by a running game",
         [](const auto& f) { f.Put(fmt::format(".GameData.dat.tmp-{}-1", ::getpid())); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a run of its own, and its folder is prepared before the menu starts and
        // looks.
        MenuRun run;
        c.prepare(run.folders.save);
        MainMenu& menu = run.Start();
        EXPECT_EQ(menu.HasSavedGame(), c.hasSave);
        EXPECT_EQ(IsShown(MenuScene::ContinueButtonName), c.hasSave);
        EXPECT_FALSE(IsShown(MenuScene::PopUpName));
    }
    // What the interrupted save left is gone once the menu has looked.
    MenuRun run;
    // The name carries the writer's process id and then a number. The id of an ended process is
    // what marks the file as abandoned; the same name with a living id counts as a save in the
    // table above.
    const std::string leftover = fmt::format(".GameData.dat.tmp-{}-7", EndedProcess());
    run.folders.save.Put(leftover);
    run.Start();
    EXPECT_FALSE(fs::exists(run.folders.save.Path() / leftover));
}

TEST(MainMenu, NewGameAsksOnlyOverASaveAndCancelKeepsIt) {
    {
        // This run sits in a block of its own so that its world and folders are gone before the
        // second run builds new ones.
        SCOPED_TRACE("no save");
        MenuRun run;
        MainMenu& menu = run.Start();
        run.Click(MenuScene::NewGameButtonName);
        EXPECT_FALSE(IsShown(MenuScene::PopUpName));
        EXPECT_TRUE(menu.IsStarting());
    }
    MenuRun run;
    run.folders.save.Put("GameData.dat", "saved");
    MainMenu& menu = run.Start();
    run.Click(MenuScene::NewGameButtonName);
    EXPECT_TRUE(IsShown(MenuScene::PopUpName));
    EXPECT_FALSE(menu.IsStarting());
    run.Click(MenuScene::CancelButtonName);
    EXPECT_FALSE(IsShown(MenuScene::PopUpName));
    EXPECT_TRUE(IsShown(MenuScene::ContinueButtonName));
    EXPECT_FALSE(menu.IsStarting());
    EXPECT_TRUE(fs::exists(run.folders.save.Path() / "GameData.dat"));

    // Confirming with several files deletes them all, then a new game begins in the store.
    run.folders.save.Put("notes.txt");
    // Two files now lie in the folder, GameData.dat and notes.txt, and the pop-up is opened again
    // after the earlier cancel.
    run.Click(MenuScene::NewGameButtonName);
    run.Click(MenuScene::ConfirmButtonName);
    EXPECT_TRUE(menu.IsStarting());
    // Checked without a step in between: the files are deleted within the confirming click itself,
    // before the fade and the load that follow.
    EXPECT_FALSE(engine::FileSystem::HoldsAnyFile(run.folders.save.Path().string()));
    ASSERT_TRUE(run.RunUntilStore());
    // With nothing left on disk there is nothing to fail to read, so an error here would mean that
    // an old file had survived into the new game.
    EXPECT_TRUE(DataManager::Instance()->LoadError().empty());
    EXPECT_EQ(DataManager::Instance()->Data().TotalDays, 1) << "a new game";
}

// The folder holds one of each kind of entry: plain files, a subfolder with a file in it, and a
// link to a file outside. Deletion must neither descend into the subfolder nor follow the link.
TEST(MainMenu, NewGameDeletesOnlyTheRegularFilesOfItsOwnFolder) {
    MenuRun run;
    const auto& save = run.folders.save;
    save.Put("GameData.dat");
    save.Put("notes.txt");
    fs::create_directories(save.Path() / "keep");
    std::ofstream(save.Path() / "keep" / "inner.dat") << "inner";
    std::ofstream(save.Outside() / "outside.txt") << "outside";
    fs::create_symlink(save.Outside() / "outside.txt", save.Path() / "link.txt");

    MainMenu& menu = run.Start();
    run.Click(MenuScene::NewGameButtonName);
    run.Click(MenuScene::ConfirmButtonName);
    // What is left behind does not hold up the new game, because none of it lies at the save's own
    // name. The next test covers a link or folder that does.
    EXPECT_TRUE(menu.IsStarting());
    EXPECT_FALSE(fs::exists(save.Path() / "GameData.dat"));
    EXPECT_FALSE(fs::exists(save.Path() / "notes.txt"));
    EXPECT_TRUE(fs::exists(save.Path() / "keep" / "inner.dat"));
    EXPECT_TRUE(fs::is_symlink(save.Path() / "link.txt"));
    EXPECT_TRUE(fs::exists(save.Outside() / "outside.txt"));
}

// Deletion spares links and folders, so one named GameData.dat is still there after the player
// confirms. Starting anyway would let the store read it, so the menu has to stay, say why in its
// status text and log an error.
TEST(MainMenu, NewGameDoesNotStartWhileTheSaveIsStillThere) {
    struct Case {
        const char* name;
        std::function<void(const frontend_fixture::ScopedFolder&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"the save is a link",
         [](const auto& f) {
             // The target really exists, which makes this a link that could be read through,
             // unlike the dangling one in the detection test.
             std::ofstream(f.Outside() / "elsewhere.dat") << "someone's file";
             fs::create_symlink(f.Outside() / "elsewhere.dat", f.Path() / "GameData.dat");
         },
         "is a link"},
        {"the save is a folder", [](const auto& f) { fs::create_directories(f.Path() / "GameData.dat"); },
         "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun run;
        // A plain file beside the obstacle shows that the deletion is not all or nothing: this one
        // goes even though the new game is refused.
        run.folders.save.Put("notes.txt");
        c.make(run.folders.save);
        MainMenu& menu = run.Start();
        run.Click(MenuScene::NewGameButtonName);
        run.Click(MenuScene::ConfirmButtonName);
        EXPECT_FALSE(menu.IsStarting());
        EXPECT_EQ(menu.Loading(), nullptr);
        EXPECT_FALSE(IsShown(MenuScene::PopUpName));
        EXPECT_NE(run.Status().find(c.why), std::string::npos) << run.Status();
        EXPECT_TRUE(run.tw.Log().Contains(engine::LogLevel::Error, "New game not started"));
        // Two seconds is longer than the fade to black and the start of a load take, so a start
        // that was merely delayed would show up here.
        run.tw.RunFor(2.0f);
        EXPECT_EQ(DataManager::Instance(), nullptr) << "the store never loads the old save as a new game";
        EXPECT_FALSE(fs::exists(run.folders.save.Path() / "notes.txt")) << "the rest went as asked";
    }
}

TEST(MainMenu, TheStoreLoadsBehindTheFadeWithItsActivationHeldUntilReady) {
    MenuRun run;
    // The content does not matter to the menu, since any file makes Continue available. This test
    // is about how the scene is loaded, not about what the store reads.
    run.folders.save.Put("GameData.dat", "unreadable");
    MainMenu& menu = run.Start();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr) << "made with the menu";
    run.tw.RunFor(1.1f); // the fade into view is over
    run.Click(MenuScene::ContinueButtonName);
    auto* fader = FindAny(MenuScene::FaderName)->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(fader->raycastTarget) << "clicks are blocked from the start of the fade";

    // Nothing loads until the screen is black.
    run.tw.RunFor(0.9f);
    EXPECT_EQ(menu.Loading(), nullptr);
    EXPECT_LT(fader->color.a, 1.0f);
    // The fade takes about a second: at 0.9 s the screen is not yet black and no load exists, and
    // within the next half second the load must have begun.
    ASSERT_TRUE(run.tw.RunUntil([&] { return menu.Loading() != nullptr; }, 0.5f));
    EXPECT_FLOAT_EQ(fader->color.a, 1.0f);

    // The test holds its own share of the operation, so it can go on reading it after the scene
    // change, whatever becomes of the menu.
    const std::shared_ptr<engine::AsyncOperation> load = menu.Loading();
    EXPECT_EQ(load->BuildIndex(), MainMenu::StoreSceneIndex);
    int framesHeldReady = 0;
    // Below 0.9 the scene must be held back. From 0.9 on the load is ready and waits for
    // permission, and each such frame is counted. The store's data manager must not exist in any
    // frame before the operation is done.
    while (!load->IsDone()) {
        if (load->Progress() < 0.9f)
            EXPECT_FALSE(load->allowSceneActivation) << "held back while loading";
        else
            ++framesHeldReady;
        ASSERT_EQ(DataManager::Instance(), nullptr) << "the store stays out until it is allowed in";
        run.tw.Step();
    }
    EXPECT_GE(framesHeldReady, 1) << "it waited at 0.9 for the menu to let it in";
    ASSERT_NE(DataManager::Instance(), nullptr);
    // Comparing the pointers shows that the very object made with the menu is still in use, not an
    // equal one made anew; the count below rules out a second one beside it.
    EXPECT_EQ(AudioManager::Instance(), audio) << "the menu's audio manager serves the store";
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
    // The street in front of the store has its traffic, heard from where the view is.
    EXPECT_EQ(engine::FindObjectsOfType<CarSpawner>().size(), 2u);
    auto* ears = engine::FindObjectOfType<engine::AudioListener>();
    ASSERT_NE(ears, nullptr);
    // The listener has to share its object with a camera, so that sound is heard from where the
    // player looks.
    EXPECT_NE(ears->GetComponent<engine::Camera>(), nullptr);
}

// Clicks go through ClickAt here, at a place on the screen, so whatever lies on top receives them.
// MenuRun::Click would press the button straight through the fader.
TEST(MainMenu, MenuButtonsTakeNoPointerClicksWhileTheFaderIsOn) {
    MenuRun run;
    MainMenu& menu = run.Start();
    const engine::Vector2 quit = frontend_fixture::CentreOf(MenuScene::QuitButtonName);
    frontend_fixture::ClickAt(run.tw, quit); // while the scene fades into view
    EXPECT_FALSE(engine::AppLifecycle::IsQuitRequested());

    run.tw.RunFor(1.0f);
    // There is no save, so New Game starts at once without the pop-up. It also proves that the
    // fader lets clicks through again after the first fade, without which the refused Quit clicks
    // would mean little.
    frontend_fixture::ClickAt(run.tw, frontend_fixture::CentreOf(MenuScene::NewGameButtonName));
    EXPECT_TRUE(menu.IsStarting());
    frontend_fixture::ClickAt(run.tw, quit); // the fade to black has begun
    EXPECT_FALSE(engine::AppLifecycle::IsQuitRequested());
}

TEST(MainMenu, QuitAsksTheGameToEnd) {
    MenuRun run;
    run.Start();
    // Waits out the fade into view, during which the pointer click would not reach the button.
    run.tw.RunFor(1.1f);
    frontend_fixture::ClickAt(run.tw, frontend_fixture::CentreOf(MenuScene::QuitButtonName));
    EXPECT_TRUE(engine::AppLifecycle::IsQuitRequested());
    // The request is static and outlives this run's world, so it is cleared for whatever runs next
    // in the process.
    engine::AppLifecycle::ResetQuitRequest();
}

TEST(MainMenu, StoredLevelsApplyAtLaunchAndNothingWritesThePreferences) {
    MenuRun run;
    run.folders.config.Put("prefs.json", R"({"BGM Volume": 0.1, "SFX Volume": 0})");
    const fs::path prefs = run.folders.config.Path() / "prefs.json";
    // Taken before the menu starts, so that a write during launch is noticed as well.
    const auto written = fs::last_write_time(prefs);
    run.Start();
    float music = 0, effects = 0;
    ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(SettingsWindow::BgmPreference, music));
    ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(SettingsWindow::SfxPreference, effects));
    // The stored levels are linear and the mixer works in decibels: 20 * log10(0.1) = -20. Zero
    // has no finite logarithm, so silence is expected as -80.
    EXPECT_NEAR(music, -20.0f, 0.01f);
    EXPECT_FLOAT_EQ(effects, -80.0f);

    // Into the store, past the settings window's own start: still nothing written.
    run.Click(MenuScene::NewGameButtonName);
    ASSERT_TRUE(run.RunUntilStore());
    run.tw.RunFrames(3);
    // The time reveals a rewrite with the same content, and the content below reveals a change
    // that the file clock is too coarse to show.
    EXPECT_EQ(fs::last_write_time(prefs), written);
    EXPECT_EQ(frontend_fixture::ReadFile(prefs), R"({"BGM Volume": 0.1, "SFX Volume": 0})");
}

TEST(MainMenu, MainMenuFromTheStoreComesBackWithContinueAndContinueReturnsToTheSameStore) {
    MenuRun run;
    run.Start();
    run.Click(MenuScene::NewGameButtonName);
    ASSERT_TRUE(run.RunUntilStore());
    run.tw.Step();
    // An amount that a new game does not begin with, so that finding it at the end proves the
    // store was read from the save.
    DataManager::Instance()->SetPlayerMoney(engine::Decimal(1234));
    DataManager::Instance()->SaveGameClick();

    auto* settings = engine::FindObjectOfType<SettingsWindow>(true);
    ASSERT_NE(settings, nullptr);
    settings->Open();
    run.Click("MainMenuButton");
    // The menu's return is the sign that its scene is loaded. The store's data manager must have
    // gone with its own scene, or RunUntilStore() further down would succeed at once on the old
    // instance.
    ASSERT_TRUE(run.tw.RunUntil([&] { return run.Menu() != nullptr; }, 2.0f));
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_TRUE(run.Menu()->HasSavedGame());
    EXPECT_TRUE(IsShown(MenuScene::ContinueButtonName));
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u) << "the second menu's copy removed itself";

    run.Click(MenuScene::ContinueButtonName);
    ASSERT_TRUE(run.RunUntilStore());
    EXPECT_EQ(DataManager::Instance()->PlayerMoney(), engine::Decimal(1234));
}

} // namespace
