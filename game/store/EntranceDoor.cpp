#include "game/store/EntranceDoor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace Quillmarsh::Aislewise {

void EntranceDoor::Awake() {
    boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
}

void EntranceDoor::Interact(PlayerController&) {}

void EntranceDoor::OnFocused() {}

void EntranceDoor::OnDefocused() {}

void EntranceDoor::Open() {}

void EntranceDoor::Close() {}

void EntranceDoor::OpenIfClosed() {}

} // namespace Quillmarsh::Aislewise
