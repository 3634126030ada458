#pragma once
#include "engine/core/Ref.h"

class IRestockingPlayer;
class Rack;

namespace engine {
class Outline;
} // namespace engine

/// The player's search for a rack slot: outlines the aimed slot and offers Place while the held box has items,
/// or Take to a free player while the slot holds boxes.
class RackRestocking {
public:
    /// One frame of the search; the player is Free or Holding. True when the view just left the slot and its
    /// controls were withdrawn.
    bool Detect(IRestockingPlayer& player);
    /// Re-offers the slot's controls after a box was taken from `rack`: Place to put it back while it holds
    /// products.
    void HandleAfterTake(IRestockingPlayer& player, Rack& rack);
    /// Switches the outline off and forgets the slot, so that the next search decides afresh.
    void Reset();
    Rack* LastRack() const;
    /// A slot is aimed that a change of state must withdraw.
    bool HasOffers() const { return lastRack.Raw() != nullptr; }

private:
    void StoreOnRack(IRestockingPlayer& player, Rack& rack, bool isOfferedBySearch);
    void TakeFromRack(IRestockingPlayer& player, Rack& rack);

    engine::Ref<Rack> lastRack;
    engine::Ref<engine::Outline> outline;
};
