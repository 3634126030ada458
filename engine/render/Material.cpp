/*
 * Stores colours and keywords by name, and mirrors in plain fields what drawing asks for often.
 * The setters keep both sides in step, so writes to the main colour and keywords must go through
 * them.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, Color color) : name(std::move(name)), mainColor(color) {
    colors["_Color"] = color;
}

void Material::SetColor(std::string_view property, Color value) {
    // Emission lives only in its public field, never in the map, so direct writes to the field and
    // writes by name agree.
    if (property == "_EmissionColor") {
        emissionColor = value;
        return;
    }
    if (property == "_Color") {
        // Compare before mainColor is overwritten, since IsTransparent reads it. Alpha 1 to 0.5
        // bumps the version; 0.5 to 0.3 does not.
        if ((value.a < 1.0f) != IsTransparent())
            ++transparencyVersion;
        mainColor = value;
    }
    auto it = colors.find(property);
    if (it == colors.end())
        colors.emplace(std::string(property), value);
    else
        it->second = value;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_EmissionColor")
        return emissionColor;
    auto it = colors.find(property);
    return it == colors.end() ? Color::white : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return property == "_EmissionColor" || colors.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!keywords.contains(keyword))
        keywords.emplace(keyword);
    isEmissive = keywords.contains("_EMISSION");
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords.find(keyword);
    if (it != keywords.end())
        keywords.erase(it);
    isEmissive = keywords.contains("_EMISSION");
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords.contains(keyword);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

} // namespace engine
