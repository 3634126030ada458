/*
 * Draws 32 by 32 pixel RGBA pictures in code and registers them as sprites. RegisterAll walks the
 * product models and then a local furniture table, and Picture turns each entry's proportions and
 * colour into pixels. Absolute size is lost: two items with the same width to height ratio get the
 * same outline.
 */
#include "content/Icons.h"

#include "content/stock/ProductModels.h"
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>

namespace Quillmarsh::Aislewise {

namespace {

constexpr int side = 32;

// Rounds to the nearest step: 0.96 gives 244.8, plus 0.5 is 245.3, stored as 245. The clamp keeps
// the float within what a byte can hold.
uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// The product's silhouette in its colour on a light tile with a dark outline, so icons read at small sizes.
engine::Sprite Picture(const std::string& name, engine::Vector3 size, engine::Color color, bool isRound) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = side;
    sprite.height = side;
    sprite.pixels.resize(side * side * 4);
    const float aspect = size.x / std::max(size.y, 0.001f);
    const float halfHeight = 13.0f;
    // The half height is fixed and the width follows the proportions: the small shelving unit, 1.1
    // by 1.5, gets about 9.5. The freezer, 1.8 by 0.9, would get 26 and is held to 13 so that it
    // stays on the tile.
    const float halfWidth = std::clamp(halfHeight * aspect, 4.0f, 13.0f);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const float x = static_cast<float>(column) + 0.5f - side * 0.5f;
            const float y = static_cast<float>(row) + 0.5f - side * 0.5f;
            float inside;
            if (isRound)
                inside = std::max(std::abs(x) / halfWidth, std::abs(y) / halfHeight * 0.98f);
            else
                inside = std::max(std::abs(x) / halfWidth, std::abs(y) / halfHeight);
            engine::Color pixel{0.96f, 0.96f, 0.94f, 1.0f};
            // The measure reaches 1 at the silhouette's edge. With a half height of 13 the outline
            // begins at 11.18, so the pixel rows at 11.5 and 12.5 are dark.
            if (inside <= 1.0f)
                pixel = inside > 0.86f ? engine::Color{0.15f, 0.15f, 0.18f, 1.0f} : color;
            uint8_t* out = &sprite.pixels[static_cast<size_t>(row * side + column) * 4];
            out[0] = Byte(pixel.r);
            out[1] = Byte(pixel.g);
            out[2] = Byte(pixel.b);
            out[3] = 255;
        }
    return sprite;
}

} // namespace

void Icons::RegisterAll() {
    // Content::RegisterAll calls this before ProductModels::RegisterAll, so the model list has to
    // be available without that step.
    for (const ProductModels::Model& model : ProductModels::All()) {
        const bool isRound = model.shape != ProductModels::Shape::Carton;
        const std::string name = "Icon/" + model.key;
        engine::Sprites::Register(name, Picture(name, model.size, model.color, isRound));
    }
    struct Piece {
        const char* name;
        engine::Vector3 size;
        engine::Color color;
    };
    const Piece pieces[] = {
        {"Icon/ShelvingUnit_Small", {1.1f, 1.5f, 0}, {0.78f, 0.80f, 0.82f, 1}},
        {"Icon/ShelvingUnit_Large", {1.6f, 1.9f, 0}, {0.70f, 0.72f, 0.76f, 1}},
        {"Icon/Fridge", {1.0f, 2.0f, 0}, {0.75f, 0.88f, 0.95f, 1}},
        {"Icon/Freezer", {1.8f, 0.9f, 0}, {0.85f, 0.92f, 0.98f, 1}},
        {"Icon/StorageRack", {1.3f, 2.2f, 0}, {0.35f, 0.42f, 0.55f, 1}},
    };
    for (const Piece& piece : pieces)
        engine::Sprites::Register(piece.name, Picture(piece.name, piece.size, piece.color, false));
}

} // namespace Quillmarsh::Aislewise
