/*
 * Turns type codes into readable names and answers small lookups on them, holding no state of its
 * own. Describe builds on PrimitiveName for primitives and their arrays, and both return a
 * fallback word for an unknown code instead of failing.
 */
#include "engine/serial/NrbfTypes.h"

namespace engine::nrbf {

// Takes the raw byte, so it can run before a cast to PrimitiveType. Passing does not imply a fixed
// size: 3, 5, 17 and 18 pass, yet PrimitiveSize gives 0 for them.
bool IsValidPrimitive(uint8_t code) {
    return code >= 1 && code <= 18 && code != 4;
}

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    default:
        return "none";
    }
}

// A primitive array of Int32 comes out as "Int32[]".
std::string Describe(const MemberType& type) {
    switch (type.Kind) {
    case BinaryType::Primitive:
        return std::string(PrimitiveName(type.Primitive));
    case BinaryType::String:
        return "String";
    case BinaryType::Object:
        return "Object";
    case BinaryType::SystemClass:
        return "system class " + type.ClassName;
    case BinaryType::Class:
        return "class " + type.ClassName + " (" + type.Library + ")";
    case BinaryType::ObjectArray:
        return "Object[]";
    case BinaryType::StringArray:
        return "String[]";
    case BinaryType::PrimitiveArray:
        return std::string(PrimitiveName(type.Primitive)) + "[]";
    }
    // Reached only when Kind holds a number outside the enumerators, such as 8 cast from a byte.
    return "unknown";
}

// Linear, case-sensitive search; with duplicate names the first one wins.
int ClassLayout::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < MemberNames.size(); ++i) {
        if (MemberNames[i] == member) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine::nrbf
