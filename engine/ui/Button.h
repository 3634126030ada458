#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// A clickable control: a press and release over it raises `onClick` while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    /// Clicks it as the pointer would; false (and nothing raised) while not interactable.
    bool Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine::ui
