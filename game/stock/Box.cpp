#include "game/stock/Box.h"

#include "engine/math/Rotation.h"
#include "engine/nav/NavMeshIgnore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/SaveSnapshots.h"
#include "game/core/Vector3Extensions.h"

using namespace Quillmarsh::Aislewise;

namespace {
void SetLocalEuler(const engine::Ref<engine::GameObject>& lid, engine::Vector3 degrees) {
    if (lid)
        lid->GetTransform().SetLocalEulerAngles(degrees);
}
} // namespace

engine::Vector3 Box::Size() const {
    return Vector3Extensions::FloorToTenth(ProductContainer::Size());
}

void Box::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->InteractableLayer())));
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    SetActivePhysics(false);
    // Boxes come and go; the walkable surface must never be shaped by one.
    if (!GetComponent<engine::NavMeshIgnore>())
        GetGameObject().AddComponent<engine::NavMeshIgnore>();
}

void Box::Start() {
    StartRoutine(WaitForLoadedStore());
}

engine::Routine Box::WaitForLoadedStore() {
    if (DataManager* manager = DataManager::Instance())
        saveToken = manager->OnSave.Subscribe(*this, [this] { HandleOnSave(); });
    co_await engine::WaitUntil([] {
        const DataManager* manager = DataManager::Instance();
        return manager && manager->IsLoaded();
    });
    if (!isStored)
        SetActivePhysics(true);
}

void Box::OnDestroy() {
    if (DataManager* manager = DataManager::Instance())
        manager->OnSave.Unsubscribe(saveToken);
}

void Box::SetActivePhysics(bool value) {
    if (engine::Rigidbody* rigidbody = body.Get())
        rigidbody->SetKinematic(!value);
    if (engine::BoxCollider* collider = boxCollider())
        collider->SetEnabled(value);
}

void Box::SetLidsOpen() {
    SetLocalEuler(lidFront, {160.0f, 0.0f, 0.0f});
    SetLocalEuler(lidBack, {-160.0f, 0.0f, 0.0f});
    SetLocalEuler(lidLeft, {0.0f, 0.0f, -160.0f});
    SetLocalEuler(lidRight, {0.0f, 0.0f, 160.0f});
    isOpen = true;
}

void Box::HandleOnSave() {
    if (isStored)
        return;
    if (DataManager* manager = DataManager::Instance())
        manager->Data().SavedBoxes.push_back(SaveSnapshots::Of(*this));
}
