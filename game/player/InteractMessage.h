#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ControlMode.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace Quillmarsh::Aislewise {

/// The hint line for the focused object ("Tap to pick up this box"). The display carries one per control mode;
/// the player can switch hints off in the settings, which this reads at every call.
class InteractMessage : public engine::Component {
public:
    /// The preference that switches hints on (above 0, the default 1) or off (0).
    static constexpr const char* DisplayPreference = "Display Interact Message";

    /// Scene data: the control mode this hint line belongs to.
    ::Quillmarsh::Aislewise::ControlMode controlMode = ControlMode::Mobile;

    ::Quillmarsh::Aislewise::ControlMode ControlMode() const { return controlMode; }

    /// Shows the hint while hints are on; otherwise leaves the line as it is.
    void Display(const std::string& message);
    void Hide();

    bool IsShown() const;
    /// The text shown last; empty before the first hint.
    std::string Text() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> messageText;
    bool isDisplaying = false;
};

} // namespace Quillmarsh::Aislewise
