#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Quillmarsh::Aislewise {

/// Switches a set of lamp-glow objects on at night and off by day, following the day clock.
class LightEmitter : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> lightObjects;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void HandleNightTimeChanged(bool isNight);

    engine::EventToken nightToken;
};

} // namespace Quillmarsh::Aislewise
