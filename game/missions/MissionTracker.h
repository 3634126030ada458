#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/routine/Routine.h"
#include "game/core/Mission.h"
#include "game/save/MissionData.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The mission panel of the heads-up display: the current goal as a title and its progress as a detail line,
/// refreshed on every report of the mission chain. A completed mission is collected a moment later, which pays
/// the reward and shows the next one; the reward key collects too while the reward button shows.
class MissionTracker : public engine::Component {
public:
    // Scene data.
    /// Cleared on every refresh.
    engine::Ref<engine::ui::Text> missionText;
    /// The goal's title.
    engine::Ref<engine::ui::Text> missionSection;
    /// The progress line.
    engine::Ref<engine::ui::Text> missionDetail;
    /// The tracker only hides it.
    engine::Ref<engine::ui::Button> rewardButton;
    engine::KeyCode rewardKey = engine::KeyCode::M;
    /// The picture of the reward key; shown only with the mouse and keyboard.
    engine::Ref<engine::ui::Image> keyIcon;

    /// Refreshes the panel; the chain finished (or a saved id that names no mission) empties title and detail.
    void UpdateDisplay(std::shared_ptr<const Mission> mission, std::optional<MissionData> data);
    /// The title of a goal: "Perform Checkout", "Collect Revenue" ...; empty for a value outside the goals.
    static std::string GetFormattedGoal(Mission::Goal goal);
    /// The progress line of a mission: "Apple(3/10)", "$40.00 / $100.00", "Throw the box in the trash" ...
    static std::string FormatDetail(const Mission& mission, const MissionData& data);

    /// A completed mission is waiting to be collected.
    bool IsCollecting() const { return completeRoutine.IsRunning(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Listens to the chain and shows where it stands; each enabling does it again, so a panel that was hidden
    /// and shown keeps following the chain.
    void Follow();
    engine::Routine TriggerComplete();

    bool isMobileControl = false;
    engine::EventToken missionToken;
    engine::RoutineHandle completeRoutine;
};

} // namespace Quillmarsh::Aislewise
