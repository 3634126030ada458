#pragma once
#include "game/core/IPurchasable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Quillmarsh::Aislewise {

/// What the order computer sells, shared across the cart, the orders and the rows: a product of the catalogue
/// (owned) or a furniture template (the world's inert prototype, not owned).
using Purchasable = std::shared_ptr<const IPurchasable>;

/// The order computer's cart: units per item, enumerated in insertion order, except that a new item takes the
/// slot of the most recently removed item whose slot is still free, and so stands where that item stood.
class OrderCart {
public:
    struct Entry {
        Purchasable Item;
        /// Boxes of a product or pieces of furniture; may be 0 or below after a decrease.
        int Count = 0;
    };

    /// Adds `amount` to the item's count, or adds the item with that count.
    void Add(const Purchasable& item, int amount);
    /// Takes `amount` from the count of an item in the cart (the entry stays, even at 0); false when absent.
    bool Decrease(const Purchasable& item, int amount);
    /// Removes the item's entry and frees its slot; false when absent.
    bool Remove(const Purchasable& item);
    /// Empties the cart and forgets the freed slots.
    void Clear();

    /// The entries in cart order.
    std::vector<Entry> Entries() const;
    /// 0 when the item is absent.
    int CountOf(const Purchasable& item) const;
    bool Contains(const Purchasable& item) const { return Find(item) != nullptr; }
    bool IsEmpty() const { return slots.size() == freeSlots.size(); }
    size_t Size() const { return slots.size() - freeSlots.size(); }

private:
    const Entry* Find(const Purchasable& item) const;
    Entry* Find(const Purchasable& item);

    std::vector<std::optional<Entry>> slots;
    /// Freed slot indices; the last one is re-used first.
    std::vector<size_t> freeSlots;
};

} // namespace Quillmarsh::Aislewise
