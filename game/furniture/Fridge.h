#pragma once
#include "engine/core/GameObject.h"
#include "game/furniture/ShelvingUnit.h"

namespace Quillmarsh::Aislewise {

/// A shelving unit with swinging doors; it always starts closed. Focused, it offers the door control that
/// fits its doors.
class Fridge : public ShelvingUnit {
public:
    /// Required.
    engine::Ref<engine::GameObject> doorLeft;
    /// Optional: a single-door fridge leaves it empty.
    engine::Ref<engine::GameObject> doorRight;
    /// Degrees the doors open to.
    float openAngle = 90.0f;

    void OnFocused() override;
    void OnDefocused() override;
    /// Swings the doors open over 0.3 s; `IsOpen` turns true when they are.
    void Open(bool forced, bool playSFX) override;
    void Close(bool forced, bool playSFX) override;

protected:
    void Awake() override;

private:
    void ShowOpenButton();
    void ShowCloseButton();
};

} // namespace Quillmarsh::Aislewise
