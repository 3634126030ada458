#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalAdService;
class GameObject;
} // namespace engine

namespace engine::ui {

class Text;

/// The full-screen stand-in shown while the local ad service is showing an ad: it covers and
/// blocks every other widget, and a click anywhere on it closes the ad (the service also closes it
/// by itself after its show time). Put it on an always-active object outside every canvas; it builds its own overlay.
class AdPlaceholder final : public Component {
public:
    /// The service to follow; the first one in the scene when left empty.
    Ref<LocalAdService> service;
    /// Above every canvas the game uses.
    int sortingOrder = 30000;

    bool IsShowing() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    LocalAdService* Service();
    Ref<GameObject> overlay;
    Ref<Text> caption;
};

} // namespace engine::ui
