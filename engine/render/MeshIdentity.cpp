#include "engine/render/MeshIdentity.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshSimplifier.h"

#include <cstring>

namespace engine {

MeshIdentity::MeshIdentity() = default;
MeshIdentity::~MeshIdentity() = default;

uint64_t MeshIdentity::HashOf(const Mesh& mesh) {
    // FNV-1a over the raw vertex and index bytes: equal contents give equal hashes by construction.
    uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* data, size_t size) {
        auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    size_t counts[2] = {mesh.vertices.size(), mesh.indices.size()};
    add(counts, sizeof counts);
    add(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex));
    add(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    return h;
}

bool MeshIdentity::SameContents(const Mesh& a, const Mesh& b) {
    return a.vertices.size() == b.vertices.size() && a.indices.size() == b.indices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(MeshVertex)) == 0 &&
           std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(uint32_t)) == 0;
}

const std::shared_ptr<const Mesh>& MeshIdentity::Canonical(const std::shared_ptr<const Mesh>& mesh) {
    auto it = byAddress.find(mesh.get());
    // An address can come back for a new mesh once the old one is gone; while the old one lives, it is it.
    if (it != byAddress.end() && !it->second.mesh.expired())
        return it->second.canonical ? it->second.canonical : mesh;
    ++seenSinceForget;
    Seen seen;
    seen.mesh = mesh;
    seen.hash = HashOf(*mesh);
    auto [first, last] = byHash.equal_range(seen.hash);
    for (auto candidate = first; candidate != last; ++candidate)
        if (auto other = candidate->second.lock(); other && other != mesh && SameContents(*other, *mesh)) {
            seen.canonical = std::move(other);
            break;
        }
    // A mesh that stands for itself is not held here, so it can go when its renderers let it go.
    if (!seen.canonical)
        byHash.emplace(seen.hash, mesh);
    auto& slot = byAddress[mesh.get()];
    slot = std::move(seen);
    return slot.canonical ? slot.canonical : mesh;
}

const std::shared_ptr<const Mesh>& MeshIdentity::CoarseOf(const std::shared_ptr<const Mesh>& canonical) {
    // Enough cells that a coarse copy shown under the renderer's threshold keeps its outline within a few pixels.
    constexpr int cellsAcross = 8;
    Canonical(canonical);
    Seen& seen = byAddress[canonical.get()];
    if (!seen.hasTriedCoarse) {
        seen.hasTriedCoarse = true;
        seen.coarse = MeshSimplifier::Simplify(*canonical, cellsAcross);
    }
    return seen.coarse;
}

void MeshIdentity::ForgetDead() {
    // Meshes come and go with templates; a sweep after enough new ones keeps this proportional to them.
    if (seenSinceForget < 64 && byAddress.size() < 4 * (byHash.size() + 16))
        return;
    seenSinceForget = 0;
    for (auto it = byAddress.begin(); it != byAddress.end();)
        it = it->second.mesh.expired() ? byAddress.erase(it) : std::next(it);
    // A canonical mesh is held by the entries that map to it; once none is left it expires here.
    for (auto it = byHash.begin(); it != byHash.end();)
        it = it->second.expired() ? byHash.erase(it) : std::next(it);
}

size_t MeshIdentity::DistinctCount() const {
    size_t count = 0;
    for (const auto& [hash, mesh] : byHash)
        count += mesh.expired() ? 0 : 1;
    return count;
}

} // namespace engine
