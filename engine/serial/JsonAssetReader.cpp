/*
 * Turns the nodes of a parsed JSON asset into typed values and records problems with their dotted
 * path instead of stopping at the first. A reader is a small handle: a node pointer that is null
 * for a missing field, the file's shared error list and its own path. Field and Elements step down
 * the document, the As getters check the type and convert, and the lookups by name build on
 * ReadName. A failed read gives zero or empty, so a caller must check the recorded errors before
 * it relies on the result.
 */
#include "engine/serial/JsonAssetReader.h"

#include "engine/core/World.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

JsonAssetReader::JsonAssetReader(const json* node, Errors& errors, std::string fieldPath)
    : node(node), errors(&errors), path(std::move(fieldPath)) {}

void JsonAssetReader::Error(std::string_view message) const {
    if (path.empty())
        errors->messages.push_back(fmt::format("{}: {}", errors->file, message));
    else
        errors->messages.push_back(fmt::format("{}: field '{}': {}", errors->file, path, message));
}

void JsonAssetReader::Error(std::string_view field, std::string_view message) const {
    // Builds a temporary reader only for its path, so the message names the child: path "door" and
    // field "width" give "door.width".
    JsonAssetReader(nullptr, *errors, Child(field)).Error(message);
}

std::string JsonAssetReader::Child(std::string_view field) const {
    return path.empty() ? std::string(field) : fmt::format("{}.{}", path, field);
}

bool JsonAssetReader::Expect(bool condition, std::string_view expectation) const {
    if (condition)
        return true;
    // A null node means the field was absent, so "missing" replaces whatever type was expected.
    // Getters therefore put the null test and the type test into one condition.
    Error(node ? std::string(expectation) : std::string("missing"));
    return false;
}

bool JsonAssetReader::Has(std::string_view field) const {
    if (!node || !node->is_object())
        return false;
    auto it = node->find(field);
    return it != node->end() && !it->is_null();
}

bool JsonAssetReader::IsObject() const {
    return node && node->is_object();
}
bool JsonAssetReader::IsArray() const {
    return node && node->is_array();
}

// Reports nothing itself. An absent member, an explicit null or a parent that is not an object all
// give a reader with a null node, and the error is recorded once a value is read from it.
JsonAssetReader JsonAssetReader::Field(std::string_view field) const {
    const json* member = nullptr;
    if (node && node->is_object()) {
        auto it = node->find(field);
        if (it != node->end() && !it->is_null())
            member = &*it;
    }
    return JsonAssetReader(member, *errors, Child(field));
}

int JsonAssetReader::AsInt() const {
    int64_t wide = AsInt64();
    // When AsInt64 has already reported a problem it returned 0, which passes this range check, so
    // one bad value gives one error.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Error("out of range for a 32-bit integer");
        return 0;
    }
    return static_cast<int>(wide);
}

int64_t JsonAssetReader::AsInt64() const {
    if (!Expect(node && node->is_number(), "expected an integer"))
        return 0;
    // nlohmann counts unsigned numbers as integers too, so the unsigned case is excluded here and
    // gets its own range check below; read as int64_t, a value above the signed maximum would turn
    // negative.
    if (node->is_number_integer() && !node->is_number_unsigned())
        return node->get<int64_t>();
    if (node->is_number_unsigned()) {
        uint64_t value = node->get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(value);
        Error("out of range for a 64-bit integer");
        return 0;
    }
    // Hand-edited files write 5.0 for 5; a real fraction is a mistake worth reporting.
    double value = node->get<double>();
    // 5.0 passes and 5.5 does not. The limit lies just under 2^53 (about 9.007e15), up to which a
    // double holds every whole number exactly, and it also keeps the cast below in range.
    if (std::floor(value) != value || std::fabs(value) > 9.0e15) {
        Error("expected an integer");
        return 0;
    }
    return static_cast<int64_t>(value);
}

float JsonAssetReader::AsFloat() const {
    if (!Expect(node && node->is_number(), "expected a number"))
        return 0.0f;
    double value = node->get<double>();
    // Checked while still a double, because converting a value beyond float's range is undefined.
    // 1e39 fits a double but exceeds float's maximum of about 3.4e38.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        Error("out of range for a single-precision number");
        return 0.0f;
    }
    return static_cast<float>(value);
}

bool JsonAssetReader::AsBool() const {
    if (!Expect(node && node->is_boolean(), "expected true or false"))
        return false;
    return node->get<bool>();
}

std::string JsonAssetReader::AsString() const {
    if (!Expect(node && node->is_string(), "expected a string"))
        return {};
    return node->get<std::string>();
}

