#pragma once
#include "engine/base/Decimal.h"
#include "engine/serial/NrbfTypes.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace engine::nrbf {

/// Index of an object inside its Graph.
using ObjectHandle = uint32_t;
inline constexpr ObjectHandle NoObject = std::numeric_limits<ObjectHandle>::max();

enum class ValueKind : uint8_t { Null, Primitive, Object };

/// A class member or an array element: null, a primitive, or a reference to an object of the same graph.
struct Value {
    ValueKind Kind = ValueKind::Null;
    PrimitiveType Type = PrimitiveType::None;
    /// Integers (sign-extended), booleans, chars (code point) and the bit patterns of floats and doubles.
    uint64_t Bits = 0;
    engine::Decimal Dec;
    ObjectHandle Object = NoObject;

    static Value Null() { return {}; }
    static Value Bool(bool value) { return Make(PrimitiveType::Boolean, value ? 1u : 0u); }
    static Value Int32(int32_t value) { return Make(PrimitiveType::Int32, static_cast<uint64_t>(int64_t{value})); }
    static Value Int64(int64_t value) { return Make(PrimitiveType::Int64, static_cast<uint64_t>(value)); }
    static Value Single(float value);
    static Value Double(double value);
    static Value Decimal(engine::Decimal value);
    static Value Ref(ObjectHandle object);
    /// Any fixed-size primitive from its raw bits (as the stream stores them, sign-extended for signed types).
    static Value Make(PrimitiveType type, uint64_t bits) {
        Value value;
        value.Kind = ValueKind::Primitive;
        value.Type = type;
        value.Bits = bits;
        return value;
    }

    bool IsNull() const { return Kind == ValueKind::Null; }
    bool Is(PrimitiveType type) const { return Kind == ValueKind::Primitive && Type == type; }
    bool IsObject() const { return Kind == ValueKind::Object; }

    bool AsBool() const { return Bits != 0; }
    int32_t AsInt32() const { return static_cast<int32_t>(Bits); }
    int64_t AsInt64() const { return static_cast<int64_t>(Bits); }
    float AsSingle() const;
    double AsDouble() const;
};

/// The values of one object: a graph's arena or the heap provides them.
using ValueList = std::pmr::vector<Value>;

enum class ObjectKind : uint8_t { Class, Array, String };

struct Object {
    Object() = default;
    /// An object whose values are taken from `values` (a graph's arena, or the heap).
    explicit Object(std::pmr::memory_resource* values) : Values(values) {}

    ObjectKind Kind = ObjectKind::Class;
    /// Class objects: index into the graph's layouts.
    uint32_t Layout = 0;
    /// Arrays: the declared element type.
    MemberType ElementType;
    /// Class members in layout order, or array elements; a graph read from a stream keeps them in its arena.
    ValueList Values;
    /// Strings: UTF-8 text.
    std::string Text;
    /// The object id the stream gave it (read graphs only).
    int32_t Id = 0;
};

/// An object graph in the format's terms: class layouts, objects and a root. The writer turns one into a
/// stream and the reader turns a stream into one; neither knows what the classes mean.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) noexcept = default;
    /// Its objects go before the arena their values live in.
    Graph& operator=(Graph&& other) noexcept;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    uint32_t AddLayout(ClassLayout layout);
    /// `members` must match the layout's member count (asserted).
    ObjectHandle AddClass(uint32_t layout, ValueList members);
    ObjectHandle AddString(std::string text);
    ObjectHandle AddArray(MemberType elementType, ValueList elements);
    /// Adds an empty object of that kind, as read from a stream, made in place; the reader fills it in
    /// afterwards, its values taken from ValueArena().
    ObjectHandle AddObject(ObjectKind kind, int32_t id = 0);
    /// Room for that many objects and layouts in all, so adding them moves none, and a first block of
    /// `valueBytes` for the values.
    void Reserve(size_t objectCount, size_t layoutCount = 0, size_t valueBytes = 0);
    /// Where the objects added by AddObject keep their values: given back all at once with the graph, so the
    /// many small lists of a read record each cost a few instructions rather than an allocation and a release.
    /// The objects built by AddClass, AddString and AddArray keep theirs on the heap: a graph built to be
    /// written is not sized in advance, and an arena grown block by block costs more than it saves there.
    std::pmr::memory_resource* ValueArena();

    void SetRoot(ObjectHandle object) { root = object; }
    ObjectHandle Root() const { return root; }

    size_t ObjectCount() const { return objects.size(); }
    size_t LayoutCount() const { return layouts.size(); }
    const Object& At(ObjectHandle object) const { return objects[object]; }
    Object& At(ObjectHandle object) { return objects[object]; }
    const ClassLayout& Layout(uint32_t index) const { return layouts[index]; }
    ClassLayout& Layout(uint32_t index) { return layouts[index]; }
    const ClassLayout& LayoutOf(const Object& object) const { return layouts[object.Layout]; }
    ClassLayout& LayoutOf(const Object& object) { return layouts[object.Layout]; }

private:
    ObjectHandle Emplace(ObjectKind kind, int32_t id, std::pmr::memory_resource* values);

    // Declared first, so the objects are destroyed before the arena that holds their values.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena;
    std::vector<ClassLayout> layouts;
    std::vector<Object> objects;
    ObjectHandle root = NoObject;
};

} // namespace engine::nrbf
