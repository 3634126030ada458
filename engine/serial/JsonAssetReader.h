#pragma once
#include "engine/base/Decimal.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/serial/NamedRegistry.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How an enumeration value is spelled in assets.
template <class E> struct EnumName {
    std::string_view name;
    E value;
};

/// Reads the typed fields of one JSON node of an asset file.
///
/// Error contract: nothing throws. A missing required field, a value of the wrong type or an unknown name is
/// recorded as "<file>: field '<path>': <what was expected>" and reads as zero / empty, so one pass reports
/// every problem of a file; the asset fails to load when any error was recorded. Getters with a fallback
/// make the field optional (absent or null gives the fallback) but still report a present, mistyped value.
class JsonAssetReader {
public:
    /// Errors of one file, shared by every reader of it.
    struct Errors {
        std::string file;
        std::vector<std::string> messages;
    };

    /// `node` may be null for a missing field; both must outlive the reader.
    JsonAssetReader(const nlohmann::json* node, Errors& errors, std::string fieldPath = {});

    const std::string& File() const { return errors->file; }
    const std::string& FieldPath() const { return path; }
    bool HasErrors() const { return !errors->messages.empty(); }
    /// Records a problem of this node (for checks of the asset's own, such as ranges).
    void Error(std::string_view message) const;
    /// Records a problem of one of this node's fields.
    void Error(std::string_view field, std::string_view message) const;

    /// Present and not null.
    bool Has(std::string_view field) const;
    bool IsObject() const;
    bool IsArray() const;
    /// The member reader; reading a missing member reports it as missing.
    JsonAssetReader Field(std::string_view field) const;

    // The node's own value.
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    /// Text such as "12.50" (the scale is kept) or an integer; JSON fractions are refused as inexact.
    engine::Decimal AsDecimal() const;
    /// [x, y, z] or {"x": .., "y": .., "z": ..}.
    engine::Vector3 AsVector3() const;
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
    engine::Color AsColor() const;
    /// The elements of an array node.
    std::vector<JsonAssetReader> Elements() const;

    // Fields: required, or optional with a fallback.
    int Int(std::string_view field) const { return Field(field).AsInt(); }
    int Int(std::string_view field, int fallback) const { return Has(field) ? Int(field) : fallback; }
    int64_t Int64(std::string_view field) const { return Field(field).AsInt64(); }
    int64_t Int64(std::string_view field, int64_t fallback) const { return Has(field) ? Int64(field) : fallback; }
    float Float(std::string_view field) const { return Field(field).AsFloat(); }
    float Float(std::string_view field, float fallback) const { return Has(field) ? Float(field) : fallback; }
    bool Bool(std::string_view field) const { return Field(field).AsBool(); }
    bool Bool(std::string_view field, bool fallback) const { return Has(field) ? Bool(field) : fallback; }
    std::string String(std::string_view field) const { return Field(field).AsString(); }
    std::string String(std::string_view field, std::string fallback) const {
        return Has(field) ? String(field) : fallback;
    }
    engine::Decimal Decimal(std::string_view field) const { return Field(field).AsDecimal(); }
    engine::Decimal Decimal(std::string_view field, engine::Decimal fallback) const {
        return Has(field) ? Decimal(field) : fallback;
    }
    engine::Vector3 Vector3(std::string_view field) const { return Field(field).AsVector3(); }
    engine::Vector3 Vector3(std::string_view field, engine::Vector3 fallback) const {
        return Has(field) ? Vector3(field) : fallback;
    }
    engine::Color Color(std::string_view field) const { return Field(field).AsColor(); }
    engine::Color Color(std::string_view field, engine::Color fallback) const {
        return Has(field) ? Color(field) : fallback;
    }

    /// A nested object (an error and an empty reader otherwise).
    JsonAssetReader Object(std::string_view field) const;
    /// Nothing when absent or null.
    std::optional<JsonAssetReader> OptionalObject(std::string_view field) const;
    /// The elements of an array field, each of which must be an object (others are reported and skipped).
    std::vector<JsonAssetReader> Objects(std::string_view field) const;
    /// As Objects, but an absent or null field gives no elements.
    std::vector<JsonAssetReader> OptionalObjects(std::string_view field) const;
    /// The elements of an array field of any type.
    std::vector<JsonAssetReader> Array(std::string_view field) const { return Field(field).Elements(); }

    /// An enumeration by its name in `table`.
    template <class E> E Enum(std::string_view field, std::initializer_list<EnumName<E>> table) const {
        return ReadEnum(field, table, table.begin()->value);
    }
    template <class E> E Enum(std::string_view field, std::initializer_list<EnumName<E>> table, E fallback) const {
        return Has(field) ? ReadEnum(field, table, fallback) : fallback;
    }

    /// The registry's entry named by the field; nullptr with an error when missing or unknown.
    template <class T> const T* Reference(std::string_view field, const NamedRegistry<T>& registry) const {
        std::string name;
        if (!ReadName(field, name))
            return nullptr;
        const T* found = registry.Find(name);
        if (!found)
            Error(field, "unknown " + registry.Kind() + " '" + name + "'");
        return found;
    }
    /// As Reference, but an absent or null field gives nullptr without an error.
    template <class T> const T* OptionalReference(std::string_view field, const NamedRegistry<T>& registry) const {
        return Has(field) ? Reference(field, registry) : nullptr;
    }
    /// A template name the world knows (World::HasTemplate); empty with an error when missing or unknown.
    std::string Template(std::string_view field) const;
    /// As Template, but an absent or null field gives an empty name without an error.
    std::string OptionalTemplate(std::string_view field) const { return Has(field) ? Template(field) : std::string(); }

private:
    template <class E> E ReadEnum(std::string_view field, std::initializer_list<EnumName<E>> table, E fallback) const {
        std::vector<std::string_view> names;
        for (const auto& entry : table)
            names.push_back(entry.name);
        int index = LookUpName(field, names);
        return index < 0 ? fallback : (table.begin() + index)->value;
    }
    /// False (with the error recorded) unless the field holds a string.
    bool ReadName(std::string_view field, std::string& name) const;
    /// Index of the field's text in `names`; -1 with an error when missing or not listed.
    int LookUpName(std::string_view field, const std::vector<std::string_view>& names) const;
    std::string Child(std::string_view field) const;
    bool Expect(bool condition, std::string_view expectation) const;

    const nlohmann::json* node;
    Errors* errors;
    std::string path;
};

/// The reader assets are built from (see Resources).
using AssetReader = JsonAssetReader;

} // namespace engine
