#pragma once
#include "engine/base/Decimal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The heads-up display's money, level and progress towards the next level, refreshed on every money, level
/// and experience event.
class StatsDisplay : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Text> moneyDisplay;
    engine::Ref<engine::ui::Text> levelDisplay;
    /// A filled image, 0 to 1.
    engine::Ref<engine::ui::Image> levelFill;

    /// "$ 1,234.50".
    static std::string FormatMoney(engine::Decimal amount);
    /// The share of the level reached; 0 when the level asks for no experience at all.
    static float LevelFraction(int32_t experience, int32_t required);

protected:
    void Start() override;

private:
    void UpdateMoneyDisplay(engine::Decimal amount);
    void UpdateLevelDisplay(int32_t level);
    void UpdateLevelFill(float fraction);
};

} // namespace Quillmarsh::Aislewise
