#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

#include <cstddef>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The heads-up display's clock-speed switch: each press (its button, or its key with mouse and keyboard) moves
/// the day clock to the next of its speeds, in game minutes per real second, and back to the first after the
/// last.
class ClockSpeedControl : public engine::Component {
public:
    // Scene data.
    std::vector<float> speeds{1.0f, 10.0f, 60.0f};
    engine::KeyCode key = engine::KeyCode::C;
    engine::Ref<engine::ui::Button> button;
    /// Shows the speed as "x10".
    engine::Ref<engine::ui::Text> label;

    /// Switches the clock to the next speed.
    void NextSpeed();
    float CurrentSpeed() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    size_t index = 0;
    bool isMobileControl = false;
};

} // namespace Quillmarsh::Aislewise
