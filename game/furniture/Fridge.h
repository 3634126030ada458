#pragma once
#include "engine/core/GameObject.h"
#include "game/furniture/ShelvingUnit.h"

namespace Quillmarsh::Aislewise {

/// A shelving unit with swinging doors; it always starts closed.
class Fridge : public ShelvingUnit {
public:
    /// Required.
    engine::Ref<engine::GameObject> doorLeft;
    /// Optional: a single-door fridge leaves it empty.
    engine::Ref<engine::GameObject> doorRight;
    /// Degrees the doors open to.
    float openAngle = 90.0f;

protected:
    void Awake() override {
        ShelvingUnit::Awake();
        SetIsOpen(false);
    }
};

} // namespace Quillmarsh::Aislewise
