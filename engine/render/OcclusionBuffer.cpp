#include "engine/render/OcclusionBuffer.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Nearer than this (metres along the view) a point is treated as behind the camera.
constexpr float nearest = 0.05f;

} // namespace

void OcclusionBuffer::Begin(const Matrix4& vp, int pixelWidth, int pixelHeight) {
    viewProjection = vp;
    width = std::max(1, (pixelWidth + PixelsPerCell - 1) / PixelsPerCell);
    height = std::max(1, (pixelHeight + PixelsPerCell - 1) / PixelsPerCell);
    nearness.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f);
}

bool OcclusionBuffer::Project(Vector4 clip, ScreenPoint& out) const {
    if (!(clip.w > nearest))
        return false;
    float inverse = 1.0f / clip.w;
    out.x = (clip.x * inverse * 0.5f + 0.5f) * static_cast<float>(width);
    out.y = (clip.y * inverse * 0.5f + 0.5f) * static_cast<float>(height);
    out.nearness = inverse;
    return true;
}

void OcclusionBuffer::AddOccluder(const Mesh& mesh, const Matrix4& model) {
    const Matrix4 toClip = viewProjection * model;
    points.resize(mesh.vertices.size());
    isInFront.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        isInFront[i] = Project(toClip * Vector4(mesh.vertices[i].position, 1.0f), points[i]);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= points.size() || b >= points.size() || c >= points.size())
            continue;
        if (isInFront[a] && isInFront[b] && isInFront[c])
            Rasterize(points[a], points[b], points[c]);
    }
}

void OcclusionBuffer::Rasterize(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c) {
    // Outward faces run clockwise on screen (the view mirrors z). Only they are drawn: the inward faces of a
    // closed shape lie behind them, and an open one seen from behind hides less, never more.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(area < -1e-6f))
        return;
    // Nearness, unlike distance, runs straight across the screen: a plane over the cells.
    const float dx = ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
    const float dy = ((c.nearness - a.nearness) * (b.x - a.x) - (b.nearness - a.nearness) * (c.x - a.x)) / area;
    const ScreenPoint* corners[3] = {&a, &b, &c};
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}) - 0.5f)));
    const int y1 = std::min(height - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}) - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
        // Where the row of cell centres crosses the triangle's edges: only the cells between are visited.
        const float py = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 3; ++e) {
            const ScreenPoint& p = *corners[e];
            const ScreenPoint& q = *corners[(e + 1) % 3];
            if ((py < p.y) == (py < q.y))
                continue;
            float x = p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(width - 1, static_cast<int>(std::floor(right - 0.5f)));
        if (x0 > x1)
            continue;
        float n = a.nearness + dx * (static_cast<float>(x0) + 0.5f - a.x) + dy * (py - a.y);
        float* row = &nearness[static_cast<size_t>(y * width)];
        for (int x = x0; x <= x1; ++x, n += dx)
            row[x] = std::max(row[x], n);
    }
}

bool OcclusionBuffer::IsVisible(const Bounds& box) const {
    // The eight corners from one product and three edge vectors, the projection being linear.
    const Vector3 size = box.Size();
    const Vector4 origin = viewProjection * Vector4(box.Min(), 1.0f);
    const Vector4 edges[3] = {viewProjection[0] * size.x, viewProjection[1] * size.y, viewProjection[2] * size.z};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, nearestOfBox = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        Vector4 clip = origin;
        for (int axis = 0; axis < 3; ++axis)
            if (corner & (1 << axis))
                clip += edges[axis];
        ScreenPoint s;
        if (!Project(clip, s))
            return true;
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
        nearestOfBox = std::max(nearestOfBox, s.nearness);
    }
    // Grown by a cell: occluder edges are sampled at cell centres only.
    int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    int x1 = std::min(width - 1, static_cast<int>(std::floor(maxX)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int y1 = std::min(height - 1, static_cast<int>(std::floor(maxY)) + 1);
    if (x0 > x1 || y0 > y1)
        return true;
    const float margin = nearestOfBox * 1e-4f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (nearness[static_cast<size_t>(y * width + x)] <= nearestOfBox + margin)
                return true;
    return false;
}

} // namespace engine
