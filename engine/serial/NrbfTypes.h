#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// The numbering of these enumerations is the binary format's own; the stream stores these bytes.

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0, ///< not a primitive (no byte of the format)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5, ///< stored as its invariant text
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// Bytes of a fixed-size primitive; 0 for Decimal, Char and String (variable) and for values that are not
/// primitives of a stored value (None, Null).
constexpr int PrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

/// False for the numbers the format leaves unassigned (0, 4, above 18).
bool IsValidPrimitive(uint8_t code);
std::string_view PrimitiveName(PrimitiveType type);

/// The declared type of a class member or of an array's elements.
struct MemberType {
    BinaryType Kind = BinaryType::Object;
    /// For Primitive and PrimitiveArray.
    PrimitiveType Primitive = PrimitiveType::None;
    /// For SystemClass and Class: the full type name.
    std::string ClassName;
    /// For Class: the library's full name.
    std::string Library;

    static MemberType Of(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static MemberType ArrayOf(PrimitiveType primitive) { return {BinaryType::PrimitiveArray, primitive, {}, {}}; }
    static MemberType System(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, name, {}}; }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }

    friend bool operator==(const MemberType&, const MemberType&) = default;
};

/// Readable form for error messages: "Int32", "String", "class Foo (Lib)".
std::string Describe(const MemberType& type);

/// A class as the stream describes it: its name, its library (empty for the runtime's core library, whose
/// classes the format marks as system classes) and its members in stored order.
struct ClassLayout {
    std::string Name;
    std::string Library;
    std::vector<std::string> MemberNames;
    std::vector<MemberType> MemberTypes;
    /// Written in place inside its holder, as the runtime writes structures.
    bool IsValueType = false;

    size_t MemberCount() const { return MemberNames.size(); }
    /// Index of the member with that name, or -1.
    int IndexOf(std::string_view member) const;
};

} // namespace engine::nrbf
