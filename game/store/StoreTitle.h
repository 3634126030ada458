#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/player/IInteractable.h"

class PlayerController;

namespace engine {
class GameObject;
class VirtualCamera;
} // namespace engine
namespace engine::ui {
class WorldText;
}

namespace Quillmarsh::Aislewise {

struct GameData;

/// The store-name board over the entrance: shows the saved name, gives the board's text to every save, and opens the
/// on-screen keyboard on it when tapped, seen through the roof camera.
class StoreTitle : public engine::Component, public IInteractable {
public:
    // Scene data.
    /// The view while renaming; may be empty (the player then stays free while the keyboard is up).
    engine::Ref<engine::VirtualCamera> roofCamera;

    void Interact(PlayerController& player) override;
    void OnFocused() override;
    void OnDefocused() override;
    /// Shows the board from the roof camera, with the player busy, for as long as the keyboard is up.
    engine::Routine FocusOnTitle(engine::Ref<engine::GameObject> keyboard, engine::Ref<PlayerController> player);
    /// The board's text: the live store name.
    engine::ui::WorldText* Text() const { return textMeshPro.Get(); }
    /// Writes the board's text into the save being collected as the store's name; nothing without a board.
    void SaveStoreName(GameData& data) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::ui::WorldText> textMeshPro;
};

} // namespace Quillmarsh::Aislewise
