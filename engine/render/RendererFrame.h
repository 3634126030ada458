#pragma once
// Private to engine/render: what the renderer's collection hands to its GPU side for one frame.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace engine::detail {

struct InstanceData {
    Matrix4 model;
    Vector4 color;
    /// rgb: emission added unlit; w: 1 when the sun lights this object's layer.
    Vector4 emission;
    /// Indices into the frame's point lights that reach the object, nearest first; -1 ends the list.
    Vector4 lights;
};

/// One contact shadow: the rectangle's centre and half size on the floor (x, z), then floor height, opacity
/// and softness.
struct ShadowInstance {
    Vector4 rect;
    Vector4 params;
};

struct RendererFrame {
    bool hasCamera = false;
    int width = 0, height = 0;
    Vector4 viewport{0, 0, 0, 0};
    Matrix4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    Color clear = Color::black;
    /// The flat ambient, or the sky's when `hemisphere` is on.
    Vector3 ambient{0, 0, 0};
    Vector3 ambientGround{0, 0, 0};
    bool hemisphere = false;
    Vector3 sunDirection{0, -1, 0};
    Vector3 sunColor{0, 0, 0};
    std::vector<Vector4> pointPositionRange;
    std::vector<Vector3> pointColor;

    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        size_t first = 0, count = 0;
        /// Of the nearest instance, so batches draw front to back.
        float distance = 0;
    };
    struct Single {
        std::shared_ptr<const Mesh> mesh;
        InstanceData data;
        float distance = 0;
        size_t index = 0;
        Color outlineColor;
        float outlineWidth = 0;
    };
    struct SpriteItem {
        std::shared_ptr<const Sprite> sprite;
        Matrix4 world;
        Vector2 size;
        Color color;
        float distance = 0;
    };
    /// Opaque instances of one mesh, with their distances for sorting.
    struct Group {
        std::shared_ptr<const Mesh> mesh;
        std::vector<InstanceData> instances;
        std::vector<std::pair<float, uint32_t>> order;
    };
    struct Pass {
        std::vector<Batch> opaque;
        std::vector<Single> translucent;
        std::vector<Single> outlines;
        std::vector<SpriteItem> sprites;
        std::unordered_map<const Mesh*, Group> groups;
        void Clear() {
            opaque.clear();
            translucent.clear();
            outlines.clear();
            sprites.clear();
            for (auto& [mesh, group] : groups) {
                group.instances.clear();
                group.order.clear();
            }
        }
    };
    /// A renderer in view, before the occlusion test.
    struct Candidate {
        MeshRenderer* renderer;
        Bounds bounds;
        float distance;
        int pass;
        bool isTransparent;
        bool isOccluder;
    };
    std::vector<Candidate> candidates;
    std::array<Pass, 2> passes;
    std::vector<InstanceData> instances;
    /// Contact shadows, drawn with the world pass only.
    std::vector<ShadowInstance> shadows;
};

} // namespace engine::detail
