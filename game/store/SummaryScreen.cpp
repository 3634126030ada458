#include "game/store/SummaryScreen.h"

#include "engine/core/GameObject.h"

namespace Quillmarsh::Aislewise {

void SummaryScreen::Awake() {
    GetGameObject().SetActive(false);
}

void SummaryScreen::Show(const SummaryData&, std::function<void(bool)>) {
    GetGameObject().SetActive(true);
}

} // namespace Quillmarsh::Aislewise
