#pragma once
#include "engine/core/Ref.h"

#include <vector>

class IRestockingPlayer;
class Shelf;

namespace engine {
class Outline;
} // namespace engine

/// The player's search for a shelf to restock while holding an open box: outlines the aimed shelf and offers
/// Place while the box holds items and Take while the shelf does; a move opens a fridge's or freezer's doors.
class ShelfRestocking {
public:
    /// One frame of the search; the player holds a box.
    void Detect(IRestockingPlayer& player);
    /// Forgets the aimed shelf, so that the next search offers its controls again.
    void Forget() { lastShelf.Reset(); }
    /// Switches the outlines off and forgets the shelf: the player's state moved on.
    void Reset();
    Shelf* LastShelf() const;
    /// Something is aimed or outlined that a change of state must withdraw.
    bool HasOffers() const { return lastShelf.Raw() || !outlines.empty(); }

private:
    engine::Ref<Shelf> lastShelf;
    std::vector<engine::Ref<engine::Outline>> outlines;
};
