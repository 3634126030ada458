/*
 * Keeps a list of objects active at night and inactive by day, driven by the clock's night event
 * from Start until the component is disabled.
 */
#include "game/store/LightEmitter.h"

#include "engine/core/GameObject.h"
#include "game/store/TimeManager.h"

namespace Quillmarsh::Aislewise {

void LightEmitter::Start() {
    TimeManager* clock = TimeManager::Instance();
    if (!clock)
        return;
    nightToken = clock->OnNightTimeChanged.Subscribe(*this, [this](bool isNight) { HandleNightTimeChanged(isNight); });
    // Applies the present state, as the lamps would otherwise keep their authored state until the
    // next event.
    HandleNightTimeChanged(clock->IsNightTime());
}

void LightEmitter::OnDisable() {
    // Once off, it stays off the clock: a later enable does not subscribe again.
    if (TimeManager* clock = TimeManager::Instance())
        clock->OnNightTimeChanged.Unsubscribe(nightToken);
}

void LightEmitter::HandleNightTimeChanged(bool isNight) {
    for (const engine::Ref<engine::GameObject>& object : lightObjects)
        if (engine::GameObject* lamp = object.Get())
            lamp->SetActive(isNight);
}

} // namespace Quillmarsh::Aislewise
