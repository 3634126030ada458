#pragma once
#include "engine/core/Component.h"

namespace Quillmarsh::Aislewise {

/// The trash can's lid: a sphere trigger that swallows a thrown box, whatever it still holds, and counts the
/// disposal for the missions. A box carried into it, or lying on a rack, is left alone.
class TrashCanLid : public engine::Component {
protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Quillmarsh::Aislewise