engine::Decimal JsonAssetReader::AsDecimal() const {
    const char* expectation = "expected a decimal as text (\"12.50\") or an integer";
    if (!Expect(node && (node->is_string() || node->is_number_integer()), expectation))
        return {};
    // Must come before the integer test, which is also true for unsigned numbers and would read
    // the large ones as negative.
    if (node->is_number_unsigned())
        return engine::Decimal(node->get<uint64_t>());
    if (node->is_number_integer())
        return engine::Decimal(node->get<int64_t>());
    engine::Decimal value;
    DecimalParseError reason = DecimalParseError::None;
    if (!engine::Decimal::TryParse(node->get_ref<const std::string&>(), value, &reason)) {
        Error(reason == DecimalParseError::Overflow ? "decimal out of range (at most 28 decimals and 29 digits)"
                                                    : expectation);
        return {};
    }
    return value;
}

engine::Vector3 JsonAssetReader::AsVector3() const {
    const char* expectation = "expected [x, y, z] or {\"x\", \"y\", \"z\"} numbers";
    if (node && node->is_object()) {
        // Each component is read as a field, so a missing one is reported under its own path, such
        // as "position.y", and the others are still checked.
        return {Float("x"), Float("y"), Float("z")};
    }
    if (!Expect(node && node->is_array() && node->size() == 3, expectation))
        return {};
    auto elements = Elements();
    return {elements[0].AsFloat(), elements[1].AsFloat(), elements[2].AsFloat()};
}

engine::Color JsonAssetReader::AsColor() const {
    const char* expectation = "expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1";
    if (node && node->is_string()) {
        if (auto color = engine::Color::FromHex(node->get_ref<const std::string&>()))
            return *color;
        Error(expectation);
        return {};
    }
    if (!Expect(node && node->is_array() && (node->size() == 3 || node->size() == 4), expectation))
        return {};
    auto elements = Elements();
    // Three elements mean an opaque colour: alpha becomes 1.
    return {elements[0].AsFloat(), elements[1].AsFloat(), elements[2].AsFloat(),
            elements.size() == 4 ? elements[3].AsFloat() : 1.0f};
}

std::vector<JsonAssetReader> JsonAssetReader::Elements() const {
    std::vector<JsonAssetReader> elements;
    if (!Expect(node && node->is_array(), "expected an array"))
        return elements;
    elements.reserve(node->size());
    // The index goes into the path, as in "waves[2]". A null element keeps a non-null node
    // pointer, so reading it reports the expected type, not "missing".
    for (size_t i = 0; i < node->size(); ++i)
        elements.emplace_back(&(*node)[i], *errors, fmt::format("{}[{}]", path, i));
    return elements;
}

JsonAssetReader JsonAssetReader::Object(std::string_view field) const {
    JsonAssetReader member = Field(field);
    if (!member.Expect(member.IsObject(), "expected an object"))
        return JsonAssetReader(nullptr, *errors, member.path);
    return member;
}

std::optional<JsonAssetReader> JsonAssetReader::OptionalObject(std::string_view field) const {
    // Only absence or null is excused; a present value that is not an object still goes through
    // Object and is reported.
    if (!Has(field))
        return std::nullopt;
    return Object(field);
}

std::vector<JsonAssetReader> JsonAssetReader::Objects(std::string_view field) const {
    std::vector<JsonAssetReader> objects;
    // The readers own their paths and point into the JSON document, so they outlive the temporary
    // returned by Field. Skipped elements shift positions in the result, but each path keeps the
    // index from the file.
    for (JsonAssetReader& element : Field(field).Elements())
        if (element.Expect(element.IsObject(), "expected an object"))
            objects.push_back(std::move(element));
    return objects;
}

std::vector<JsonAssetReader> JsonAssetReader::OptionalObjects(std::string_view field) const {
    if (!Has(field))
        return {};
    return Objects(field);
}

bool JsonAssetReader::ReadName(std::string_view field, std::string& name) const {
    JsonAssetReader member = Field(field);
    if (!member.Expect(member.node && member.node->is_string(), "expected a name (a string)"))
        return false;
    name = member.node->get<std::string>();
    return true;
}

int JsonAssetReader::LookUpName(std::string_view field, const std::vector<std::string_view>& names) const {
    std::string name;
    if (!ReadName(field, name))
        return -1;
    // Exact, case-sensitive comparison; with duplicate names the first one wins. The index is the
    // entry's place in the caller's table, which ReadEnum uses to fetch the value.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    std::string listed;
    for (std::string_view entry : names)
        listed += (listed.empty() ? "" : ", ") + std::string(entry);
    Error(field, fmt::format("unknown value '{}' (expected one of {})", name, listed));
    return -1;
}

std::string JsonAssetReader::Template(std::string_view field) const {
    std::string name;
    if (!ReadName(field, name))
        return {};
    // ReadName has already reported a missing or mistyped field, so only a well-formed name is
    // looked up in the world and this error cannot double that one.
    if (!World::HasTemplate(name)) {
        Error(field, fmt::format("unknown template '{}'", name));
        return {};
    }
    return name;
}

} // namespace engine
