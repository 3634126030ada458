#pragma once
// A headless store corner for the player: floor, main camera, the real heads-up display and the player template,
// with small usable objects, shelves and racks placed in front of the player's eyes.
#include "content/Content.h"
#include "content/frontend/GameSounds.h"
#include "content/player/HudBuilder.h"
#include "content/player/PlayerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/Rack.h"
#include "game/player/IActionUI.h"
#include "game/player/IInteractable.h"
#include "game/player/PlayerController.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"
#include "game/stock/Shelf.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player_tests {

using Quillmarsh::Aislewise::ActionType;
using Quillmarsh::Aislewise::ControlMode;
using Quillmarsh::Aislewise::GameConfig;
using Quillmarsh::Aislewise::IInteractable;
using Quillmarsh::Aislewise::LayerMaskExtensions;

constexpr float kDt = testing_support::GameFixture::kDt;
/// Where the view looks from when the player stands at the origin facing +Z.
constexpr float kEyeHeight = 1.6f;

using testing_support::MouseFeed;

/// Something to use that records what the player did to it; optionally enters a state when used, as picking
/// up a box or taking the counter would.
class Usable : public engine::Component, public IInteractable {
public:
    int interactions = 0, focuses = 0, defocuses = 0;
    std::optional<PlayerState> pushOnUse;
    void Interact(PlayerController& player) override {
        ++interactions;
        if (pushOnUse)
            player.StateManager().PushState(*pushOnUse);
    }
    void OnFocused() override { ++focuses; }
    void OnDefocused() override { ++defocuses; }
};

/// A furniture piece whose use (after the hold) is counted as its entries into move mode. It floats where the
/// test puts it: no placement repair drops it out of view.
class MovableFurniture : public Quillmarsh::Aislewise::Furniture {
public:
    int interactions = 0;

protected:
    void Start() override {}
    void SetMovingState(bool isMoving) override {
        interactions += isMoving ? 1 : 0;
        Furniture::SetMovingState(isMoving);
    }
};

/// A box the player picks up: carried at the hold point in the Holding state.
class HoldableBox : public Box {
public:
    void Interact(PlayerController& player) override {
        GetTransform().SetParent(player.HoldPoint(), false);
        GetTransform().SetLocalPosition({0, 0, 0});
        // Held boxes leave the view ray, as the real pick-up does once its physics are off.
        SetActivePhysics(false);
        player.StateManager().PushState(PlayerState::Holding);
    }
    void OnFocused() override {}
    void OnDefocused() override {}
};

/// The player's corner of the store from the shared builder, with the suite's own pieces placed in view.
class PlayerScene : public testing_support::GameFixture {
public:
    /// `hasOwnSaveFolder`: a scratch save folder before anything else, for the suites that add a data manager.
    explicit PlayerScene(ControlMode mode = ControlMode::PC, bool hasOwnSaveFolder = false) {
        if (hasOwnSaveFolder)
            WithSaveFolder();
        WithControlMode(mode).WithPlayer();
        // One frame: starts run and the camera takes the player's view.
        world.Step(kDt);
    }

    static int Layer(Quillmarsh::Aislewise::LayerMask mask) { return LayerMaskExtensions::ToSingleLayer(mask); }

    /// A solid block of `size` centred `distance` metres ahead of the eyes, on `layer`.
    engine::GameObject& Block(const std::string& name, float distance, engine::Vector3 size, int layer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition({0, kEyeHeight, distance});
        go->AddComponent<engine::BoxCollider>()->size = size;
        return *go;
    }

    Usable& AddUsable(const std::string& name, float distance, bool hasOutline = true) {
        engine::GameObject& go = Block(name, distance, {0.5f, 0.5f, 0.5f}, Layer(config->InteractableLayer()));
        if (hasOutline)
            go.AddComponent<engine::Outline>()->SetEnabled(false);
        return *go.AddComponent<Usable>();
    }

