/*
 * Checks the order in which OrderCart keeps its entries and how their counts move, with no store
 * or scene around it. The items are minimal ones told apart by name. Most expectations compare the
 * whole cart as one string, so a wrong slot and a wrong count both show up in the same check.
 */
#include "game/ordering/OrderCart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quillmarsh::Aislewise;

class Item final : public IPurchasable {
public:
    explicit Item(std::string n) : name(std::move(n)) {}
    const std::string& Name() const override { return name; }
    std::shared_ptr<const engine::Sprite> Icon() const override { return nullptr; }
    engine::Decimal Price() const override { return engine::Decimal(1); }
    int32_t OrderTime() const override { return 1; }
    ::Quillmarsh::Aislewise::Section Section() const override { return Section::General; }

private:
    std::string name;
};

Purchasable Make(const char* name) {
    return std::make_shared<Item>(name);
}

// Gives name, count and a space per entry in cart order, so B with count 2 reads as "B2 ".
std::string Order(const OrderCart& cart) {
    std::string names;
    for (const OrderCart::Entry& entry : cart.Entries())
        names += entry.Item->Name() + std::to_string(entry.Count) + " ";
    return names;
}

TEST(OrderCart, NewItemsTakeTheSlotsOfTheLatestRemovedFirst) {
    const Purchasable a = Make("A"), b = Make("B"), c = Make("C"), d = Make("D"), e = Make("E"), f = Make("F");
    OrderCart cart;
    cart.Add(a, 1);
    cart.Add(b, 2);
    cart.Add(c, 3);
    EXPECT_TRUE(cart.Remove(a));
    EXPECT_TRUE(cart.Remove(c));
    // Slot 0 was freed before slot 2, so D takes slot 2 and E then gets slot 0, while B stays
    // between them.
    cart.Add(d, 4);
    cart.Add(e, 5);
    EXPECT_EQ(Order(cart), "E5 B2 D4 ");
    // With no freed slot left, the next item goes to the end.
    cart.Add(f, 6);
    EXPECT_EQ(Order(cart), "E5 B2 D4 F6 ");

    // Clearing forgets the freed slots too.
    cart.Remove(b);
    cart.Clear();
    EXPECT_TRUE(cart.IsEmpty());
    cart.Add(a, 1);
    cart.Add(b, 1);
    EXPECT_EQ(Order(cart), "A1 B1 ");
}

TEST(OrderCart, CountsGrowShrinkAndStayAtZeroUntilRemoved) {
    const Purchasable a = Make("A"), b = Make("B");
    OrderCart cart;
    cart.Add(a, 10);
    cart.Add(a, 10);
    cart.Add(a, 10);
    EXPECT_EQ(cart.CountOf(a), 30);
    // 30 - 30 leaves 0, and reaching zero does not drop the entry.
    EXPECT_TRUE(cart.Decrease(a, 30));
    EXPECT_TRUE(cart.Contains(a));
    EXPECT_EQ(Order(cart), "A0 ");
    // Items that are absent are left alone.
    EXPECT_FALSE(cart.Decrease(b, 1));
    EXPECT_FALSE(cart.Remove(b));
    EXPECT_EQ(cart.Size(), 1u);
}

} // namespace
