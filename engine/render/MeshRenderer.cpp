/*
 * Holds a renderer's mesh and materials and caches its world box. Setting a mesh or material, or
 * making the instance, raises the shared change version, so code that keeps draw data can compare
 * one number.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Meshes.h"

namespace engine {

MeshRenderer::MeshRenderer() : shared(DefaultMaterial()) {}

const MaterialPtr& MeshRenderer::DefaultMaterial() {
    static const MaterialPtr material = std::make_shared<engine::Material>("Default", Color::white);
    return material;
}

bool MeshRenderer::SetMesh(std::string_view name) {
    auto found = Meshes::Find(name);
    if (!found) {
        Log::Error("mesh renderer on '{}': no mesh named '{}'", GetGameObject().Name(), name);
        return false;
    }
    // Reached only when the name was found, so a failed lookup leaves the old mesh in place.
    mesh = std::move(found);
    boundsMesh = nullptr; // a later mesh may reuse the freed one's address
    ++changeVersion;
    return true;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    boundsMesh = nullptr; // a later mesh may reuse the freed one's address
    ++changeVersion;
}

void MeshRenderer::OnEnable() {
    GetTransform().AddFollower(TransformFollower::Render);
}

void MeshRenderer::OnDisable() {
    GetTransform().RemoveFollower(TransformFollower::Render);
}

engine::Bounds MeshRenderer::Bounds() const {
    const Transform& t = GetTransform();
    if (!mesh)
        return engine::Bounds(t.Position(), Vector3(0));
    const uint64_t version = t.WorldVersion();
    // boundsMesh is only compared, never dereferenced, so it may outlive its mesh.
    if (version != boundsVersion || mesh.get() != boundsMesh) {
        worldBounds = mesh->LocalBounds().Transformed(t.LocalToWorldMatrix());
        boundsVersion = version;
        boundsMesh = mesh.get();
    }
    return worldBounds;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    shared = material ? std::move(material) : DefaultMaterial();
    // The instance takes precedence in SharedMaterial, so keeping it would hide the new shared
    // material.
    instance.reset();
    ++changeVersion;
}

engine::Material& MeshRenderer::Material() {
    if (!instance) {
        instance = shared->Clone();
        // The renderer now draws with a different material object. Later calls return the same
        // instance and leave the version alone.
        ++changeVersion;
    }
    return *instance;
}

} // namespace engine
