#pragma once
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// Weak handle to a scene object, a component or an interface a component implements.
/// Reads as empty once the object is destroyed; never keeps it alive.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (!object) return;
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        if (!base) return;
        life = base->Life();
        pointer = object;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : life(other.LifeHandle()), pointer(other.Raw()) {}

    /// The object, or nullptr once it is destroyed.
    T* Get() const { return life && life->alive ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        life.reset();
        pointer = nullptr;
    }

    /// Same target, alive or not (stable, so handles can key sets and maps).
    template <class U> bool operator==(const Ref<U>& other) const { return Raw() == other.Raw(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// Tries a cast to another type the object implements; empty if it does not.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    const std::shared_ptr<LifeFlag>& LifeHandle() const { return life; }
    T* Raw() const { return pointer; }

private:
    std::shared_ptr<LifeFlag> life;
    T* pointer = nullptr;
};

template <class T> Ref<T> MakeRef(T* object) { return Ref<T>(object); }

} // namespace engine

template <class T> struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const { return std::hash<const void*>()(r.Raw()); }
};
