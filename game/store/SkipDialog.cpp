/*
 * Offers a prompt that runs a stored callback when the player accepts. Show stores the callback,
 * SkipTheDay runs it from the key or the button, and Hide drops it, so each Show serves one skip.
 * The control mode is read once in Awake and decides which of the two inputs is active.
 */
#include "game/store/SkipDialog.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"

namespace Quillmarsh::Aislewise {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}
} // namespace

void SkipDialog::Awake() {
    const GameConfig* config = GameConfig::Instance();
    isMobileControl = config && config->ControlMode() == ControlMode::Mobile;
    if (engine::ui::Image* icon = keyIcon.Get())
        icon->GetGameObject().SetActive(!isMobileControl);
    Hide();
}

void SkipDialog::Update() {
    if (!isMobileControl && engine::Input::GetKeyDown(skipKey))
        SkipTheDay();
}

void SkipDialog::Show(std::function<void()> callback) {
    GetGameObject().SetActive(true);
    SetShown(button, true);
    SetShown(message, true);
    onSkip = std::move(callback);
    if (isMobileControl)
        if (engine::ui::Button* skip = skipButton.Get()) {
            // Show can be called many times on the same button; without clearing, one press would
            // run SkipTheDay once per earlier Show.
            skip->onClick.RemoveAllListeners();
            skip->onClick.AddListener(*this, [this] { SkipTheDay(); });
        }
}

void SkipDialog::Hide() {
    onSkip = nullptr;
    GetGameObject().SetActive(false);
}

// A toggle, despite the name: it reads the button object's own active flag and sets button and
// message to the opposite. The callback is kept.
void SkipDialog::HideSkipUi() {
    const engine::GameObject* shown = button.Get();
    const bool isShown = shown && shown->IsActiveSelf();
    SetShown(button, !isShown);
    SetShown(message, !isShown);
}

bool SkipDialog::IsShown() const {
    return GetGameObject().IsActiveInHierarchy();
}

void SkipDialog::SkipTheDay() {
    // The callback may hide the dialog itself, which forgets it: keep the copy being run.
    const std::function<void()> skip = onSkip;
    // An empty callback is skipped, but the click and the hiding still follow.
    if (skip)
        skip();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
    Hide();
}

} // namespace Quillmarsh::Aislewise
