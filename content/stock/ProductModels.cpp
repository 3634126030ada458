#include "content/stock/ProductModels.h"

#include "content/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmarsh::Aislewise {

namespace {
engine::Color Hex(const char* text) {
    return engine::Color::FromHex(text).value_or(engine::Color::white);
}

using S = ProductModels::Shape;

// Sizes leave a little slack against the boxes and shelves they go in, so every fit is a clear floor in single
// precision rather than a ratio that lands on a whole number.
const std::vector<ProductModels::Model> models = {
    {"Cereal", S::Carton, {0.19f, 0.27f, 0.07f}, Hex("#D9A441")},
    {"Spaghetti", S::Carton, {0.09f, 0.19f, 0.04f}, Hex("#E8D48A")},
    {"Rice", S::Bag, {0.14f, 0.22f, 0.07f}, Hex("#F2F0E6")},
    {"TomatoSoup", S::Can, {0.08f, 0.11f, 0.08f}, Hex("#C0392B")},
    {"BakedBeans", S::Can, {0.08f, 0.10f, 0.08f}, Hex("#2E86C1")},
    {"Cola", S::Bottle, {0.095f, 0.29f, 0.095f}, Hex("#7B241C")},
    {"Water", S::Bottle, {0.08f, 0.25f, 0.08f}, Hex("#AED6F1")},
    {"Crisps", S::Bag, {0.18f, 0.26f, 0.08f}, Hex("#F4D03F")},
    {"Cookies", S::Carton, {0.14f, 0.05f, 0.19f}, Hex("#A0522D")},
    {"Coffee", S::Bag, {0.09f, 0.16f, 0.09f}, Hex("#4E342E")},
    {"Tea", S::Carton, {0.12f, 0.07f, 0.07f}, Hex("#27AE60")},
    {"PeanutButter", S::Tub, {0.09f, 0.12f, 0.09f}, Hex("#B9770E")},
    {"Shampoo", S::Bottle, {0.07f, 0.19f, 0.07f}, Hex("#8E44AD")},
    {"Toothpaste", S::Carton, {0.17f, 0.04f, 0.04f}, Hex("#F8F9F9")},
    {"Soap", S::Carton, {0.09f, 0.03f, 0.06f}, Hex("#F5B7B1")},
    {"Deodorant", S::Can, {0.05f, 0.15f, 0.05f}, Hex("#5DADE2")},
    {"DishSoap", S::Bottle, {0.08f, 0.24f, 0.08f}, Hex("#52BE80")},
    {"PaperTowels", S::Can, {0.12f, 0.24f, 0.12f}, Hex("#FDFEFE")},
    {"Detergent", S::Carton, {0.19f, 0.28f, 0.12f}, Hex("#E67E22")},
    {"TrashBags", S::Carton, {0.14f, 0.06f, 0.09f}, Hex("#212F3D")},
    {"Vitamins", S::Tub, {0.06f, 0.09f, 0.06f}, Hex("#F1C40F")},
    {"Bandages", S::Carton, {0.09f, 0.02f, 0.07f}, Hex("#F0B27A")},
    {"PainRelief", S::Carton, {0.09f, 0.05f, 0.03f}, Hex("#E74C3C")},
    {"Batteries", S::Carton, {0.07f, 0.12f, 0.02f}, Hex("#1C2833")},
    {"Cable", S::Carton, {0.09f, 0.15f, 0.03f}, Hex("#566573")},
    {"Earbuds", S::Carton, {0.09f, 0.11f, 0.04f}, Hex("#EAECEE")},
    {"Candles", S::Carton, {0.09f, 0.02f, 0.05f}, Hex("#FF69B4")},
    {"Cards", S::Carton, {0.07f, 0.09f, 0.02f}, Hex("#A93226")},
    {"Milk", S::Carton, {0.09f, 0.23f, 0.09f}, Hex("#FDFEFE")},
    {"Yogurt", S::Tub, {0.08f, 0.07f, 0.08f}, Hex("#F9E79F")},
    {"Cheese", S::Carton, {0.12f, 0.04f, 0.08f}, Hex("#F4D03F")},
    {"Butter", S::Carton, {0.12f, 0.05f, 0.06f}, Hex("#F7DC6F")},
    {"OrangeJuice", S::Carton, {0.09f, 0.24f, 0.09f}, Hex("#F39C12")},
    {"Eggs", S::Carton, {0.29f, 0.07f, 0.11f}, Hex("#F5CBA7")},
    {"FrozenPizza", S::Carton, {0.28f, 0.04f, 0.28f}, Hex("#C0392B")},
    {"IceCream", S::Tub, {0.13f, 0.12f, 0.13f}, Hex("#F5B7B1")},
    {"FrozenPeas", S::Bag, {0.18f, 0.04f, 0.24f}, Hex("#58D68D")},
    {"FishFingers", S::Carton, {0.19f, 0.05f, 0.13f}, Hex("#F0B27A")},
    {"IceCubes", S::Bag, {0.19f, 0.28f, 0.06f}, Hex("#D6EAF8")},
};

std::shared_ptr<engine::Mesh> BuildMesh(const ProductModels::Model& model) {
    const engine::Vector3 s = model.size;
    const engine::Color white = engine::Color::white;
    const engine::Color label{0.92f, 0.92f, 0.88f, 1.0f};
    std::vector<engine::MeshPart> parts;
    switch (model.shape) {
    case S::Carton:
        parts.push_back(Shapes::BoxPart(s, {0, s.y * 0.5f, 0}, white));
        break;
    case S::Bag: {
        engine::MeshPart body;
        body.mesh = engine::Meshes::RoundedBox(s, std::min(s.x, s.z) * 0.25f);
        body.transform = glm::translate(engine::Matrix4(1.0f), {0, s.y * 0.5f, 0});
        parts.push_back(body);
        break;
    }
    case S::Can:
    case S::Tub: {
        const float radius = std::min(s.x, s.z) * 0.5f;
        engine::MeshPart body;
        body.mesh = engine::Meshes::Cylinder(radius, s.y);
        body.transform = glm::translate(engine::Matrix4(1.0f), {0, s.y * 0.5f, 0});
        parts.push_back(body);
        // A pale band reads as the printed label.
        engine::MeshPart band;
        band.mesh = engine::Meshes::Cylinder(radius * 0.98f, s.y * 0.4f);
        band.transform = glm::translate(engine::Matrix4(1.0f), {0, s.y * 0.5f, 0});
        band.color = label;
        if (model.shape == S::Can)
            parts.push_back(band);
        break;
    }
    case S::Bottle: {
        const float radius = std::min(s.x, s.z) * 0.5f;
        const float neck = s.y * 0.25f;
        engine::MeshPart body;
        body.mesh = engine::Meshes::Cylinder(radius, s.y - neck);
        body.transform = glm::translate(engine::Matrix4(1.0f), {0, (s.y - neck) * 0.5f, 0});
        parts.push_back(body);
        engine::MeshPart top;
        top.mesh = engine::Meshes::Cylinder(radius * 0.35f, neck);
        top.transform = glm::translate(engine::Matrix4(1.0f), {0, s.y - neck * 0.5f, 0});
        top.color = label;
        parts.push_back(top);
        break;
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
        const engine::Color color = model.color;
        engine::World::RegisterTemplate(
            name, [mesh, name, color](engine::GameObject& root) { Shapes::AddRenderer(root, mesh, name, color); });
    }
}

} // namespace Quillmarsh::Aislewise
