#pragma once
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace engine {

/// Draws a mesh with a material at its object's transform. The renderer starts on a shared
/// default material; `Material()` gives it its own instance on first use, which later shared
/// assignments discard.
class MeshRenderer : public Component {
public:
    MeshRenderer();

    /// A mesh from the library by name; false (and no change) with an error when none has that name.
    bool SetMesh(std::string_view name);
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }

    /// The mesh's box in world space (empty at the object's position without a mesh); works headless. Kept
    /// until the object moves or the mesh changes.
    engine::Bounds Bounds() const;

    /// The material this renderer draws with: its instance if it has one, else the shared one.
    const MaterialPtr& SharedMaterial() const { return instance ? instance : shared; }
    /// Sets the shared material and drops this renderer's instance (nullptr: the default material).
    void SetSharedMaterial(MaterialPtr material);
    /// This renderer's own material, copied from the shared one on first use.
    engine::Material& Material();
    bool HasMaterialInstance() const { return instance != nullptr; }
    /// Sets "_Color" on this renderer's own material.
    void SetColor(Color color) { Material().SetColor("_Color", color); }

    /// The material every renderer starts with: white, shared.
    static const MaterialPtr& DefaultMaterial();
    /// Bumped whenever any renderer's mesh or material is set: lets the frame's collection keep what it knew.
    static uint64_t ChangeVersion() { return changeVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline uint64_t changeVersion = 0;
    std::shared_ptr<const Mesh> mesh;
    MaterialPtr shared;
    MaterialPtr instance;
    mutable engine::Bounds worldBounds;
    mutable uint64_t boundsVersion = 0;
    mutable const Mesh* boundsMesh = nullptr;
};

} // namespace engine
