/*
 * Joins the player's parts: the state stack says whether movement is blocked, the motion object
 * moves and looks, and the interaction object runs the searches and uses things. Each frame moves
 * first and searches second, so the searches work from this frame's position.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/GameConfig.h"

#include <cassert>

using Quillmarsh::Aislewise::GameConfig;
using Quillmarsh::Aislewise::IInteractable;

IPlayerHands& HandsOf(PlayerController& player) {
    return player;
}

PlayerController::PlayerController() : stateManager(std::make_unique<PlayerStateManager>(*this)), interaction(*this) {}

PlayerController::~PlayerController() = default;

engine::Transform* PlayerController::HoldPoint() const {
    return holdPoint.Get();
}

// Takes ownership of the new stack and destroys the old one, so a reference to the earlier stack
// is dead after this call.
void PlayerController::SetStateManager(std::unique_ptr<PlayerStateManager> manager) {
    assert(manager && "the player always has a state stack");
    stateManager = std::move(manager);
    // A new stack counts its changes afresh: the searches decide again from it.
    interaction.ForgetOffers();
}

void PlayerController::Awake() {
    motion.Awake(*this, *this, Warner());
}

// Camera and control mode are read again on each enable; without a config the mode counts as not
// mobile.
void PlayerController::OnEnable() {
    mainCamera = engine::Camera::Main();
    const GameConfig* config = GameConfig::Instance();
    isMobileControl = config && config->ControlMode() == Quillmarsh::Aislewise::ControlMode::Mobile;
    motion.SelectLookAxes(isMobileControl);
}

void PlayerController::Update() {
    // Blocking is passed to the motion alone; the searches below run in every state.
    motion.Update(GetTransform(), *this, IsMovementBlocked(), Warner());
    interaction.RunSearches();
}

bool PlayerController::IsMovementBlocked() const {
    const PlayerState state = stateManager->CurrentState();
    return state == PlayerState::Working || state == PlayerState::Busy || state == PlayerState::Paused;
}

void PlayerController::PlayFootstepSound() {
    motion.PlayFootstepSound(*this, Warner());
}

// A camera looked up here serves this call alone; unlike MainCamera, this neither stores it nor
// reports that there is none.
engine::Vector3 PlayerController::GetFrontPosition() const {
    const engine::Camera* camera = mainCamera.Get() ? mainCamera.Get() : engine::Camera::Main();
    return motion.GetFrontPosition(GetTransform(), camera, lookXLimit);
}

void PlayerController::SetFOVSmooth(float targetFOV, float duration) {
    motion.SetFOVSmooth(targetFOV, duration, Warner());
}

void PlayerController::InteractWithCurrent() {
    interaction.InteractWithCurrent();
}

void PlayerController::SetInteractable(IInteractable* interactable) {
    interaction.SetInteractable(interactable);
}

void PlayerController::HandleAfterTakeUI(Rack& rack) {
    interaction.HandleAfterTakeUI(rack);
}

engine::Camera* PlayerController::MainCamera() {
    if (!mainCamera)
        mainCamera = engine::Camera::Main();
    if (!mainCamera)
        WarnOnce("finds no main camera; it cannot aim at anything");
    return mainCamera.Get();
}

// The callback holds a plain pointer to this controller, so it must not be called after the
// controller is gone.
PlayerMotion::Warn PlayerController::Warner() {
    return [this](const std::string& fault) { WarnOnce(fault); };
}

void PlayerController::WarnOnce(const std::string& fault) {
    // The full text is the key: repeated wording is logged once, while a different object name in
    // it counts as a new fault.
    if (!reportedFaults.insert(fault).second)
        return;
    engine::Log::Warning("{} {}", GetGameObject().Name(), fault);
}
