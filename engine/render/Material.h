#pragma once
#include "engine/math/Color.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Surface settings shared by every renderer that uses it; a renderer that changes its own look
/// works on an instance (MeshRenderer::Material). The main colour is the property "_Color"; a
/// colour with alpha below 1 draws translucent. The keyword "_EMISSION" adds `emissionColor` unlit.
class Material {
public:
    explicit Material(std::string name = "Material", Color color = Color::white);

    std::string name;
    /// Added to the lit colour while the "_EMISSION" keyword is on; "_EmissionColor" reads and writes it.
    Color emissionColor = Color::black;

    void SetColor(std::string_view property, Color value);
    /// White for a property never set.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    Color MainColor() const { return mainColor; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    bool IsEmissive() const { return isEmissive; }
    bool IsTransparent() const { return mainColor.a < 1.0f; }

    /// A copy with its own properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;
    /// Bumped whenever any material turns translucent or opaque.
    static uint64_t TransparencyVersion() { return transparencyVersion; }

private:
    std::map<std::string, Color, std::less<>> colors;
    std::set<std::string, std::less<>> keywords;
    // The two the renderer reads for every object each frame, kept at hand.
    Color mainColor = Color::white;
    bool isEmissive = false;
    static inline uint64_t transparencyVersion = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
