#include "engine/core/ComponentIndex.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

struct ComponentIndex::List {
    Cast cast = nullptr;
    std::vector<Member> members;
    bool hasDead = false;
};

ComponentIndex::ComponentIndex() = default;
ComponentIndex::~ComponentIndex() = default;

size_t ComponentIndex::NextSlot() {
    static size_t next = 0;
    return next++;
}

ComponentIndex::Concrete& ComponentIndex::ConcreteOf(Component& component) {
    Concrete& concrete = concretes[std::type_index(typeid(component))];
    // Lists made since this class was last seen: one cast tells for every component of the class.
    for (; concrete.checked < made.size(); ++concrete.checked)
        if (made[concrete.checked]->cast(component))
            concrete.lists.push_back(made[concrete.checked]);
    return concrete;
}

const std::vector<ComponentIndex::Member>& ComponentIndex::Members(size_t slot, Cast cast) {
    if (slot < bySlot.size() && bySlot[slot])
        return bySlot[slot]->members;
    if (slot >= bySlot.size())
        bySlot.resize(slot + 1);
    auto list = std::make_unique<List>();
    list->cast = cast;
    // The destroyed are left out: they already told their lists, and this one was not among them.
    for (Component* component : all)
        if (component->IsAlive())
            if (void* as = cast(*component))
                list->members.push_back({component, as});
    // Concrete classes already seen learn of this list when another of their components arrives or dies.
    made.push_back(list.get());
    bySlot[slot] = std::move(list);
    return bySlot[slot]->members;
}

void ComponentIndex::Add(Component& component) {
    all.push_back(&component);
    Concrete& concrete = ConcreteOf(component);
    for (List* list : concrete.lists)
        list->members.push_back({&component, list->cast(component)});
}

void ComponentIndex::NoteDead(Component& component) {
    hasDead = true;
    for (List* list : ConcreteOf(component).lists) {
        if (!list->hasDead)
            withDead.push_back(list);
        list->hasDead = true;
    }
}

void ComponentIndex::FreeDead() {
    if (!hasDead)
        return;
    hasDead = false;
    auto isDead = [](const Component* c) { return !c->IsAlive(); };
    std::erase_if(all, isDead);
    for (List* list : withDead) {
        std::erase_if(list->members, [&](const Member& m) { return isDead(m.component); });
        list->hasDead = false;
    }
    withDead.clear();
}

} // namespace engine
