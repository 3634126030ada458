#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// An on/off switch flipped by a click; `graphic` (the check mark) shows while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    /// Raised with the new state on every real change.
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override { UpdateGraphic(); }

private:
    void UpdateGraphic();
    bool isOn = true;
};

} // namespace engine::ui
