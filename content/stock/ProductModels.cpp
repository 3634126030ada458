#include "content/stock/ProductModels.h"

#include "content/Shapes.h"
#include "content/store/VertexLight.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Quillmarsh::Aislewise {

namespace {
engine::Color Hex(const char* text) {
    return engine::Color::FromHex(text).value_or(engine::Color::white);
}

using S = ProductModels::Shape;

// Sizes leave a little slack against the boxes and shelves they go in, so every fit is a clear floor in single
// precision rather than a ratio that lands on a whole number. Every model's bounds are exactly its size.
const std::vector<ProductModels::Model> models = {
    {"Cereal", S::Carton, {0.19f, 0.27f, 0.07f}, Hex("#D9A441"), Hex("#C0392B")},
    {"Spaghetti", S::Carton, {0.09f, 0.19f, 0.04f}, Hex("#E8D48A"), Hex("#1F618D")},
    {"Rice", S::Bag, {0.14f, 0.22f, 0.07f}, Hex("#F2F0E6"), Hex("#B03A2E")},
    {"TomatoSoup", S::Can, {0.08f, 0.11f, 0.08f}, Hex("#C0392B"), Hex("#F4D03F")},
    {"BakedBeans", S::Can, {0.08f, 0.10f, 0.08f}, Hex("#2E86C1"), Hex("#E67E22")},
    {"Cola", S::Bottle, {0.095f, 0.29f, 0.095f}, Hex("#7B241C"), Hex("#E74C3C")},
    {"Water", S::Bottle, {0.08f, 0.25f, 0.08f}, Hex("#AED6F1"), Hex("#1F618D")},
    {"Crisps", S::Bag, {0.18f, 0.26f, 0.08f}, Hex("#F4D03F"), Hex("#C0392B")},
    {"Cookies", S::Carton, {0.14f, 0.05f, 0.19f}, Hex("#A0522D"), Hex("#F5CBA7")},
    {"Coffee", S::Bag, {0.09f, 0.16f, 0.09f}, Hex("#4E342E"), Hex("#D4AC0D")},
    {"Tea", S::Carton, {0.12f, 0.07f, 0.07f}, Hex("#27AE60"), Hex("#F9E79F")},
    {"PeanutButter", S::Tub, {0.09f, 0.12f, 0.09f}, Hex("#B9770E"), Hex("#C0392B")},
    {"Shampoo", S::Bottle, {0.07f, 0.19f, 0.07f}, Hex("#8E44AD"), Hex("#F8F9F9")},
    {"Toothpaste", S::Carton, {0.17f, 0.04f, 0.04f}, Hex("#F8F9F9"), Hex("#2E86C1")},
    {"Soap", S::Carton, {0.09f, 0.03f, 0.06f}, Hex("#F5B7B1"), Hex("#8E44AD")},
    {"Deodorant", S::Can, {0.05f, 0.15f, 0.05f}, Hex("#5DADE2"), Hex("#1B2631")},
    {"DishSoap", S::Bottle, {0.08f, 0.24f, 0.08f}, Hex("#52BE80"), Hex("#F4D03F")},
    {"PaperTowels", S::Can, {0.12f, 0.24f, 0.12f}, Hex("#FDFEFE"), Hex("#5DADE2")},
    {"Detergent", S::Carton, {0.19f, 0.28f, 0.12f}, Hex("#E67E22"), Hex("#2E86C1")},
    {"TrashBags", S::Carton, {0.14f, 0.06f, 0.09f}, Hex("#212F3D"), Hex("#F4D03F")},
    {"Vitamins", S::Tub, {0.06f, 0.09f, 0.06f}, Hex("#F1C40F"), Hex("#E67E22")},
    {"Bandages", S::Carton, {0.09f, 0.02f, 0.07f}, Hex("#F0B27A"), Hex("#C0392B")},
    {"PainRelief", S::Carton, {0.09f, 0.05f, 0.03f}, Hex("#E74C3C"), Hex("#FDFEFE")},
    {"Batteries", S::Carton, {0.07f, 0.12f, 0.02f}, Hex("#1C2833"), Hex("#F39C12")},
    {"Cable", S::Carton, {0.09f, 0.15f, 0.03f}, Hex("#566573"), Hex("#5DADE2")},
    {"Earbuds", S::Carton, {0.09f, 0.11f, 0.04f}, Hex("#EAECEE"), Hex("#1C2833")},
    {"Candles", S::Carton, {0.09f, 0.02f, 0.05f}, Hex("#FF69B4"), Hex("#F9E79F")},
    {"Cards", S::Carton, {0.07f, 0.09f, 0.02f}, Hex("#A93226"), Hex("#F8F9F9")},
    {"Milk", S::Carton, {0.09f, 0.23f, 0.09f}, Hex("#FDFEFE"), Hex("#2E86C1")},
    {"Yogurt", S::Tub, {0.08f, 0.07f, 0.08f}, Hex("#F9E79F"), Hex("#E74C3C")},
    {"Cheese", S::Carton, {0.12f, 0.04f, 0.08f}, Hex("#F4D03F"), Hex("#E67E22")},
    {"Butter", S::Carton, {0.12f, 0.05f, 0.06f}, Hex("#F7DC6F"), Hex("#1F618D")},
    {"OrangeJuice", S::Carton, {0.09f, 0.24f, 0.09f}, Hex("#F39C12"), Hex("#27AE60")},
    {"Eggs", S::Carton, {0.29f, 0.07f, 0.11f}, Hex("#F5CBA7"), Hex("#A04000")},
    {"FrozenPizza", S::Carton, {0.28f, 0.04f, 0.28f}, Hex("#C0392B"), Hex("#F4D03F")},
    {"IceCream", S::Tub, {0.13f, 0.12f, 0.13f}, Hex("#F5B7B1"), Hex("#6E2C00")},
    {"FrozenPeas", S::Bag, {0.18f, 0.04f, 0.24f}, Hex("#58D68D"), Hex("#1E8449")},
    {"FishFingers", S::Carton, {0.19f, 0.05f, 0.13f}, Hex("#F0B27A"), Hex("#1F618D")},
    {"IceCubes", S::Bag, {0.19f, 0.28f, 0.06f}, Hex("#D6EAF8"), Hex("#2874A6")},
};

const engine::Color Paper{0.95f, 0.94f, 0.89f, 1.0f};
const engine::Color Ink{0.15f, 0.15f, 0.18f, 1.0f};
// Layers of the front art lie this far apart, so nothing flickers between them at shopping distance.
constexpr float Layer = 0.001f;
constexpr int RoundSegments = 16;

engine::Matrix4 At(engine::Vector3 position) {
    return glm::translate(engine::Matrix4(1.0f), position);
}

/// A flat rectangle facing +z (towards the shopper) centred at `center`.
engine::MeshPart FrontQuad(engine::Vector2 size, engine::Vector3 center, engine::Color color) {
    engine::MeshPart part;
    part.mesh = engine::Meshes::Quad(size);
    part.transform = glm::rotate(At(center), glm::radians(180.0f), {0.0f, 1.0f, 0.0f});
    part.color = color;
    return part;
}

/// The icon's art on a flat front: the pale tile, and on it the product's mark, a dark-rimmed shape of its
/// colours shaped like the product; the outermost layer lies on `frontZ`.
void AddFrontArt(std::vector<engine::MeshPart>& parts, const ProductModels::Model& model, engine::Vector2 area,
                 float centerY, float frontZ) {
    const engine::Vector2 tile = area * engine::Vector2(0.82f, 0.62f);
    const float aspect = model.size.x / std::max(model.size.y, 0.001f);
    engine::Vector2 mark{tile.y * std::clamp(aspect, 0.3f, 1.0f) * 0.8f, tile.y * 0.8f};
    mark.x = std::min(mark.x, tile.x * 0.8f);
    const float rim = std::min(mark.x, mark.y) * 0.14f;
    parts.push_back(FrontQuad(tile, {0, centerY, frontZ - 2 * Layer}, Paper));
    parts.push_back(FrontQuad(mark, {0, centerY, frontZ - Layer}, Ink));
    parts.push_back(FrontQuad(mark - engine::Vector2(2 * rim), {0, centerY, frontZ}, model.accent));
    // A band of the accent colour across the top of the front, as packaging carries its brand.
    parts.push_back(
        FrontQuad({area.x, area.y * 0.12f}, {0, centerY + area.y * 0.41f, frontZ - 2 * Layer}, model.accent));
}

/// One stacked piece of a round body, from `bottom` for `height`; its front (+z) vertices take `front`.
engine::MeshPart RoundPiece(float radius, float bottom, float height, engine::Color color) {
    engine::MeshPart piece;
    piece.mesh = engine::Meshes::Cylinder(radius, height, RoundSegments);
    piece.transform = At({0, bottom + height * 0.5f, 0});
    piece.color = color;
    return piece;
}

std::shared_ptr<engine::Mesh> WithFrontMark(std::shared_ptr<engine::Mesh> mesh, size_t firstVertex, size_t endVertex,
                                            engine::Color mark) {
    // The label's front vertices take the mark's colour; the band blends into it around the sides.
    for (size_t i = firstVertex; i < endVertex && i < mesh->vertices.size(); ++i) {
        engine::MeshVertex& vertex = mesh->vertices[i];
        if (vertex.normal.z > 0.75f)
            vertex.color = {mark.r, mark.g, mark.b, 1.0f};
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> BuildMesh(const ProductModels::Model& model) {
    const engine::Vector3 s = model.size;
    std::vector<engine::MeshPart> parts;
    switch (model.shape) {
    case S::Carton:
    case S::Bag: {
        // The body stops short of the front so the art's layers end exactly on the model's bounds.
        const engine::Vector3 body{s.x, s.y, s.z - 3 * Layer};
        engine::MeshPart part;
        part.mesh = model.shape == S::Carton ? engine::Meshes::Box(body)
                                             : engine::Meshes::RoundedBox(body, std::min(s.x, s.z) * 0.25f, 2);
        part.transform = At({0, s.y * 0.5f, -1.5f * Layer});
        part.color = model.color;
        parts.push_back(part);
        // Flat packs lying down (pizza, peas) show their art on the thin front all the same.
        AddFrontArt(parts, model, {s.x * 0.9f, s.y * 0.86f}, s.y * 0.5f, s.z * 0.5f);
        return VertexLight::Bake(engine::Meshes::Combine(parts));
    }
    case S::Can:
    case S::Tub:
    case S::Bottle: {
        const float radius = std::min(s.x, s.z) * 0.5f;
        float bodyHeight = s.y;
        if (model.shape == S::Bottle) {
            // The neck and cap in the accent colour.
            const float neck = s.y * 0.25f;
            bodyHeight = s.y - neck;
            parts.push_back(RoundPiece(radius * 0.35f, bodyHeight, neck, model.accent));
        }
        const float labelBottom = bodyHeight * (model.shape == S::Tub ? 0.15f : 0.3f);
        const float labelHeight = bodyHeight * (model.shape == S::Tub ? 0.5f : 0.45f);
        const engine::Color top = model.shape == S::Tub ? model.accent : model.color;
        parts.push_back(RoundPiece(radius, 0.0f, labelBottom, model.color));
        parts.push_back(RoundPiece(radius, labelBottom + labelHeight, bodyHeight - labelBottom - labelHeight, top));
        auto mesh = engine::Meshes::Combine(parts);
        const size_t labelStart = mesh->vertices.size();
        auto label = engine::Meshes::Combine({RoundPiece(radius, labelBottom, labelHeight, Paper)});
        mesh->vertices.insert(mesh->vertices.end(), label->vertices.begin(), label->vertices.end());
        for (uint32_t index : label->indices)
            mesh->indices.push_back(static_cast<uint32_t>(labelStart) + index);
        mesh->RecalculateBounds();
        WithFrontMark(mesh, labelStart, mesh->vertices.size(), model.accent);
        return VertexLight::Bake(mesh);
    }
    }
    return engine::Meshes::Combine(parts);
}
} // namespace

const std::vector<ProductModels::Model>& ProductModels::All() {
    return models;
}

void ProductModels::RegisterAll() {
    for (const Model& model : models) {
        auto mesh = BuildMesh(model);
        const std::string name = TemplateName(model.key);
        // The colours live in the mesh; the shared material stays white so they show as authored.
        engine::World::RegisterTemplate(name, [mesh, name](engine::GameObject& root) {
            Shapes::AddRenderer(root, mesh, name, engine::Color::white);
        });
    }
}

} // namespace Quillmarsh::Aislewise
