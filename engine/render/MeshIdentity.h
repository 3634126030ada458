#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

/// Tells meshes with the same triangles apart from meshes that only look alike: every mesh maps to the first
/// live mesh with the same vertices and indices, so templates that build their meshes anew for each copy still
/// draw in one instanced batch. A mesh is read once, the first time it is seen (meshes do not change once
/// shared).
class MeshIdentity {
public:
    MeshIdentity();
    ~MeshIdentity();

    /// The mesh that stands for `mesh`: itself, or an earlier live one with the same contents (which then lives
    /// as long as `mesh` is known here). Valid while `mesh` is.
    const std::shared_ptr<const Mesh>& Canonical(const std::shared_ptr<const Mesh>& mesh);
    /// The coarse copy (MeshSimplifier) of a mesh that Canonical returned, made on first request; nullptr when
    /// none saves enough to be worth it.
    const std::shared_ptr<const Mesh>& CoarseOf(const std::shared_ptr<const Mesh>& canonical);
    /// Drops what belongs to meshes that are gone; cheap enough to call once a frame.
    void ForgetDead();
    /// Distinct contents seen among the meshes alive.
    size_t DistinctCount() const;

private:
    struct Seen {
        std::weak_ptr<const Mesh> mesh;
        /// Empty when the mesh stands for itself.
        std::shared_ptr<const Mesh> canonical;
        uint64_t hash = 0;
        std::shared_ptr<const Mesh> coarse;
        bool hasTriedCoarse = false;
    };
    static uint64_t HashOf(const Mesh& mesh);
    static bool SameContents(const Mesh& a, const Mesh& b);

    std::unordered_map<const Mesh*, Seen> byAddress;
    /// Canonical meshes by the hash of their contents.
    std::unordered_multimap<uint64_t, std::weak_ptr<const Mesh>> byHash;
    size_t seenSinceForget = 0;
};

} // namespace engine
