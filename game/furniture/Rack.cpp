#include "game/furniture/Rack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameConfig.h"
#include "game/furniture/StorageRack.h"
#include "game/player/Message.h"
#include "game/stock/Box.h"

#include <algorithm>
#include <cmath>

using namespace Quillmarsh::Aislewise;

namespace {
engine::Vector3 BoxTemplateSize(const Quillmarsh::Aislewise::Product& product) {
    const engine::GameObject* prototype =
        product.Box().empty() ? nullptr : engine::World::Current().Prototype(product.Box());
    const ::Box* box = prototype ? prototype->GetComponent<::Box>() : nullptr;
    return box ? box->Size() : engine::Vector3(0, 0, 0);
}

int FloorCount(float room, float size) {
    if (!(size > 0.0f))
        return 0;
    return std::max(0, static_cast<int>(std::floor(room / size)));
}
} // namespace

void Rack::Awake() {
    if (const GameConfig* config = GameConfig::Instance())
        GetGameObject().SetLayer(std::max(0, LayerMaskExtensions::ToSingleLayer(config->RackLayer())));
    Collider();
}

engine::BoxCollider* Rack::Collider() const {
    if (!boxCollider)
        boxCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    return boxCollider.Get();
}

StorageRack* Rack::GetStorageRack() const {
    if (!storageRack)
        storageRack = engine::Ref<StorageRack>(GetComponentInParent<StorageRack>(true));
    return storageRack.Get();
}

int Rack::ProductQuantity() const {
    int total = 0;
    for (const auto& box : boxes)
        if (box)
            total += box->Quantity();
    return total;
}

void Rack::Initialize(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct) {
    product = std::move(newProduct);
    boxCapacity = 0;
    if (!product || !Collider())
        return;
    const engine::Vector3 s = BoxTemplateSize(*product);
    const engine::Vector3 c = Collider()->size * GetTransform().LossyScale();
    stackHeight = s.y;
    boxCapacity = FloorCount(c.y, s.y) * FloorCount(c.x, s.x) * FloorCount(c.z, s.z);
}

bool Rack::CanStoreBox(Box& box, engine::Vector3& boxPosition, bool isPlayer) {
    boxPosition = {0, 0, 0};
    const int n = BoxQuantity();
    if (n >= boxCapacity) {
        if (isPlayer)
            if (Message* message = engine::FindObjectOfType<Message>())
                message->Log("Rack is full!", Message::LogType::Warning, 2.0f);
        return false;
    }
    const float g = 0.02f;
    const engine::Vector3 s = box.Size();
    const engine::Vector3 c = Collider() ? Collider()->size * GetTransform().LossyScale() : engine::Vector3(0);
    // The capacity allows n < boxCapacity, so both counts are at least 1 here.
    const int perRow = std::max(1, static_cast<int>(std::floor((c.x + g) / (s.x + g))));
    const int perCol = std::max(1, static_cast<int>(std::floor((c.z + g) / (s.z + g))));
    const int xi = n % perRow;
    const int zi = (n / perRow) % perCol;
    const int layer = n / (perRow * perCol);
    const float x0 = s.x / 2.0f - (static_cast<float>(perRow) * s.x + static_cast<float>(perRow - 1) * g) / 2.0f;
    const float z0 = s.z / 2.0f - (static_cast<float>(perCol) * s.z + static_cast<float>(perCol - 1) * g) / 2.0f;
    boxPosition = {x0 + static_cast<float>(xi) * (s.x + g), stackOffset + static_cast<float>(layer) * (s.y + g),
                   z0 + static_cast<float>(zi) * (s.z + g)};
    boxes.emplace_back(&box);
    return true;
}

std::vector<int> Rack::GetProductQuantities() const {
    std::vector<int> quantities;
    for (const auto& box : boxes)
        if (box)
            quantities.push_back(box->Quantity());
    return quantities;
}

void Rack::RestoreBoxes(std::shared_ptr<const Quillmarsh::Aislewise::Product> newProduct,
                        const std::vector<int>& quantities) {
    Initialize(std::move(newProduct));
    if (!product)
        return;
    for (int quantity : quantities) {
        engine::GameObject* copy = engine::World::Current().Instantiate(product->Box(), &GetTransform());
        ::Box* box = copy ? copy->GetComponent<::Box>() : nullptr;
        if (!box) {
            engine::Log::Warning("{}: the box template of {} cannot be built; its stored boxes are lost",
                                 GetGameObject().Name(), product->Name());
            if (copy)
                engine::Destroy(copy);
            return;
        }
        copy->SetName(product->Box());
        if (quantity > 0)
            box->RestoreProducts(product, quantity);
        engine::Vector3 position;
        if (CanStoreBox(*box, position, false)) {
            copy->GetTransform().SetLocalPositionAndRotation(position, engine::QuaternionIdentity);
            box->SetIsStored(true);
            box->SetActivePhysics(false);
        }
    }
}

void Rack::RetrieveBox(PlayerController&) {
    engine::Log::Warning("cannot take boxes from racks yet");
}
