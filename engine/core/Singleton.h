#pragma once
#include "engine/core/Ref.h"

namespace engine {

/// The scene-wide single instance of a component type: registered in Awake, cleared in OnDestroy.
/// Weakly held, so `Instance()` reads null as soon as the instance is destroyed.
template <class T> class Singleton {
public:
    static T* Instance() { return instance.Get(); }
    /// False when another alive instance is already registered (the newcomer should destroy itself).
    static bool Register(T* self) {
        if (T* current = instance.Get(); current && current != self) return false;
        instance = Ref<T>(self);
        return true;
    }
    /// Clears only when `self` is the registered instance.
    static void Clear(T* self) {
        if (instance.Raw() == self) instance.Reset();
    }

private:
    static inline Ref<T> instance;
};

} // namespace engine
