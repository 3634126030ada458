#pragma once
#include <memory>

namespace engine {

class Mesh;

/// A coarse copy of a mesh for drawing it small on screen: vertices that fall in the same cell of a grid over
/// the mesh's bounds, and whose normals face the same way, merge into one (positions, normals, colours and uv
/// averaged), and triangles that collapse are dropped. Flat faces and hard edges survive; curves and small
/// details thin out, which a few pixels do not show.
class MeshSimplifier {
public:
    /// `cellsAcross` cells along the mesh's largest side. nullptr when the copy would not save at least a
    /// third of the triangles, so the original is as cheap.
    static std::shared_ptr<const Mesh> Simplify(const Mesh& mesh, int cellsAcross);
};

} // namespace engine
