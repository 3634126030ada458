#include "game/missions/MissionTracker.h"

#include "engine/base/Decimal.h"
#include "engine/base/NumberFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/furniture/Furniture.h"
#include "game/missions/MissionManager.h"

#include <fmt/format.h>

namespace Quillmarsh::Aislewise {

namespace {
/// Seconds of game time between completing a mission and collecting it.
constexpr float kCollectDelay = 0.01f;

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get())
        t->text = text;
}

engine::Decimal Hundredths(int32_t value) {
    return engine::Decimal(value) / engine::Decimal(100);
}

std::string Money(engine::Decimal amount) {
    return "$" + engine::NumberFormat::N2(amount);
}

/// The product a goal names, as the panel writes it; a target the catalogue lacks still reads sensibly.
std::string ProductName(int32_t productId, std::shared_ptr<const Product>* found = nullptr) {
    const DataManager* manager = DataManager::Instance();
    auto product = manager ? manager->GetProductById(productId) : nullptr;
    if (found)
        *found = product;
    return product ? product->Name() : fmt::format("Product {}", productId);
}
} // namespace

std::string MissionTracker::GetFormattedGoal(Mission::Goal goal) {
    switch (goal) {
    case Mission::Goal::Checkout:
        return "Perform Checkout";
    case Mission::Goal::Revenue:
        return "Collect Revenue";
    case Mission::Goal::Sell:
        return "Sell Product";
    case Mission::Goal::Restock:
        return "Restock Product";
    case Mission::Goal::Furnish:
        return "Furnish The Store";
    case Mission::Goal::Dispose:
        return "Dispose";
    case Mission::Goal::Arrange:
        return "Display Product";
    case Mission::Goal::ChangePrice:
        return "Update Price";
    }
    return "";
}

std::string MissionTracker::FormatDetail(const Mission& mission, const MissionData& data) {
    switch (mission.goalType) {
    case Mission::Goal::Dispose:
        return "Throw the box in the trash";
    case Mission::Goal::Sell:
    case Mission::Goal::Restock:
    case Mission::Goal::Arrange:
        return fmt::format("{}({}/{})", ProductName(mission.targetId), data.Progress, mission.goalAmount);
    case Mission::Goal::Furnish: {
        const DataManager* manager = DataManager::Instance();
        const Furniture* furniture = manager ? manager->GetFurnitureById(mission.targetId) : nullptr;
        if (!furniture) {
            engine::Log::Info("Furniture ID: {}", mission.targetId);
            return fmt::format("Buy Furniture {}", mission.targetId);
        }
        return "Buy " + furniture->Name();
    }
    case Mission::Goal::ChangePrice: {
        std::shared_ptr<const Product> product;
        const std::string name = ProductName(mission.targetId, &product);
        const DataManager* manager = DataManager::Instance();
        const engine::Decimal selling =
            product ? (manager ? manager->GetCustomProductPrice(*product) : product->Price()) : engine::Decimal(0);
        return fmt::format("{}({}/{})", name, Money(selling), Money(Hundredths(mission.goalAmount)));
    }
    case Mission::Goal::Revenue:
        return fmt::format("{} / {}", Money(Hundredths(data.Progress)), Money(Hundredths(mission.goalAmount)));
    case Mission::Goal::Checkout:
        // Payments taken at the counter, counted like the product goals.
        return fmt::format("Customers({}/{})", data.Progress, mission.goalAmount);
    }
    return "";
}

void MissionTracker::Start() {
    const GameConfig* config = GameConfig::Instance();
    isMobileControl = config && config->ControlMode() == ControlMode::Mobile;
    if (engine::ui::Image* icon = keyIcon.Get())
        icon->GetGameObject().SetActive(!isMobileControl);
    Follow();
}

void MissionTracker::OnEnable() {
    // The first enabling comes before the scene has started; Start follows the chain then.
    if (HasStarted())
        Follow();
}

void MissionTracker::OnDisable() {
    if (MissionManager* missions = MissionManager::Instance())
        missions->OnMissionUpdated.Unsubscribe(missionToken);
    missionToken = {};
}

void MissionTracker::Follow() {
    MissionManager* missions = MissionManager::Instance();
    if (!missions) {
        engine::Log::Warning("The mission panel finds no mission chain; it stays empty");
        return;
    }
    if (!missionToken)
        missionToken = missions->OnMissionUpdated.Subscribe(
            *this, [this](std::shared_ptr<const Mission> mission, std::optional<MissionData> data) {
                UpdateDisplay(std::move(mission), std::move(data));
            });
    const DataManager* manager = DataManager::Instance();
    UpdateDisplay(missions->GetCurrentMission(), manager ? manager->Data().CurrentMission : std::nullopt);
}

void MissionTracker::Update() {
    const engine::ui::Button* button = rewardButton.Get();
    if (engine::Input::GetKeyDown(rewardKey) && button && button->GetGameObject().IsActiveInHierarchy())
        if (MissionManager* missions = MissionManager::Instance())
            missions->AdvanceMission();
}

void MissionTracker::UpdateDisplay(std::shared_ptr<const Mission> mission, std::optional<MissionData> data) {
    if (!mission || !data) {
        SetText(missionSection, "");
        SetText(missionDetail, "");
        return;
    }
    const std::string title = GetFormattedGoal(mission->goalType);
    const std::string detail = FormatDetail(*mission, *data);
    if (data->IsComplete) {
        // One collection per completion, however many refreshes show it complete meanwhile.
        if (!completeRoutine.IsRunning())
            completeRoutine = StartRoutine(TriggerComplete());
    } else if (engine::ui::Button* button = rewardButton.Get()) {
        button->GetGameObject().SetActive(false);
    }
    SetText(missionSection, title);
    SetText(missionDetail, detail);
    SetText(missionText, "");
}

engine::Routine MissionTracker::TriggerComplete() {
    co_await engine::WaitForSeconds(kCollectDelay);
    if (MissionManager* missions = MissionManager::Instance())
        missions->AdvanceMission();
}

} // namespace Quillmarsh::Aislewise
