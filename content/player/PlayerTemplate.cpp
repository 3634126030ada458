#include "content/player/PlayerTemplate.h"

#include "content/frontend/GameSounds.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/GameConfig.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/player/PlayerController.h"

#include <string>

namespace Quillmarsh::Aislewise {

namespace {
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.35f;
constexpr float kEyeHeight = 1.6f;
// Low and well ahead of the eyes: a box stands up from its bottom face and its lids open upwards, so held any
// nearer the largest box with its lids up hides a third of the view and the shelf being filled with it.
constexpr engine::Vector3 kHoldPointOffset{0.0f, -0.71f, 0.86f};
constexpr float kViewFieldOfView = 60.0f;
// Footsteps sit under the effects of the store: heard, never louder than a scan or the till.
constexpr float kFootstepVolume = 0.5f;

void BuildPlayer(engine::GameObject& root) {
    if (const GameConfig* config = GameConfig::Instance()) {
        const int layer = LayerMaskExtensions::ToSingleLayer(config->PlayerLayer());
        if (layer >= 0)
            root.SetLayer(layer);
    }

    auto* body = root.AddComponent<engine::CharacterController>();
    body->height = kBodyHeight;
    body->radius = kBodyRadius;
    body->center = {0.0f, kBodyHeight / 2.0f, 0.0f};

    auto* footsteps = root.AddComponent<engine::AudioSource>();
    footsteps->outputGroup = engine::AudioGroup::SFX;
    footsteps->volume = kFootstepVolume;

    engine::GameObject* pivot = engine::GameObject::Create("PlayerCamera", &root.GetTransform());
    pivot->GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    auto* view = pivot->AddComponent<engine::VirtualCamera>();
    view->fieldOfView = kViewFieldOfView;

    engine::GameObject* hold = engine::GameObject::Create("HoldPoint", &pivot->GetTransform());
    hold->GetTransform().SetLocalPosition(kHoldPointOffset);

    auto* player = root.AddComponent<PlayerController>();
    player->holdPoint = &hold->GetTransform();
    player->playerCamera = &pivot->GetTransform();
    for (const std::string& name : FootstepClipNames())
        if (engine::AudioClipPtr clip = engine::AudioClips::Find(name))
            player->footstepClips.push_back(std::move(clip));
}
} // namespace

void RegisterPlayerTemplate() {
    if (!engine::World::HasTemplate(kPlayerTemplate))
        engine::World::RegisterTemplate(std::string(kPlayerTemplate), BuildPlayer);
}

} // namespace Quillmarsh::Aislewise
