#include "tests/game_ordering/OrderingFixture.h"

#include "content/store/SiteLayout.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace ordering_tests;

namespace {

/// The world box around every solid collider of an object.
engine::Bounds SolidBounds(const engine::GameObject& object) {
    engine::Bounds around(object.GetTransform().Position(), engine::Vector3(0.0f));
    bool first = true;
    for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        if (collider->IsTrigger())
            continue;
        if (first)
            around = collider->Bounds();
        else
            around.Encapsulate(collider->Bounds());
        first = false;
    }
    return around;
}

/// A piece the player left at the delivery point: standing on the floor, or on top of the one below it.
engine::GameObject* StandPiece(const Furniture& furniture, float floorY) {
    const engine::Vector3 at{OrderingStore::Delivery.x, floorY, OrderingStore::Delivery.z};
    engine::GameObject* piece =
        engine::Instantiate(furniture.GetGameObject().Name(), at, engine::QuaternionIdentity);
    // Lifted by how far its colliders reach below its origin, so it stands on floorY.
    const float below = floorY - SolidBounds(*piece).Min().y;
    piece->GetTransform().SetPosition(at + engine::Vector3(0.0f, below, 0.0f));
    // As it was delivered: a body that falls and gets pushed.
    if (Furniture* component = piece->GetComponent<Furniture>())
        component->ActivatePhysics();
    return piece;
}

TEST(DeliveryLanding, DeliveredBoxesLandOnWhatStandsAtTheDeliveryPoint) {
    struct Case {
        const char* name;
        int piecesStanding;
        /// Boxes delivered and left lying before the boxes under test are ordered.
        int boxesLying;
    };
    const Case cases[] = {
        {"one piece", 1, 0},
        {"two stacked pieces", 2, 0},
        {"boxes onto boxes already lying there", 0, 2},
        {"boxes onto boxes lying on a piece", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderingStore store;
        store.SetMoney(Decimal(100000));
        const auto spaghetti = store.ProductNamed("Spaghetti");
        const Furniture& shelf = store.FurnitureNamed("Small Shelf");
        std::vector<engine::GameObject*> pieces;
        float top = 0.0f;
        for (int i = 0; i < c.piecesStanding; ++i) {
            pieces.push_back(StandPiece(shelf, top));
            top = SolidBounds(*pieces.back()).Max().y;
        }
        store.Step();
        const float perBox = static_cast<float>(spaghetti->OrderTime());
        if (c.boxesLying > 0) {
            store.computer->AddToCart(PC::Of(spaghetti), c.boxesLying);
            store.computer->Checkout();
            store.RunFor(perBox * static_cast<float>(c.boxesLying) + 3.0f);
        }
        const int ordered = 3;
        store.computer->AddToCart(PC::Of(spaghetti), ordered);
        store.computer->Checkout();
        store.RunFor(perBox * static_cast<float>(ordered) + 5.0f);

        const auto boxes = engine::FindObjectsOfType<::Box>();
        ASSERT_EQ(boxes.size(), static_cast<size_t>(ordered + c.boxesLying));
        const engine::Bounds site = SiteLayout::SiteBounds();
        for (const ::Box* box : boxes) {
            const engine::Vector3 at = box->GetTransform().Position();
            SCOPED_TRACE(fmt::format("box at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z));
            EXPECT_TRUE(site.Contains(at));
            EXPECT_GT(at.y, -0.05f);
            engine::Bounds inner = SolidBounds(box->GetGameObject());
            inner.Expand(-0.04f);
            for (const engine::GameObject* piece : pieces)
                EXPECT_FALSE(inner.Intersects(SolidBounds(*piece))) << "inside the piece";
            // Delivered onto the top of the pieces, not pushed out of them onto the floor.
            if (!pieces.empty())
                EXPECT_GT(inner.Min().y, top - 0.05f) << "below the top of the pieces at " << top;
        }
    }
}

TEST(DeliveryLanding, WithNothingAtTheDeliveryPointABoxAppearsRightAtIt) {
    OrderingStore::Options options;
    options.dt = 0.125f; // whole seconds fall on frame boundaries
    OrderingStore store(options);
    const auto spaghetti = store.ProductNamed("Spaghetti");
    store.computer->AddToCart(PC::Of(spaghetti), 1);
    store.computer->Checkout();
    while (engine::FindObjectsOfType<::Box>().empty() && store.computer->IsProcessing())
        store.Step();
    const ::Box* box = engine::FindObjectOfType<::Box>();
    ASSERT_NE(box, nullptr);
    const engine::Vector3 at = box->GetTransform().Position();
    EXPECT_NEAR(at.x, OrderingStore::Delivery.x, 1e-4f);
    EXPECT_NEAR(at.z, OrderingStore::Delivery.z, 1e-4f);
    // Not lifted; at most one frame's fall below the point.
    EXPECT_LE(at.y, OrderingStore::Delivery.y + 1e-4f);
    EXPECT_GT(at.y, OrderingStore::Delivery.y - 0.1f);
}

} // namespace
