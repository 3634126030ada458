#pragma once
#include "engine/core/GameObject.h"
#include "game/furniture/ShelvingUnit.h"

namespace Quillmarsh::Aislewise {

/// A shelving unit with two sliding lids; it always starts closed. The player opens the lid on the side they
/// look at; a customer always opens the right one.
class Freezer : public ShelvingUnit {
public:
    engine::Ref<engine::GameObject> doorLeft;
    engine::Ref<engine::GameObject> doorRight;
    /// Local x a lid slides to when opened.
    float openOffset = 0.85f;

    void OnFocused() override;
    void OnDefocused() override;
    /// Slides one lid open over 0.3 s (with `playSFX`, the one on the side of the view's hit point).
    void Open(bool forced, bool playSFX) override;
    /// Slides both lids back to 0 over 0.3 s.
    void Close(bool forced, bool playSFX) override;

protected:
    void Awake() override;

private:
    void ShowOpenButton();
    void ShowCloseButton();
};

} // namespace Quillmarsh::Aislewise