    MovableFurniture& AddFurniture(float distance) {
        engine::GameObject& go = Block("Furniture", distance, {1, 1, 0.5f}, 0);
        go.AddComponent<engine::Outline>()->SetEnabled(false);
        return *go.AddComponent<MovableFurniture>();
    }

    static std::shared_ptr<const Quillmarsh::Aislewise::Product> Cereal() {
        for (const auto& product : engine::Resources::LoadAll<Quillmarsh::Aislewise::Product>("Products"))
            if (product->Name() == "Crunchy Oat Cereal")
                return product;
        return nullptr;
    }

    /// A storage slot holding `boxes` full boxes of cereal, with an outline among its children.
    Rack& AddRack(float distance, int boxes) {
        engine::GameObject& go = Block("Rack", distance, {2, 1, 1}, Layer(config->RackLayer()));
        auto* rack = go.AddComponent<Rack>();
        engine::GameObject* frame = engine::GameObject::Create("Frame", &go.GetTransform());
        frame->AddComponent<engine::Outline>()->SetEnabled(false);
        if (boxes > 0)
            rack->RestoreBoxes(Cereal(), std::vector<int>(static_cast<size_t>(boxes), 12));
        return *rack;
    }

    /// A shelf holding `models` cereal packs, with two outlined parts.
    Shelf& AddShelf(float distance, int models) {
        engine::GameObject& go = Block("Shelf", distance, {1.5f, 0.4f, 0.5f}, Layer(config->ShelfLayer()));
        auto* shelf = go.AddComponent<Shelf>();
        for (const char* part : {"Board", "Edge"})
            engine::GameObject::Create(part, &go.GetTransform())->AddComponent<engine::Outline>()->SetEnabled(false);
        if (models > 0)
            shelf->RestoreProducts(Cereal(), models);
        return *shelf;
    }

    /// A loose box of cereal in front of the player, its collider on so the view finds it.
    HoldableBox& AddLooseBox(float distance, int models, bool isOpen) {
        engine::GameObject& go = Block("Box_Medium", distance, {0.405f, 0.305f, 0.405f}, 0);
        go.AddComponent<engine::Outline>()->SetEnabled(false);
        auto* box = go.AddComponent<HoldableBox>();
        if (models > 0)
            box->RestoreProducts(Cereal(), models);
        if (isOpen)
            box->SetLidsOpen();
        box->SetActivePhysics(true);
        return *box;
    }

    /// Faces the other way; the main camera takes the new view at the end of a frame, so the view rays see it
    /// from the next frame on.
    void TurnAround() {
        player->GetTransform().SetRotation(engine::Quaternion(glm::radians(engine::Vector3(0, 180, 0))));
        world.Step(kDt);
        world.Step(kDt);
    }

    /// Picks up the box in view with a click (PC) and lets the frame run.
    void PickUp() { ClickOnce(); }

    void PressMouse() {
        mouse->pending.push_back([](engine::InputFeed& f) { f.MouseButtonDown(0); });
    }
    void ReleaseMouse() {
        mouse->pending.push_back([](engine::InputFeed& f) { f.MouseButtonUp(0); });
    }
    /// A press in one frame and its release in the next.
    void ClickOnce() {
        PressMouse();
        world.Step(kDt);
        ReleaseMouse();
        world.Step(kDt);
    }

    Quillmarsh::Aislewise::IActionUI* Control(ActionType type) const {
        for (const auto& control : hud->ActionUIs())
            if (control && control->ActionType() == type)
                return control.Get();
        return nullptr;
    }
    bool IsShown(ActionType type) const {
        auto* control = dynamic_cast<engine::Component*>(Control(type));
        return control && control->GetGameObject().IsActiveSelf();
    }
    void Click(ActionType type) const { Control(type)->OnClick().Invoke(); }

    static bool IsOutlined(const engine::Component& owner) {
        const engine::Outline* outline = owner.GetComponentInChildren<engine::Outline>();
        return outline && outline->IsEnabled();
    }

};

} // namespace player_tests
