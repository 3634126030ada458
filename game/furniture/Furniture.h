#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/core/IPurchasable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class MeshRenderer;
} // namespace engine

namespace Quillmarsh::Aislewise {

/// A piece of store furniture the player can buy and arrange, on the root object of the piece. Its template's
/// fields are the furniture catalogue's entry; every placed piece writes its own save record.
class Furniture : public engine::Component, public IPurchasable {
public:
    enum class Direction : int32_t { North = 0, East = 1, South = 2, West = 3 };

    // Set per template.
    /// Unique in the catalogue; never 0, which stands for a piece destroyed before a save.
    int32_t furnitureId = 0;
    std::string name;
    std::string icon;
    int32_t priceInCents = 0;
    int32_t orderTime = 5;
    ::Quillmarsh::Aislewise::Section section = Section::General;
    engine::Ref<engine::MeshRenderer> mainRenderer;
    /// Translucent, with a "_Color" property; shown while the piece is moved.
    engine::MaterialPtr movingMaterial;

    int32_t FurnitureID() const { return furnitureId; }
    const std::string& Name() const final { return name; }
    std::shared_ptr<const engine::Sprite> Icon() const final;
    /// priceInCents / 100.
    engine::Decimal Price() const final;
    int32_t OrderTime() const final { return orderTime; }
    ::Quillmarsh::Aislewise::Section Section() const final { return section; }

    /// The piece is in move mode.
    bool IsMoving() const { return isMoving; }
    Direction CurrentDirection() const { return currentDirection; }

    /// The quarter a world yaw (degrees, 0 to 360) faces; the boundaries 45, 135, 225 and 315 count as North.
    static Direction FacingOf(float yawDegrees);

protected:
    void Awake() override;
    void Start() override;

    Direction GetFacingDirection() const;

    engine::Ref<engine::BoxCollider> col;
    engine::MaterialPtr defaultMaterial;
    Direction currentDirection = Direction::North;
    bool isMoving = false;
};

} // namespace Quillmarsh::Aislewise
