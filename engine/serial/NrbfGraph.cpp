/*
 * Stores an object graph as two growing tables, one of class layouts and one of objects, linked by
 * index, so growth may move entries but leaves handles valid. Objects enter through Emplace, which
 * settles where their value lists take memory: AddObject uses the shared arena, the other adders
 * the default resource. A layout must be added before the class objects that name it.
 */
#include "engine/serial/NrbfGraph.h"

#include <cassert>
#include <cstring>

namespace engine::nrbf {

Value Value::Single(float number) {
    uint32_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    return Make(PrimitiveType::Single, bits);
}

Value Value::Double(double number) {
    uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    return Make(PrimitiveType::Double, bits);
}

Value Value::Decimal(engine::Decimal number) {
    Value value = Make(PrimitiveType::Decimal, 0);
    value.Dec = number;
    return value;
}

Value Value::Ref(ObjectHandle object) {
    Value value;
    value.Kind = ValueKind::Object;
    value.Object = object;
    return value;
}

float Value::AsSingle() const {
    // The cast keeps the low 32 bits, where Single put the pattern: 1.0f is stored as 0x3F800000.
    const auto bits = static_cast<uint32_t>(Bits);
    float number;
    std::memcpy(&number, &bits, sizeof number);
    return number;
}

double Value::AsDouble() const {
    double number;
    std::memcpy(&number, &Bits, sizeof number);
    return number;
}

uint32_t Graph::AddLayout(ClassLayout layout) {
    assert(layout.MemberNames.size() == layout.MemberTypes.size());
    layouts.push_back(std::move(layout));
    return static_cast<uint32_t>(layouts.size() - 1);
}

Graph& Graph::operator=(Graph&& other) noexcept {
    // The old objects must go while the old arena still exists; assigning the arena first would
    // free the memory under their value lists.
    objects = std::move(other.objects);
    layouts = std::move(other.layouts);
    root = other.root;
    arena = std::move(other.arena);
    return *this;
}

void Graph::Reserve(size_t objectCount, size_t layoutCount, size_t valueBytes) {
    objects.reserve(objectCount);
    layouts.reserve(layoutCount);
    // An arena already in use is kept, since replacing it would free values that objects still
    // hold.
    if (!arena && valueBytes > 0) {
        arena = std::make_unique<std::pmr::monotonic_buffer_resource>(valueBytes);
    }
}

std::pmr::memory_resource* Graph::ValueArena() {
    if (!arena) {
        arena = std::make_unique<std::pmr::monotonic_buffer_resource>();
    }
    return arena.get();
}

ObjectHandle Graph::AddClass(uint32_t layout, ValueList members) {
    assert(layout < layouts.size() && members.size() == layouts[layout].MemberCount());
    const ObjectHandle added = Emplace(ObjectKind::Class, 0, std::pmr::get_default_resource());
    objects[added].Layout = layout;
    // This takes over the buffer when both lists use the same resource; otherwise the elements are
    // moved one by one into memory from the object's own resource.
    objects[added].Values = std::move(members);
    return added;
}

ObjectHandle Graph::AddString(std::string text) {
    const ObjectHandle added = Emplace(ObjectKind::String, 0, std::pmr::get_default_resource());
    objects[added].Text = std::move(text);
    return added;
}

ObjectHandle Graph::AddArray(MemberType elementType, ValueList elements) {
    const ObjectHandle added = Emplace(ObjectKind::Array, 0, std::pmr::get_default_resource());
    objects[added].ElementType = std::move(elementType);
    objects[added].Values = std::move(elements);
    return added;
}

ObjectHandle Graph::AddObject(ObjectKind kind, int32_t id) {
    return Emplace(kind, id, ValueArena());
}

ObjectHandle Graph::Emplace(ObjectKind kind, int32_t id, std::pmr::memory_resource* values) {
    // The resource is settled at construction, because assigning to a pmr vector later leaves its
    // allocator as it was.
    Object& added = objects.emplace_back(values);
    added.Kind = kind;
    added.Id = id;
    return static_cast<ObjectHandle>(objects.size() - 1);
}

} // namespace engine::nrbf
