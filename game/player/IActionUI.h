#pragma once
#include "engine/ui/UiEvent.h"
#include "game/player/ActionType.h"

namespace Quillmarsh::Aislewise {

/// One on-screen action control: an on-screen button in the mobile mode, a key prompt with mouse and keyboard.
/// The heads-up display shows, hides and re-targets it; the control turns the player's input into clicks.
class IActionUI {
public:
    virtual ~IActionUI() = default;

    virtual ::Quillmarsh::Aislewise::ActionType ActionType() const = 0;
    /// Listeners are added and removed at run time; the display keeps exactly one bound.
    virtual engine::ui::UiEvent<>& OnClick() = 0;
    /// Shows or hides the control; either way a hold in progress is forgotten.
    virtual void SetActive(bool active) = 0;
};

} // namespace Quillmarsh::Aislewise
