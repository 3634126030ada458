// The end of each business day and the start of the next.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/customers/CheckoutCounter.h"
#include "game/frontend/AudioManager.h"
#include "game/player/UIManager.h"
#include "game/store/SkipDialog.h"
#include "game/store/StoreManager.h"
#include "game/store/SummaryScreen.h"
#include "game/store/TimeManager.h"

#include <memory>

namespace Quillmarsh::Aislewise {

engine::Routine StoreManager::EndDay() {
    isTodayEnded = true;
    DataManager* data = DataManager::Instance();
    lastTotalDays = data ? data->Data().TotalDays : 0;
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetAllowTimeUpdate(false);
    spawnRoutine.Stop();
    // Empty-handed customers go at once; those holding products queue and are served (a hired cashier still
    // works meanwhile).
    AskCustomersToLeave();
    // A customer drops out of the list as soon as it starts walking out.
    while (!customers.empty()) {
        ForgetDestroyedCustomers();
        if (customers.empty())
            break;
        co_await engine::NextFrame();
    }

    if (CheckoutCounter* counter = checkoutCounter.Get(); counter && counter->HasCashier())
        counter->SetHasCashier(false);
    isShowingSummary = true;
    SetIsUIBlockingActions(true);
    UIManager* display = UIManager::Instance();
    SummaryScreen* summary = display ? display->SummaryScreen() : nullptr;
    if (!summary) {
        // Without the panel nobody could press Continue: the night goes on as if it had been pressed.
        engine::Log::Error("End of day: the display has no summary screen; the day's figures are not shown");
        if (AudioManager* audio = AudioManager::Instance())
            audio->StopBGM();
        HandleSummaryContinue(false);
        co_return;
    }
    data = DataManager::Instance();
    const engine::Ref<StoreManager> self(this);
    summary->Show(data ? data->Data().CurrentSummary : SummaryData{}, [self](bool skip) {
        if (StoreManager* store = self.Get())
            store->HandleSummaryContinue(skip);
    });
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopBGM();
}

void StoreManager::HandleSummaryContinue(bool skip) {
    if (skip)
        SkipToNextDay();
    else
        StartRoutine(ShowSkipDialog());
    isShowingSummary = false;
    SetIsUIBlockingActions(false);
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetAllowTimeUpdate(true);
}

engine::Routine StoreManager::ShowSkipDialog() {
    // Shared with the dialog's callback, which may outlive this routine if the dialog is left up.
    const auto isSkipConfirmed = std::make_shared<bool>(false);
    UIManager* display = UIManager::Instance();
    const engine::Ref<SkipDialog> dialog(display ? display->SkipDialog() : nullptr);
    if (SkipDialog* prompt = dialog.Get())
        prompt->Show([isSkipConfirmed] { *isSkipConfirmed = true; });
    while (!*isSkipConfirmed && !IsOpenTime())
        co_await engine::NextFrame();
    if (*isSkipConfirmed) {
        SkipToNextDay();
        co_return;
    }
    if (SkipDialog* prompt = dialog.Get())
        prompt->Hide();
    RestartDay();
}

void StoreManager::SkipToNextDay() {
    if (DataManager* data = DataManager::Instance())
        if (data->Data().TotalDays == lastTotalDays)
            data->Data().TotalDays = lastTotalDays + 1;
    if (TimeManager* clock = TimeManager::Instance())
        clock->SetTime(openTime.StartHour, openTime.StartMinute);
    RestartDay();
}

void StoreManager::RestartDay() {
    isTodayEnded = false;
    if (DataManager* data = DataManager::Instance())
        data->Data().CurrentSummary = SummaryData(data->PlayerMoney());
    StartSpawning();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(backgroundMusic, true, true);
}

} // namespace Quillmarsh::Aislewise
