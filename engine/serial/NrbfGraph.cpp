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

ObjectHandle Graph::AddClass(uint32_t layout, std::vector<Value> members) {
    assert(layout < layouts.size() && members.size() == layouts[layout].MemberCount());
    Object object;
    object.Kind = ObjectKind::Class;
    object.Layout = layout;
    object.Values = std::move(members);
    return AddObject(std::move(object));
}

ObjectHandle Graph::AddString(std::string text) {
    Object object;
    object.Kind = ObjectKind::String;
    object.Text = std::move(text);
    return AddObject(std::move(object));
}

ObjectHandle Graph::AddArray(MemberType elementType, std::vector<Value> elements) {
    Object object;
    object.Kind = ObjectKind::Array;
    object.ElementType = std::move(elementType);
    object.Values = std::move(elements);
    return AddObject(std::move(object));
}

ObjectHandle Graph::AddObject(Object&& object) {
    objects.push_back(std::move(object));
    return static_cast<ObjectHandle>(objects.size() - 1);
}

} // namespace engine::nrbf
