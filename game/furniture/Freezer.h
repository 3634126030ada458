#pragma once
#include "engine/core/GameObject.h"
#include "game/furniture/ShelvingUnit.h"

namespace Quillmarsh::Aislewise {

/// A shelving unit with two sliding lids; it always starts closed.
class Freezer : public ShelvingUnit {
public:
    engine::Ref<engine::GameObject> doorLeft;
    engine::Ref<engine::GameObject> doorRight;
    /// Local x a lid slides to when opened.
    float openOffset = 0.85f;

protected:
    void Awake() override {
        ShelvingUnit::Awake();
        SetIsOpen(false);
    }
};

} // namespace Quillmarsh::Aislewise
