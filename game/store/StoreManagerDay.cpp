// The end of each business day and the start of the next.
#include "game/store/StoreManager.h"

namespace Quillmarsh::Aislewise {

engine::Routine StoreManager::EndDay() {
    isTodayEnded = true;
    co_return;
}

void StoreManager::HandleSummaryContinue(bool) {}

engine::Routine StoreManager::ShowSkipDialog() {
    co_return;
}

void StoreManager::SkipToNextDay() {}

void StoreManager::RestartDay() {
    isTodayEnded = false;
}

} // namespace Quillmarsh::Aislewise
