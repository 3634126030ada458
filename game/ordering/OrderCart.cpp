/*
 * Keeps the cart's entries in a vector of optional slots, so a removal leaves a hole and notes its
 * index in a free list instead of shifting the entries behind it. Lookups are linear and skip the
 * holes. The size is the number of slots minus the number of free indices, so both lists must
 * change together.
 */
#include "game/ordering/OrderCart.h"

namespace Quillmarsh::Aislewise {

void OrderCart::Add(const Purchasable& item, int amount) {
    if (Entry* entry = Find(item)) {
        entry->Count += amount;
        return;
    }
    if (freeSlots.empty()) {
        slots.emplace_back(Entry{item, amount});
        return;
    }
    // With A, B and C in slots 0 to 2, removing A and then B leaves the free list as {0, 1}: the
    // next new item takes slot 1, the one after it slot 0.
    const size_t slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot] = Entry{item, amount};
}

bool OrderCart::Decrease(const Purchasable& item, int amount) {
    Entry* entry = Find(item);
    if (!entry)
        return false;
    entry->Count -= amount;
    return true;
}

bool OrderCart::Remove(const Purchasable& item) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->Item == item) {
            slots[i].reset();
            freeSlots.push_back(i);
            return true;
        }
    return false;
}

void OrderCart::Clear() {
    slots.clear();
    freeSlots.clear();
}

std::vector<OrderCart::Entry> OrderCart::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(Size());
    for (const auto& slot : slots)
        if (slot)
            entries.push_back(*slot);
    return entries;
}

int OrderCart::CountOf(const Purchasable& item) const {
    const Entry* entry = Find(item);
    return entry ? entry->Count : 0;
}

const OrderCart::Entry* OrderCart::Find(const Purchasable& item) const {
    for (const auto& slot : slots)
        if (slot && slot->Item == item)
            return &*slot;
    return nullptr;
}

OrderCart::Entry* OrderCart::Find(const Purchasable& item) {
    return const_cast<Entry*>(static_cast<const OrderCart*>(this)->Find(item));
}

} // namespace Quillmarsh::Aislewise
