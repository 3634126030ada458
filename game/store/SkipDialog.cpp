#include "game/store/SkipDialog.h"

#include "engine/core/GameObject.h"

namespace Quillmarsh::Aislewise {

void SkipDialog::Awake() {
    Hide();
}

void SkipDialog::Update() {}

void SkipDialog::Show(std::function<void()> callback) {
    onSkip = std::move(callback);
    GetGameObject().SetActive(true);
}

void SkipDialog::Hide() {
    onSkip = nullptr;
    GetGameObject().SetActive(false);
}

void SkipDialog::HideSkipUi() {}

bool SkipDialog::IsShown() const {
    return GetGameObject().IsActiveInHierarchy();
}

void SkipDialog::SkipTheDay() {}

} // namespace Quillmarsh::Aislewise
