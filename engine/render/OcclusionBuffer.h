#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

#include <vector>

namespace engine {

class Mesh;

/// A small depth picture of the large opaque things in view (walls, shelving frames), drawn on the CPU each
/// frame, so that what they hide from the camera is not sent to be drawn at all. A box counts as hidden only
/// when every cell it could cover, grown by one cell, already holds something nearer; so a thing peeking out
/// from behind an occluder by less than a cell (a few pixels) may be left out, and nothing larger.
class OcclusionBuffer {
public:
    /// Screen pixels per cell along each side.
    static constexpr int PixelsPerCell = 8;

    /// Clears the picture for a view of `width` by `height` pixels.
    void Begin(const Matrix4& viewProjection, int width, int height);
    /// Draws the mesh's outward faces placed by `model`; triangles reaching behind the camera are left out (that
    /// only hides less).
    void AddOccluder(const Mesh& mesh, const Matrix4& model);
    /// False when the box lies wholly behind what was drawn; true as well for a box reaching behind the camera.
    bool IsVisible(const Bounds& box) const;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Nearness (1 / distance along the view) of a cell's centre; 0 where nothing was drawn.
    float NearnessAt(int x, int y) const { return nearness[static_cast<size_t>(y * width + x)]; }

private:
    struct ScreenPoint {
        float x, y, nearness;
    };
    /// From clip space; false when the point lies too close to or behind the camera.
    bool Project(Vector4 clip, ScreenPoint& out) const;
    void Rasterize(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c);

    Matrix4 viewProjection{1.0f};
    int width = 0, height = 0;
    std::vector<float> nearness;
    // Kept between occluders so drawing one allocates nothing.
    std::vector<ScreenPoint> points;
    std::vector<char> isInFront;
};

} // namespace engine
