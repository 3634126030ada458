#pragma once
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

/// The world's components by type. Every type that is ever looked up gets a list of the components that are
/// of it (subclasses and implemented interfaces included), in creation order, kept as components are added and
/// freed; so a lookup costs what the type holds, not what the world holds. Lists include destroyed components
/// until the end of the frame, and inactive ones: callers filter on liveness and activity.
class ComponentIndex {
public:
    /// The component as the looked-up type, or nullptr when it is not one.
    using Cast = void* (*)(Component&);
    struct Member {
        Component* component;
        /// `component` cast to the list's type.
        void* as;
    };

    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    /// A process-wide number per looked-up type, so each world keeps its lists in a plain array.
    template <class T> static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    template <class T> static void* CastTo(Component& component) { return dynamic_cast<T*>(&component); }

    /// Every component of T, built from all components on first use.
    template <class T> const std::vector<Member>& MembersOf() { return Members(SlotOf<T>(), &CastTo<T>); }

    /// Every registered component in creation order (destroyed ones until the end of the frame).
    const std::vector<Component*>& All() const { return all; }

    /// A component just attached to a live object: it joins every list of a type it is.
    void Add(Component& component);
    /// The component was destroyed: its lists drop it at the next `FreeDead`.
    void NoteDead(Component& component);
    /// Drops destroyed components from the lists that hold them; call before their memory is freed.
    void FreeDead();

private:
    struct List;
    /// The lists one concrete class belongs to, decided once per list the first time such a component is seen.
    struct Concrete {
        std::vector<List*> lists;
        size_t checked = 0;
    };

    static size_t NextSlot();
    const std::vector<Member>& Members(size_t slot, Cast cast);
    Concrete& ConcreteOf(Component& component);

    std::vector<Component*> all;
    std::vector<std::unique_ptr<List>> bySlot;
    /// Lists in the order they were made: a concrete class checks the ones made since it last looked.
    std::vector<List*> made;
    std::unordered_map<std::type_index, Concrete> concretes;
    std::vector<List*> withDead;
    bool hasDead = false;
};

} // namespace engine
